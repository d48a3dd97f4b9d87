/*
 * Bends a mesh by moving every vertex with the matrix of a single bone, writing the result into a
 * separate mesh that is the one drawn. `SetSharedMesh` creates that mesh, and `UpdateSkin`
 * rewrites its positions and normals from the bones' current poses. `bones` and `bindposes` must
 * be filled and match by index for a bone to have effect. A registry of living renderers lets
 * `UpdateAll` reach those of one scene.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<SkinnedMeshRenderer*>& SkinnedMeshRenderer::Registry() {
    static std::vector<SkinnedMeshRenderer*> all;
    return all;
}

SkinnedMeshRenderer::SkinnedMeshRenderer() { Registry().push_back(this); }

// Leaving the registry here keeps `UpdateAll` from following a dangling pointer.
SkinnedMeshRenderer::~SkinnedMeshRenderer() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh,
                                        std::shared_ptr<const std::vector<std::uint16_t>> boneIndices) {
    sharedMesh_ = std::move(mesh);
    boneIndices_ = std::move(boneIndices);
    // Each renderer gets its own output mesh, so copies sharing one bind mesh can hold different
    // poses. A null mesh gives an empty output mesh.
    skinned_ = std::make_shared<Mesh>(sharedMesh_ ? sharedMesh_->name + " (skinned)" : std::string("skinned"));
    if (sharedMesh_) {
        skinned_->SetVertices(sharedMesh_->vertices());
        skinned_->SetNormals(sharedMesh_->normals());
        skinned_->SetUv(sharedMesh_->uv());
        skinned_->SetColors(sharedMesh_->colors());
        skinned_->SetSubMeshCount(sharedMesh_->subMeshCount());
        for (int s = 0; s < sharedMesh_->subMeshCount(); ++s) skinned_->SetTriangles(sharedMesh_->GetTriangles(s), s);
    }
    GeometryChanged();
}

// With this object at x = 1 and a bone at x = 3, the bind pose shifts by 1 - 3 = -2. Once the bone
// moves to x = 5, `UpdateSkin` gets -2 + 5 - 1 = +2, just the bone's own movement.
void SkinnedMeshRenderer::RecalculateBindposes() {
    bindposes.resize(bones.size());
    const Mat4& self = transform().localToWorldMatrix();
    for (std::size_t i = 0; i < bones.size(); ++i)
        bindposes[i] = bones[i] ? bones[i]->worldToLocalMatrix() * self : Mat4(1.0f);
}

void SkinnedMeshRenderer::UpdateSkin() {
    if (!sharedMesh_ || !skinned_) return;
    const std::vector<Vec3>& bindPositions = sharedMesh_->vertices();
    const std::vector<Vec3>& bindNormals = sharedMesh_->normals();
    const Mat4& toLocal = transform().worldToLocalMatrix();
    boneMatrices_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        boneMatrices_[i] = bones[i] && i < bindposes.size() ? toLocal * bones[i]->localToWorldMatrix() * bindposes[i]
                                                            : Mat4(1.0f);
    positions_.resize(bindPositions.size());
    normals_.resize(bindNormals.size());
    const std::size_t n = bindPositions.size();
    for (std::size_t v = 0; v < n; ++v) {
        // `bones.size()` stands for "no bone": it is one past the last matrix, so the test below
        // catches it together with indices out of range.
        const std::size_t b = boneIndices_ && v < boneIndices_->size() ? (*boneIndices_)[v] : bones.size();
        if (b >= boneMatrices_.size()) {
            positions_[v] = bindPositions[v];
            if (v < normals_.size()) normals_[v] = bindNormals[v];
            continue;
        }
        const Mat4& m = boneMatrices_[b];
        positions_[v] = Vec3(m * Vec4(bindPositions[v], 1.0f));
        // The w of 0 keeps the bone's translation out of the normal, and normalizing undoes a
        // change of length from scale.
        if (v < normals_.size()) normals_[v] = glm::normalize(Vec3(m * Vec4(bindNormals[v], 0.0f)));
    }
    skinned_->CopyVertices(positions_);
    if (!normals_.empty()) skinned_->CopyNormals(normals_);
    GeometryChanged();
}

Bounds SkinnedMeshRenderer::BoundsFor(const Mat4& localToWorld) const {
    if (!skinned_) return Bounds{Vec3(localToWorld[3]), Vec3(localToWorld[3])};
    return TransformBounds(skinned_->bounds(), localToWorld);
}

void SkinnedMeshRenderer::UpdateAll(const Scene& scene) {
    for (SkinnedMeshRenderer* r : Registry())
        if (!r->destroyed() && &r->gameObject().scene() == &scene && r->isActiveAndEnabled()) r->UpdateSkin();
}

}  // namespace engine
