/*
 * Maps a local sphere into world space through a pose, and announces a new radius with
 * `ShapeChanged` only when the value really differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

WorldShape SphereCollider::BuildShape(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    return WorldShape::Sphere(pose.TransformPoint(center()), std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
