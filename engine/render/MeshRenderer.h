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
    explicit MeshRenderer(std::shared_ptr<Mesh> m) : mesh_(std::move(m)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        GeometryChanged();
    }

    Bounds BoundsFor(const Mat4& localToWorld) const override;
    bool HasGeometry() const override { return mesh_ && !mesh_->vertices().empty(); }
    const Mesh* DrawnMesh() const override { return mesh_.get(); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
