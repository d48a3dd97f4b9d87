/*
 * Generates the built-in meshes from formulas and puts them into scenes. Each shape function fills
 * a local `Builder` with vertices and triangles, the round shapes through `Revolve`, and `Finish`
 * turns the arrays into a `Mesh`. `Build` picks the shape function and makes a new mesh per call,
 * while `Get` keeps the first one built for each type and hands it to all callers. `CreateObject`
 * uses `Get`, so a change to the mesh of one such object shows on the others of its type.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float pi = 3.14159265358979f;

/// Collects vertices and triangles; each triangle is wound so that its front faces its vertex normals.
struct Builder {
    std::vector<Vec3> p, n;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> idx;

    // Never merges equal positions: corners that need different normals or texture coordinates are
    // added once for each.
    std::uint32_t Add(const Vec3& pos, const Vec3& normal, const Vec2& t) {
        p.push_back(pos);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(p.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The cross product gives the side the triangle faces; if that opposes the summed normals,
        // swapping two corners turns it round. Callers may therefore pass corners in either
        // direction. For the first triangle of `Quad` the product is (0, 0, 1) and the normals sum
        // to (0, 0, -3), so it is stored as a, c, b.
        Vec3 f = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(f, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
    /// Two triangles over the corners a, b, c, d in order around the quad.
    void QuadFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // Moves the arrays out, so the builder must not be filled or finished again afterwards.
    std::shared_ptr<Mesh> Finish(const std::string& name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(std::move(p));
        m->SetNormals(std::move(n));
        m->SetUv(std::move(uv));
        m->SetTriangles(std::move(idx));
        return m;
    }
};

std::shared_ptr<Mesh> Cube() {
    Builder b;
    // Each face: normal, and two axes spanning it.
    const std::array<std::array<Vec3, 3>, 6> faces{{{Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
                                                    {Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)},
                                                    {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
                                                    {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)},
                                                    {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0)},
                                                    {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 1, 0)}}};
    for (const auto& f : faces) {
        // Each face gets four vertices of its own, 24 in all, because a corner shared between
        // faces could hold only one normal. For the first face c is (0.5, 0, 0) and corner a lands
        // at (0.5, -0.5, -0.5).
        Vec3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
        auto a = b.Add(c - u - v, f[0], {0, 0});
        auto b1 = b.Add(c + u - v, f[0], {1, 0});
        auto c1 = b.Add(c + u + v, f[0], {1, 1});
        auto d = b.Add(c - u + v, f[0], {0, 1});
        b.QuadFace(a, b1, c1, d);
    }
    return b.Finish("Cube");
}

/// A surface of revolution about y: `profile(t)` gives (radius, height, normal's radial part, normal's
/// y part) for t from 0 (bottom) to 1 (top).
template <class Profile>
void Revolve(Builder& b, int segments, int rings, Profile profile, float v0, float v1) {
    // Indices count from here, so several calls can stack their surfaces in one builder, as
    // `Capsule` does.
    const auto first = static_cast<std::uint32_t>(b.p.size());
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        auto [radius, y, nr, ny] = profile(t);
        // The loop includes `segments`: the last vertex of a ring lies where the first does but
        // has u = 1 instead of 0. Without it the last segment would run the texture backwards from
        // near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 dir(std::sin(a), 0, std::cos(a));
            Vec3 normal = glm::normalize(dir * nr + Vec3(0, ny, 0));
            b.Add(dir * radius + Vec3(0, y, 0), normal,
                  {static_cast<float>(s) / static_cast<float>(segments), v0 + (v1 - v0) * t});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments a ring holds 25 vertices, so r = 2, s = 3 gives first + 53, and the
            // vertex above it is first + 78.
            std::uint32_t i = first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            // Skip the degenerate triangles at the poles.
            if (profile(static_cast<float>(r) / static_cast<float>(rings))[0] > 1e-6f) b.Tri(i, i + 1, i + row + 1);
            // This triangle has its edge on the upper ring and the one before on the lower ring,
            // so each is tested against its own ring's radius. At a pole one triangle per segment
            // remains: the sphere ends up with 768 - 48 = 720.
            if (profile(static_cast<float>(r + 1) / static_cast<float>(rings))[0] > 1e-6f)
                b.Tri(i, i + row + 1, i + row);
        }
}

std::shared_ptr<Mesh> Sphere() {
    Builder b;
    Revolve(
        b, 24, 16,
        [](float t) {
            // The latitude runs from -pi/2 to pi/2, and its cosine and sine serve both as the
            // normal and, halved, as the position.
            float phi = pi * (t - 0.5f);
            return std::array<float, 4>{0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
        },
        0, 1);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
    Builder b;
    auto cap = [](float sign) {
        return [sign](float t) {
            // t: 0 at the equator of the cap, 1 at its pole (bottom cap: mirrored).
            float phi = sign > 0 ? (pi / 2) * t : -(pi / 2) * (1 - t);
            return std::array<float, 4>{0.5f * std::cos(phi), sign * 0.5f + 0.5f * std::sin(phi), std::cos(phi),
                                        std::sin(phi)};
        };
    };
    // The three parts meet at y = -0.5 and y = 0.5, and v continues from one to the next. Both
    // sides of a joint have purely radial normals there, so the shading shows no edge although the
    // rings are doubled.
    Revolve(b, 24, 8, cap(-1), 0, 0.25f);
    Revolve(
        b, 24, 1,
        [](float t) {
            return std::array<float, 4>{0.5f, -0.5f + t, 1, 0};
        },
        0.25f, 0.75f);
    Revolve(b, 24, 8, cap(1), 0.75f, 1);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
    Builder b;
    Revolve(
        b, 24, 1,
        [](float t) {
            return std::array<float, 4>{0.5f, -1 + 2 * t, 1, 0};
        },
        0, 1);
    // The end discs need their own rim vertices, since their normals point along y while those of
    // the side point outwards.
    for (float sign : {-1.0f, 1.0f}) {
        Vec3 normal(0, sign, 0);
        auto centre = b.Add(Vec3(0, sign, 0), normal, {0.5f, 0.5f});
        std::uint32_t prev = 0;
        for (int s = 0; s <= 24; ++s) {
            float a = 2 * pi * static_cast<float>(s) / 24.0f;
            auto i = b.Add(Vec3(0.5f * std::sin(a), sign, 0.5f * std::cos(a)), normal,
                           {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
            // The first rim vertex has no predecessor; from the second on, each closes one of the
            // 24 triangles of the fan.
            if (s > 0) b.Tri(centre, prev, i);
            prev = i;
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Quad() {
    Builder b;
    Vec3 n(0, 0, -1);
    auto a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    auto b1 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    auto c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    auto d = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.QuadFace(a, b1, c, d);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Plane() {
    Builder b;
    const int cells = 10;
    Vec3 n(0, 1, 0);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add(Vec3(static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f), n,
                  {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Vertices were added row by row along x, 11 to a row, so cell (0, 0) uses 0, 1, 12
            // and 11.
            auto i = static_cast<std::uint32_t>(z * (cells + 1) + x);
            b.QuadFace(i, i + 1, i + cells + 2, i + cells + 1);
        }
    return b.Finish("Plane");
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Quad:
            return Quad();
        case PrimitiveType::Plane:
            return Plane();
    }
    // Reached only by a value that is none of the enumerators.
    return Cube();
}

std::shared_ptr<Mesh> Primitives::Get(PrimitiveType type) {
    // One slot per enumerator, indexed by its value: a new primitive type needs a larger array as
    // well as a case in `Build`.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

GameObject& Primitives::CreateObject(Scene& scene, PrimitiveType type, std::string name,
                                     std::shared_ptr<Material> material, Transform* parent) {
    // An empty name is replaced by the mesh's own, such as "Cube".
    GameObject& o = scene.CreateObject(name.empty() ? Get(type)->name : std::move(name), parent);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(Get(type));
    if (!material) material = Material::Default();
    r.SetSharedMaterial(std::move(material));
    return o;
}

}  // namespace engine
