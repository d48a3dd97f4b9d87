#pragma once
#include <glm/mat3x3.hpp>

#include "engine/scene/Transform.h"

namespace engine {

/// An object's world placement as colliders read it: the full linear part and translation of its
/// local-to-world matrix, its world rotation and its lossy (per-axis product) scale, composed the way
/// `Transform` composes them.
struct WorldPose {
    glm::mat3 linear{1.0f};
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};

    /// A point of the object's local space in world space.
    Vec3 TransformPoint(const Vec3& local) const { return linear * local + position; }
    /// The pose of a child placed at these local values under this pose.
    WorldPose Child(const Vec3& localPosition, const Quat& localRotation, const Vec3& localScale) const;
    /// The pose of `t` now, read through all its parents.
    static WorldPose Of(const Transform& t);
};

}  // namespace engine
