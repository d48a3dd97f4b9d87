#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

/// Triangle geometry in local space: positions with optional normals, texture coordinates and vertex
/// colours (each either empty or one per vertex), and one index list per sub-mesh.
///
/// Front faces are wound clockwise as seen from the side they face (the left-handed scene's rule): for a
/// triangle (a, b, c), cross(b - a, c - a) points out of the front. Every change bumps `version()`, which
/// tells the renderer to upload the mesh again.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    /// Also recomputes the bounds.
    void SetVertices(std::vector<Vec3> v);
    /// The same, copying into the storage already held (no allocation once it is large enough).
    void CopyVertices(const std::vector<Vec3>& v);
    const std::vector<Vec3>& normals() const { return normals_; }
    void CopyNormals(const std::vector<Vec3>& n);
    void SetNormals(std::vector<Vec3> n);
    const std::vector<Vec2>& uv() const { return uv_; }
    void SetUv(std::vector<Vec2> uv);
    const std::vector<Vec4>& colors() const { return colors_; }
    void SetColors(std::vector<Vec4> c);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Grows or shrinks the sub-mesh list; new sub-meshes are empty.
    void SetSubMeshCount(int count);
    /// The indices of a sub-mesh (three per triangle); empty for an unknown sub-mesh.
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    /// Grows the sub-mesh list when needed.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    std::size_t indexCount() const;

    /// Local bounds of the vertices.
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    /// Smooth normals: each vertex gets the area-weighted mean of its triangles' face normals.
    void RecalculateNormals();
    /// Removes all geometry.
    void Clear();
    /// True when every index refers to a vertex and every optional channel has one entry per vertex.
    bool IsValid() const;

    std::uint64_t version() const { return version_; }
    /// The renderer's copy of this mesh (none until first drawn).
    GpuResource* gpuResource() const { return gpu_.get(); }
    void SetGpuResource(std::unique_ptr<GpuResource> r) const { gpu_ = std::move(r); }

private:
    void Touch() { ++version_; }
    std::vector<Vec3> vertices_, normals_;
    std::vector<Vec2> uv_;
    std::vector<Vec4> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace engine
