#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center`, in the object's local space; the radius follows the largest
/// absolute axis of the object's lossy scale.
class SphereCollider : public Collider {
public:
    /// Local units, default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float r);

    WorldShape BuildShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
