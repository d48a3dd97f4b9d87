#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class VisibleObject;

/// The phased spin of a pickup: neighbouring pickups turn a little apart, so a line of coins ripples.
/// It is enabled while its pickup is laid and seen by a camera; the object pool calls `PhasedRotate`
/// once per frame for each enabled one it has handed out.
class PickupRotate final : public engine::Component {
public:
    /// What turns (the pickup's visual).
    engine::Transform* target = nullptr;
    /// Degrees per second.
    float speed = 180;
    /// Degrees of phase per unit of `z`.
    float rotatePhase = 0.9f;
    float z = 0;
    float Z() const { return z; }

    /// Follows the activation of the object's track object (none is added) and the visibility of the first
    /// `VisibleObject` on or below it; starts disabled.
    void Awake() override;
    /// Laid: the phase from the distance to the runner (modulo 1000); enabled unless it is known not to be
    /// seen.
    void OnActivate();
    /// Turns `target` to (time × speed + z × rotatePhase) degrees about the up axis.
    void PhasedRotate();

private:
    VisibleObject* visible_ = nullptr;
    engine::Connection visibility_;
};

}  // namespace game
