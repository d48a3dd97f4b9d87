#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center`, in the object's local space: `height` from end to end (caps included)
/// along the local axis `direction` (0 x, 1 y, 2 z), rounded by `radius`. The height follows the
/// object's scale along that axis, the radius the larger of the other two; a height below twice the
/// radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    /// Local units, default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float r);
    /// Local units, default 2.
    float height() const { return height_; }
    void SetHeight(float h);
    /// Default 1 (y).
    int direction() const { return direction_; }
    /// 0, 1 or 2; other values are ignored.
    void SetDirection(int axis);

    WorldShape BuildShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
