#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, in the object's local space; it turns with the object and its
/// size follows the object's lossy scale (absolute values).
class BoxCollider : public Collider {
public:
    /// Edge lengths in local units, default 1 x 1 x 1.
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& s);

    WorldShape BuildShape(const WorldPose& pose) const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace engine
