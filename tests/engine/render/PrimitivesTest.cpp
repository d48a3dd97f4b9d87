/*
 * Checks the built-in meshes for size, winding and normals, and checks Mesh's own validation. The
 * first two tests read geometry from Primitives; the last one builds a single triangle by hand and
 * breaks it in turn with a bad index and a short normal list.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace {

using engine::PrimitiveType;
using engine::Vec3;

TEST(PrimitivesTest, MeshesAreValidSizedAndWoundTowardsTheirNormals) {
    struct Case {
        PrimitiveType type;
        Vec3 size;
    };
    for (const Case& c : {Case{PrimitiveType::Cube, Vec3(1)}, Case{PrimitiveType::Sphere, Vec3(1)},
                          Case{PrimitiveType::Capsule, Vec3(1, 2, 1)}, Case{PrimitiveType::Cylinder, Vec3(1, 2, 1)},
                          Case{PrimitiveType::Quad, Vec3(1, 1, 0)}, Case{PrimitiveType::Plane, Vec3(10, 0, 10)}}) {
        auto m = engine::Primitives::Get(c.type);
        ASSERT_TRUE(m->IsValid()) << m->name;
        ASSERT_FALSE(m->GetTriangles().empty()) << m->name;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m->bounds().size()[k], c.size[k], 1e-4) << m->name << " axis " << k;
        const auto& v = m->vertices();
        const auto& n = m->normals();
        const auto& t = m->GetTriangles();
        int wrong = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product must point the same way as the sum of the corner normals. A
            // triangle without area gives 0 and therefore counts as wrong too.
            Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << m->name;
    }
    EXPECT_EQ(engine::Primitives::Get(PrimitiveType::Quad)->normals()[0], Vec3(0, 0, -1));
}

TEST(PrimitivesTest, RecalculatedNormalsPointOutOfClockwiseFronts) {
    auto m = engine::Primitives::Build(PrimitiveType::Sphere);
    m->RecalculateNormals();
    // The sphere is centred on the origin, so a vertex position doubles as its outward direction.
    // Every 37th vertex is enough of a sample.
    for (std::size_t i = 0; i < m->vertices().size(); i += 37)
        EXPECT_GT(glm::dot(m->normals()[i], m->vertices()[i]), 0.0f) << i;
}

TEST(PrimitivesTest, MeshChecksIndicesAndChannels) {
    engine::Mesh m;
    m.SetVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)});
    m.SetTriangles({0, 1, 2});
    EXPECT_TRUE(m.IsValid());
    m.SetTriangles({0, 1, 3});
    EXPECT_FALSE(m.IsValid()) << "index past the last vertex";
    m.SetTriangles({0, 1, 2});
    m.SetNormals({Vec3(0, 0, 1)});
    EXPECT_FALSE(m.IsValid()) << "one normal for three vertices";
    const auto v = m.version();
    // Writing to submesh 1 creates it beside submesh 0, and the edit must raise the version.
    m.SetTriangles({0, 2, 1}, 1);
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_GT(m.version(), v);
}

}  // namespace
