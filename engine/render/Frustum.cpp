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

}  // namespace engine
