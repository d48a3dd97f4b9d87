/*
 * Builds a world capsule from a local radius, height and axis, as a segment between the centres of
 * its two round ends. The setters skip unchanged values, so the shape is not marked as changed
 * needlessly.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (height_ == h) return;
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    if (axis == direction_) return;
    direction_ = axis;
    ShapeChanged();
}

WorldShape CapsuleCollider::BuildShape(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    const int i = direction_, j = (direction_ + 1) % 3, k = (direction_ + 2) % 3;
    const float r = std::abs(radius_) * std::max(s[j], s[k]);
    // Half the segment without its caps: height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5.
    // Clamping at zero lets a short capsule collapse to a sphere.
    const float halfCore = std::max(std::abs(height_) * s[i] * 0.5f - r, 0.0f);
    const Vec3 axis = glm::mat3_cast(pose.rotation)[i];
    const Vec3 c = pose.TransformPoint(center());
    return WorldShape::Capsule(c - axis * halfCore, c + axis * halfCore, r);
}

}  // namespace engine
