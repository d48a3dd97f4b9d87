/*
 * Keeps a pickup's collider, visuals and canPickup flag in step while its track object is laid and
 * dropped and when the runner takes it.
 */
#include "game/powerups/IPickup.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/track/Glow.h"
#include "game/track/TrackObject.h"

namespace game {

void IPickup::Awake() {
    // The handlers capture this object and no connection is kept to remove them, so the pickup has
    // to live as long as its track object.
    TrackObject& hooks = TrackObject::On(gameObject());
    // Virtual calls: the concrete kind's operations answer.
    hooks.OnActivate.AddForever([this] { OnActivate(); });
    hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
}

// Switches the whole scene object and, unlike OnActivate, leaves the collider as it is.
void IPickup::Activate() {
    gameObject().SetActive(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::Deactivate() {
    SetVisible(false);
    gameObject().SetActive(false);
    canPickup = false;
}

void IPickup::OnActivate() {
    if (pickupCollider) pickupCollider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::OnDeactivate() {
    SetVisible(false);
    if (pickupCollider) pickupCollider->SetEnabled(false);
    canPickup = false;
}

// The scene object stays active; OnActivate can therefore bring the pickup back by itself.
void IPickup::NotifyPickup(PickupParticles* /*effects*/) {
    if (pickupCollider) pickupCollider->SetEnabled(false);
    SetVisible(false);
    canPickup = false;
}

void IPickup::SetVisible(bool visible) {
    if (meshRenderer) meshRenderer->SetEnabled(visible);
    if (visualRoot) visualRoot->SetActive(visible);
    if (glow) glow->SetVisible(visible);
}

}  // namespace game
