/*
 * Builds world poses by recursion: the parent chain is resolved first, from the root down, and
 * `Child` then places each transform under the result.
 */
#include "engine/physics/WorldPose.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

WorldPose WorldPose::Child(const Vec3& localPosition, const Quat& localRotation, const Vec3& localScale) const {
    glm::mat3 m = glm::mat3_cast(localRotation);
    // Scaling the columns gives rotation times scale, so scale acts first, along the object's own
    // axes.
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    WorldPose c;
    c.linear = linear * m;
    c.position = linear * localPosition + position;
    c.rotation = rotation * localRotation;
    c.scale = scale * localScale;
    return c;
}

WorldPose WorldPose::Of(const Transform& t) {
    const WorldPose above = t.parent() ? Of(*t.parent()) : WorldPose();
    return above.Child(t.localPosition(), t.localRotation(), t.localScale());
}

}  // namespace engine
