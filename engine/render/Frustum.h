#pragma once
#include <array>

#include "engine/physics/Bounds.h"

namespace engine {

class Camera;

/// A camera's view volume as world-space planes (inside: dot(n, p) + d >= 0). The far plane is given
/// per test so that each layer can have its own cull distance.
class Frustum {
public:
    explicit Frustum(const Camera& camera);
    /// Whether the box meets the volume cut off at `farDistance` along the camera's forward axis.
    bool Intersects(const Bounds& box, float farDistance) const {
        return IntersectsSides(box) && WithinFar(box, farDistance);
    }
    /// The two halves of that test: the box meets the side and near planes; it reaches no further than
    /// `farDistance` (a box within one distance is within any larger one).
    bool IntersectsSides(const Bounds& box) const {
        for (const Vec4& p : planes_)
            if (Outside(p, box)) return false;
        return true;
    }
    bool WithinFar(const Bounds& box, float farDistance) const {
        return !Outside(Vec4(-forward_, forwardOffset_ + farDistance), box);
    }

private:
    // Inline: the culling pass asks these of every renderer near a view.
    static bool Outside(const Vec4& plane, const Bounds& box) {
        const Vec3 n(plane);
        // The box corner furthest along the plane's normal.
        const float reach = glm::dot(glm::abs(n), box.extents());
        return glm::dot(n, box.center()) + plane.w + reach < 0;
    }
    std::array<Vec4, 5> planes_;  // left, right, bottom, top, near
    Vec3 forward_;
    float forwardOffset_;  // dot(forward, camera position)
};

}  // namespace engine
