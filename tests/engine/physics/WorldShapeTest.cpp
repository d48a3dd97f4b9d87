/*
 * Checks the collision shapes against distances worked out by hand: whether two shapes overlap,
 * their closest points and bounds, where a moving shape first touches another, and where rays
 * enter. These tests build shapes straight from world-space values, with Box and Turn supplying
 * the rotated boxes. The last test starts from a CapsuleCollider on a scene object instead, so
 * there the result also depends on the collider's settings and the object's transform.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/WorldShape.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tests {
namespace {

using engine::Vec3;
using engine::WorldShape;

// Angles are in degrees. The matrix holds the turned box axes in its columns, as glm stores them.
glm::mat3 Turn(const Vec3& euler) { return glm::mat3_cast(engine::Transform::QuatFromEuler(euler)); }
WorldShape Box(const Vec3& c, const Vec3& half, const Vec3& euler = Vec3(0)) {
    return WorldShape::Box(c, Turn(euler), half);
}

// Many cases sit just either side of contact, so a small error flips the answer. Two unit spheres
// touch at distance 2: 2.1 is apart, 1.9 overlaps. The skew capsules' axes are 1 apart, so radii
// adding up to 0.9 miss and 1.1 meet. The sphere near the box corner is 0.6 * sqrt(3) = 1.04 away
// from it, just over its radius, although its bounding box does reach into the cube.
TEST(PhysicsShapeTest, OverlapsEveryPairOfKinds) {
    struct Case {
        const char* name;
        WorldShape x, y;
        bool overlap;
    };
    const WorldShape unitBox = Box(Vec3(0), Vec3(1));
    const Case cases[] = {
        {"sphere sphere apart", WorldShape::Sphere(Vec3(0), 1), WorldShape::Sphere(Vec3(2.1f, 0, 0), 1), false},
        {"sphere sphere", WorldShape::Sphere(Vec3(0), 1), WorldShape::Sphere(Vec3(1.9f, 0, 0), 1), true},
        {"sphere near box corner", WorldShape::Sphere(Vec3(1.6f, 1.6f, 1.6f), 1), unitBox, false},
        {"sphere on box face", WorldShape::Sphere(Vec3(1.9f, 0, 0), 1), unitBox, true},
        {"box sphere order", unitBox, WorldShape::Sphere(Vec3(0, 0, 1.5f), 0.6f), true},
        {"capsule crossing box", WorldShape::Capsule(Vec3(-5, 0, 0), Vec3(5, 0, 0), 0.1f), unitBox, true},
        {"capsule over box", WorldShape::Capsule(Vec3(-5, 1.2f, 0), Vec3(5, 1.2f, 0), 0.1f), unitBox, false},
        {"capsule across box edge", WorldShape::Capsule(Vec3(2, 0, -2), Vec3(0, 0, 2.5f), 0.2f), unitBox, true},
        {"capsule by box edge", WorldShape::Capsule(Vec3(3, 0, 0), Vec3(0, 0, 3), 0.2f), unitBox, false},
        {"capsules skew apart", WorldShape::Capsule(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.4f),
         WorldShape::Capsule(Vec3(0, 1, -1), Vec3(0, 1, 1), 0.5f), false},
        {"capsules skew", WorldShape::Capsule(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f),
         WorldShape::Capsule(Vec3(0, 1, -1), Vec3(0, 1, 1), 0.6f), true},
        {"boxes apart", unitBox, Box(Vec3(2.1f, 0, 0), Vec3(1)), false},
        {"boxes", unitBox, Box(Vec3(1.9f, 0, 0), Vec3(1)), true},
        // Turned 45 degrees: its corner reaches x = 1 + sqrt(2) along the face axis only.
        {"turned box corner", unitBox, Box(Vec3(2.3f, 0, 0), Vec3(1), Vec3(0, 45, 0)), true},
        {"turned box apart", unitBox, Box(Vec3(2.5f, 0, 0), Vec3(1), Vec3(0, 45, 0)), false},
        // Edge against edge: only the cross-product axes separate these.
        {"edge edge apart", unitBox, Box(Vec3(2.3f, 2.3f, 0), Vec3(1), Vec3(45, 0, 45)), false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(engine::Overlaps(k.x, k.y), k.overlap) << k.name;
        // Overlap is symmetric, so a mixed pair such as sphere and box must give the same answer
        // whichever comes first.
        EXPECT_EQ(engine::Overlaps(k.y, k.x), k.overlap) << k.name << " (swapped)";
    }
}

TEST(PhysicsShapeTest, ClosestPointsAndBounds) {
    const WorldShape box = Box(Vec3(1, 0, 0), Vec3(1, 2, 3), Vec3(0, 90, 0));  // x and z extents swap
    // The half extents (1, 2, 3) become (3, 2, 1) in world axes, so around the centre (1, 0, 0)
    // the bounds run from (-2, -2, -1) to (4, 2, 1).
    const engine::Bounds b = box.Aabb();
    EXPECT_NEAR(glm::length(b.min - Vec3(-2, -2, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(b.max - Vec3(4, 2, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(box.ClosestPoint(Vec3(10, 0, 0)) - Vec3(4, 0, 0)), 0.0f, 1e-5f);
    // A point inside the box is its own closest point; it is not pushed out to the surface.
    EXPECT_EQ(box.ClosestPoint(Vec3(1, 1, 0)), Vec3(1, 1, 0));

    const WorldShape capsule = WorldShape::Capsule(Vec3(0, 0, 0), Vec3(0, 4, 0), 1);
    EXPECT_NEAR(glm::length(capsule.ClosestPoint(Vec3(3, 2, 0)) - Vec3(1, 2, 0)), 0.0f, 1e-5f);
    // The segment ends at y = 4 and the round cap adds the radius of 1, so the top is y = 5.
    EXPECT_NEAR(glm::length(capsule.ClosestPoint(Vec3(0, 9, 0)) - Vec3(0, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(capsule.Aabb().max - Vec3(1, 5, 1)), 0.0f, 1e-5f);
}

TEST(PhysicsShapeTest, SweepFindsTheFirstTouchAndIgnoresSurfacesBeingLeft) {
    const WorldShape capsule = WorldShape::Capsule(Vec3(0, 0, 0), Vec3(0, 1, 0), 0.5f);
    const WorldShape wall = Box(Vec3(5, 0, 0), Vec3(1, 5, 5));  // face at x = 4
    float t;
    engine::ShapeContact c;
    // The capsule's side starts at x = 0.5 and the face is at 4, a gap of 3.5. t is the fraction
    // of the motion, 0.35 of 10 units here, and the normal points from the wall back at the
    // capsule. A miss ends the test, since t has no starting value.
    ASSERT_TRUE(engine::Sweep(capsule, Vec3(0), 0.0f, Vec3(10, 0, 0), wall, t, c));
    EXPECT_NEAR(t * 10.0f, 3.5f, 1e-3f);
    EXPECT_NEAR(c.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(c.point.x, 4.0f, 1e-4f);
    // Grown by a skin of 0.1 it stops that much earlier.
    ASSERT_TRUE(engine::Sweep(capsule, Vec3(0), 0.1f, Vec3(10, 0, 0), wall, t, c));
    EXPECT_NEAR(t * 10.0f, 3.4f, 0.01f);
    // Too short, moving away, or sliding along while touching: no hit.
    EXPECT_FALSE(engine::Sweep(capsule, Vec3(0), 0.0f, Vec3(3, 0, 0), wall, t, c));
    // The offset of 3.5 puts the capsule's side exactly on the face: 0.5 + 3.5 = 4.
    EXPECT_FALSE(engine::Sweep(capsule, Vec3(3.5f, 0, 0), 0.0f, Vec3(-1, 0, 0), wall, t, c));
    EXPECT_FALSE(engine::Sweep(capsule, Vec3(3.5f, 0, 0), 0.0f, Vec3(0, 0, 3), wall, t, c));
    // Passing a turned box's corner at a distance, then clipping it.
    const WorldShape diamond = Box(Vec3(0, 0, 5), Vec3(1), Vec3(0, 45, 0));
    // The turned corner reaches x = sqrt(2) = 1.41. At x = 2 the capsule's near side is at 1.5 and
    // passes; at 1.8 it is at 1.3 and clips the corner, so the contact lies near sqrt(2).
    EXPECT_FALSE(engine::Sweep(capsule, Vec3(2, 0, 0), 0.0f, Vec3(0, 0, 10), diamond, t, c));
    ASSERT_TRUE(engine::Sweep(capsule, Vec3(1.8f, 0, 0), 0.0f, Vec3(0, 0, 10), diamond, t, c));
    EXPECT_NEAR(c.point.x, std::sqrt(2.0f), 0.05f);
}

TEST(PhysicsShapeTest, RaysStartingInsideMissAndOthersHitTheNearSide) {
    const WorldShape sphere = WorldShape::Sphere(Vec3(0, 0, 5), 1);
    float t;
    Vec3 n;
    ASSERT_TRUE(sphere.Raycast(Vec3(0), Vec3(0, 0, 1), 10, t, n));
    EXPECT_NEAR(t, 4.0f, 1e-5f);
    EXPECT_NEAR(n.z, -1.0f, 1e-5f);
    // From the centre the ray would leave through the far side, yet that exit does not count as a
    // hit.
    EXPECT_FALSE(sphere.Raycast(Vec3(0, 0, 5), Vec3(0, 0, 1), 10, t, n));
    EXPECT_FALSE(sphere.Raycast(Vec3(0), Vec3(0, 0, -1), 10, t, n));
    const WorldShape capsule = WorldShape::Capsule(Vec3(0, 0, 5), Vec3(0, 4, 5), 1);
    ASSERT_TRUE(capsule.Raycast(Vec3(0, 2, 0), Vec3(0, 0, 1), 10, t, n));
    EXPECT_NEAR(t, 4.0f, 1e-5f);
    // Straight down onto the top cap: from y = 20 to 4 + 1 = 5 is 15 units.
    ASSERT_TRUE(capsule.Raycast(Vec3(0, 20, 5), Vec3(0, -1, 0), 100, t, n));
    EXPECT_NEAR(t, 15.0f, 1e-5f);
    EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    EXPECT_FALSE(capsule.Raycast(Vec3(0, 2, 5), Vec3(0, -1, 0), 100, t, n));
}


class PhysicsColliderTest : public PhysicsTest {};

TEST_F(PhysicsColliderTest, BoundsAndClosestPointsFollowTheTransform) {
    auto& capsule = Object("Pole", Vec3(1, 2, 3)).AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(2);
    capsule.SetHeight(4.0f);
    capsule.SetCenter(Vec3(0, 0, 1));
    capsule.transform().SetEulerAngles(Vec3(0, 90, 0));  // local z now points along world x
    // The local centre (0, 0, 1) turns to (1, 0, 0), which puts the capsule's middle at (2, 2, 3).
    // Height 4 includes the round ends, so x runs from 0 to 4. The radius is left at its default,
    // which these bounds expect to be 0.5.
    engine::Bounds b = capsule.bounds();
    EXPECT_NEAR(glm::length(b.min - Vec3(0, 1.5f, 2.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(b.max - Vec3(4, 2.5f, 3.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(capsule.ClosestPoint(Vec3(10, 2, 3)) - Vec3(4, 2, 3)), 0.0f, 1e-4f);
    // Measured against the axis-aligned box, not the capsule: the answer is a box corner that the
    // round shape never reaches.
    EXPECT_NEAR(glm::length(capsule.ClosestPointOnBounds(Vec3(10, 10, 10)) - Vec3(4, 2.5f, 3.5f)), 0.0f, 1e-4f);

    // Disabled, it still reports where it is.
    capsule.SetEnabled(false);
    capsule.transform().SetPosition(Vec3(11, 2, 3));
    b = capsule.bounds();
    // The middle moves to x = 12, and half the height takes it back to 10.
    EXPECT_NEAR(b.min.x, 10.0f, 1e-4f);
    EXPECT_EQ(world.colliderCount(), 0u);
}

}  // namespace
}  // namespace tests
