#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

/// Draws a mesh with its materials: material i draws sub-mesh i; materials beyond the last sub-mesh draw
/// the last sub-mesh again (an overlay pass).
class MeshRenderer final : public RenderComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;

    Bounds BoundsFor(const Mat4& localToWorld) const override;
    bool HasGeometry() const override { return mesh && !mesh->vertices().empty(); }
};

}  // namespace engine
