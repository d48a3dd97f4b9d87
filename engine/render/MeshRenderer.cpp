/*
 * Computes world bounds from the mesh, or a single point at the matrix's translation without one.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Bounds MeshRenderer::BoundsFor(const Mat4& localToWorld) const {
    if (!mesh_) return Bounds{Vec3(localToWorld[3]), Vec3(localToWorld[3])};
    return TransformBounds(mesh_->bounds(), localToWorld);
}

}  // namespace engine
