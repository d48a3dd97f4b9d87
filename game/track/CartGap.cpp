/*
 * Shows or hides the middle bar anew at each activation, by whether a cart is on the track then.
 */
#include "game/track/CartGap.h"

#include "engine/scene/GameObject.h"
#include "game/powerups/Tramcar.h"
#include "game/track/TrackObject.h"

namespace game {

void CartGap::Awake() {
    TrackObject::On(gameObject()).OnActivate.AddForever([this] { OnActivate(); });
}

void CartGap::OnActivate() {
    if (gap) gap->SetActive(!Tramcar::OnTrack());
}

}  // namespace game
