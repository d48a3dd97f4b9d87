#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Scene;
class Transform;

/// A mesh bent by a list of bones: every vertex follows one bone rigidly (jointed figures, whose parts
/// move as wholes). The mesh is given in its bind pose, in this object's local space; `bindposes[i]` maps
/// that space into bone i's space as the bones stood at binding.
///
/// Rules:
///  - `UpdateSkin` writes the bent mesh (positions and normals, in this object's local space) from the
///    bones' current poses; the drawn mesh, its bounds and `skinnedMesh()` follow it. A bone that is
///    missing leaves its vertices in the bind pose.
///  - Drawing bends every active and enabled skinned renderer of the scene first (`UpdateAll`), so a
///    frame without a renderer bends nothing.
///  - Materials: material i draws sub-mesh i; materials beyond the last sub-mesh draw the last sub-mesh
///    again (an overlay pass), as for `MeshRenderer`.
class SkinnedMeshRenderer final : public RenderComponent {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The bind-pose mesh and one bone index per vertex (shared by every copy of a model). Indices that
    /// name no bone leave their vertex unbent.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<const std::vector<std::uint16_t>> boneIndices);
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }

    std::vector<Transform*> bones;
    /// The skeleton's root joint the mesh was bound under (kept for re-binding tools; the skinning itself
    /// follows `bones`).
    Transform* rootBone = nullptr;
    std::vector<Mat4> bindposes;
    /// Takes the bones' current poses, relative to this object, as the bind pose.
    void RecalculateBindposes();

    void UpdateSkin();
    /// The mesh as last bent (the bind pose until the first `UpdateSkin`).
    const std::shared_ptr<Mesh>& skinnedMesh() const { return skinned_; }

    Bounds BoundsFor(const Mat4& localToWorld) const override;
    bool DynamicBounds() const override { return true; }
    bool HasGeometry() const override { return skinned_ && !skinned_->vertices().empty(); }
    const Mesh* DrawnMesh() const override { return skinned_.get(); }

    /// Bends every active and enabled skinned renderer of the scene.
    static void UpdateAll(const Scene& scene);

private:
    static std::vector<SkinnedMeshRenderer*>& Registry();
    std::shared_ptr<Mesh> sharedMesh_;
    std::shared_ptr<const std::vector<std::uint16_t>> boneIndices_;
    std::shared_ptr<Mesh> skinned_;
    std::vector<Vec3> positions_, normals_;
    std::vector<Mat4> boneMatrices_;
};

}  // namespace engine
