/*
 * Spins a pickup's visual about the up axis from the global clock, with an offset fixed when it is
 * laid and the component enabled only while it may be seen.
 */
#include "game/powerups/PickupRotate.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/run/Character.h"
#include "game/track/TrackObject.h"
#include "game/track/VisibleObject.h"

namespace game {

void PickupRotate::Awake() {
    if (TrackObject* hooks = GetComponent<TrackObject>()) hooks->OnActivate.AddForever([this] { OnActivate(); });
    visible_ = GetComponentInChildren<VisibleObject>(true);
    if (visible_) visibility_ = visible_->OnVisibleChange.Add([this](bool seen) { SetEnabled(seen); });
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    const Character* runner = Character::Instance();
    const float d = runner ? glm::distance(transform().position(), runner->transform().position()) : 0.0f;
    z = std::fmod(d, 1000.0f);
    SetEnabled(!visible_ || visible_->isVisible());
}

void PickupRotate::PhasedRotate() {
    if (!target) return;
    // The angle is computed afresh instead of accumulated, so disabled time causes no drift: at
    // phase 0.9, pickups laid 15 units further away turn 13.5 degrees ahead.
    const float degrees = engine::Time::time() * speed + z * rotatePhase;
    target->SetLocalRotation(glm::angleAxis(glm::radians(degrees), engine::Vec3(0, 1, 0)));
}

}  // namespace game
