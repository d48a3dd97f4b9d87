/*
 * Holds the vertex channels and per-sub-mesh index lists, and derives bounds and normals from
 * them. Setters replace a whole channel and raise the version; those for positions also refresh
 * the bounds, while normals are recomputed only on request. Channel lengths and indices are not
 * checked when set, so the channels can be filled in any order and IsValid asked at the end.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {
namespace {
// GetTriangles returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::vector<std::uint32_t> noIndices;
}

void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    // Replaces any bounds given earlier through SetBounds, so custom bounds must be set after the
    // vertices.
    RecalculateBounds();
    Touch();
}
void Mesh::CopyVertices(const std::vector<Vec3>& v) {
    vertices_.assign(v.begin(), v.end());
    RecalculateBounds();
    Touch();
}
void Mesh::CopyNormals(const std::vector<Vec3>& n) {
    normals_.assign(n.begin(), n.end());
    Touch();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Touch();
}
void Mesh::SetUv(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetColors(std::vector<Vec4> c) {
    colors_ = std::move(c);
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, even for a zero or negative count.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    Touch();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return noIndices;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    // Skipped sub-meshes come out empty: setting number 3 on a new mesh leaves 0 to 2 without
    // triangles.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Touch();
}

std::size_t Mesh::indexCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not zero, keeps the origin out of the box when the mesh lies
    // away from it.
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& p : vertices_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds{lo, hi};
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0.0f));
    for (const auto& tris : subMeshes_)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            std::uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // A triangle with an index past the vertices is skipped whole, since it would read and
            // write outside the arrays.
            if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
            // Unnormalised: longer for larger triangles, which weights them by area.
            Vec3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            n[a] += f;
            n[b] += f;
            n[c] += f;
        }
    for (Vec3& v : n) {
        float len = glm::length(v);
        // Vertices used by no triangle, or whose face normals cancel out, have almost no length to
        // divide by and get straight up instead.
        v = len > 1e-12f ? v / len : Vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // Leaves one empty sub-mesh, as in a new mesh.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    Touch();
}

bool Mesh::IsValid() const {
    const std::size_t n = vertices_.size();
    if ((!normals_.empty() && normals_.size() != n) || (!uv_.empty() && uv_.size() != n) ||
        (!colors_.empty() && colors_.size() != n))
        return false;
    for (const auto& tris : subMeshes_) {
        if (tris.size() % 3 != 0) return false;
        for (std::uint32_t i : tris)
            if (i >= n) return false;
    }
    return true;
}

}  // namespace engine
