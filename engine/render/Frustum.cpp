#include "engine/render/Frustum.h"

#include "engine/render/Camera.h"

namespace engine {

Frustum::Frustum(const Camera& camera) {
    const Mat4 m = camera.viewProjectionMatrix();
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Clip-space inequalities -w <= x, y, z <= w written as planes over world points.
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2)};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));
    forward_ = camera.transform().forward();
    forwardOffset_ = glm::dot(forward_, camera.transform().position());
}

bool Frustum::Outside(const Vec4& plane, const Bounds& box) {
    const Vec3 n(plane);
    // The box corner furthest along the plane's normal.
    const float reach = glm::dot(glm::abs(n), box.extents());
    return glm::dot(n, box.center()) + plane.w + reach < 0;
}

bool Frustum::IntersectsSides(const Bounds& box) const {
    for (const Vec4& p : planes_)
        if (Outside(p, box)) return false;
    return true;
}

}  // namespace engine
