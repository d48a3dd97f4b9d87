/*
 * Turns a local-space box into the oriented world box that queries test, and reports a changed
 * size through `ShapeChanged`.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

void BoxCollider::SetSize(const Vec3& s) {
    if (size_ == s) return;
    size_ = s;
    ShapeChanged();
}

WorldShape BoxCollider::BuildShape(const WorldPose& pose) const {
    return WorldShape::Box(pose.TransformPoint(center()), glm::mat3_cast(pose.rotation),
                           glm::abs(size_ * pose.scale) * 0.5f);
}

}  // namespace engine
