#include "engine/render/MeshRenderer.h"

namespace engine {

Bounds MeshRenderer::BoundsFor(const Mat4& localToWorld) const {
    if (!mesh) return Bounds{Vec3(localToWorld[3]), Vec3(localToWorld[3])};
    return TransformBounds(mesh->bounds(), localToWorld);
}

}  // namespace engine
