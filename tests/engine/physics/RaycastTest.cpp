#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tests {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::RaycastHit;
using engine::Vec3;

class PhysicsRaycastTest : public PhysicsTest {
protected:
    void TearDown() override {
        LayerMask::ResetNames();
        PhysicsTest::TearDown();
    }
};

TEST_F(PhysicsRaycastTest, AnswersTheNearestHitWithPointNormalAndDistance) {
    auto& sphere = Sphere("Sphere", Vec3(0, 0, 10), 1.0f);
    Box("Box", Vec3(0, 0, 20), Vec3(2, 2, 2));
    auto& capsule = Object("Capsule", Vec3(0, 0, 5)).AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(0);  // lying along x: its side faces the ray
    capsule.SetHeight(4.0f);
    capsule.SetRadius(0.5f);

    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vec3(0.2f, 0, 0), Vec3(0, 0, 2), Physics::kInfinity, LayerMask::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - Vec3(0.2f, 0, 4.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - Vec3(0, 0, -1)), 0.0f, 1e-4f);

    // Past the capsule's end the sphere is nearest; its normal points back at the ray's side.
    ASSERT_TRUE(Physics::Raycast(Vec3(5, 0, 0), Vec3(-0.5f, 0, 1), 100.0f, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_NEAR(glm::length(hit.point - Vec3(0, 0, 10)), 1.0f, 1e-4f);
    EXPECT_LT(hit.normal.z, 0.0f);

    // Too short to reach anything; `out` is left as it was.
    RaycastHit untouched;
    untouched.distance = -7.0f;
    EXPECT_FALSE(Physics::Raycast(Vec3(0.2f, 0, 0), Vec3(0, 0, 1), 4.4f, LayerMask::kAllLayers, untouched));
    EXPECT_EQ(untouched.distance, -7.0f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 0), 100.0f, LayerMask::kAllLayers, untouched));

    const auto all = Physics::RaycastAll(Vec3(0.2f, 0, 0), Vec3(0, 0, 1), 100.0f, LayerMask::kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &capsule);
    EXPECT_EQ(all[1].collider, &sphere);
    EXPECT_NEAR(all[2].distance, 19.0f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, LayersMasksAndTriggersDecideWhatCounts) {
    LayerMask::SetLayerName(9, "Hit");
    auto& ignored = Box("Ignored", Vec3(0, -1, 0), Vec3(4, 1, 4));
    ignored.gameObject().SetLayer(LayerMask::kIgnoreRaycast);
    auto& trigger = Box("Trigger", Vec3(0, -3, 0), Vec3(4, 1, 4), true);
    auto& train = Box("Train", Vec3(0, -5, 0), Vec3(4, 1, 4));
    train.gameObject().SetLayer(9);
    auto& ground = Box("Ground", Vec3(0, -7, 0), Vec3(4, 1, 4));

    struct Case {
        int mask;
        bool hitTriggers;
        engine::Collider* expected;
    };
    const Case cases[] = {
        {LayerMask::kDefaultRaycastLayers, false, &train},
        {LayerMask::kDefaultRaycastLayers, true, &trigger},
        {LayerMask::kAllLayers, false, &ignored},
        {LayerMask::GetMask("Hit"), false, &train},
        {LayerMask::GetMask("Default"), false, &ground},
        {LayerMask::GetMask("Default", "Ignore Raycast"), false, &ignored},
        {LayerMask::GetMask("Water"), false, nullptr},
    };
    for (const Case& k : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Vec3(0, 0, 0), Vec3(0, -1, 0), 40.0f, k.mask, hit, k.hitTriggers);
        EXPECT_EQ(found, k.expected != nullptr) << k.mask << " " << k.hitTriggers;
        if (found) {
            EXPECT_EQ(hit.collider, k.expected) << k.mask << " " << k.hitTriggers;
        }
    }
}

TEST_F(PhysicsRaycastTest, ARayStartingInsideAColliderPassesIt) {
    Box("Ground", Vec3(0, -5, 0), Vec3(10, 10, 10));
    auto& below = Box("Below", Vec3(0, -20, 0), Vec3(10, 2, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, -1, 0), Vec3(0, -1, 0), 100.0f, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &below);
    EXPECT_NEAR(hit.distance, 18.0f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, RotatedBoxIsHitOnItsTurnedFace) {
    auto& box = Box("Box", Vec3(0, 0, 0), Vec3(2, 2, 2));
    box.transform().SetEulerAngles(Vec3(0, 45, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), 100.0f, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, -std::sqrt(2.0f), 1e-4f);  // a corner of the turned box
    ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0, -0.5f), Vec3(1, 0, 0), 100.0f, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, -std::sqrt(2.0f) + 0.5f, 1e-4f);
    const float h = std::sqrt(0.5f);
    EXPECT_NEAR(glm::length(hit.normal - Vec3(-h, 0, -h)), 0.0f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, SeesTeleportsAtOnceAndFarCollidersOnLongRays) {
    auto& box = Box("Box", Vec3(0, 0, 10), Vec3(2, 2, 2));
    Box("Other", Vec3(0, 0, 3000), Vec3(2, 2, 2));
    RaycastHit hit;
    box.transform().SetPosition(Vec3(0, 0, 1500));  // no physics pass in between
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, -500), Vec3(0, 0, 1), Physics::kInfinity, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 1999.0f, 1e-2f);
    // Backwards from beyond everything.
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 9000), Vec3(0, 0, -1), Physics::kInfinity, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.z, 3001.0f, 1e-2f);
    // A ray that misses everything.
    EXPECT_FALSE(Physics::Raycast(Vec3(5, 0, -500), Vec3(0, 0, 1), Physics::kInfinity, LayerMask::kAllLayers, hit));
    // Disabled colliders are not hit.
    box.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, -500), Vec3(0, 0, 1), Physics::kInfinity, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.z, 2999.0f, 1e-2f);
}

// Queries skip re-reading colliders while nothing they hang on moved; every way of moving one must still
// be seen by the next query: its own transform, an ancestor's, its shape, and a move of another collider
// in the same frame as a controller's.
TEST_F(PhysicsRaycastTest, QueriesSeeEveryKindOfChangeSinceTheLastOne) {
    auto& parent = Object("Parent", Vec3(0, 0, 0));
    auto& child = Object("Child", Vec3(0, 0, 10), &parent.transform()).AddComponent<engine::BoxCollider>();
    child.SetSize(Vec3(2, 2, 2));
    auto& runner = Controller(Vec3(20, 0, 0));
    RaycastHit hit;
    auto nearZ = [&](float startX) {
        return Physics::Raycast(Vec3(startX, 0, -5), Vec3(0, 0, 1), 100.0f, LayerMask::kAllLayers, hit)
                   ? hit.point.z
                   : -1.0f;
    };
    EXPECT_NEAR(nearZ(0), 9.0f, 1e-3f);
    EXPECT_NEAR(nearZ(0), 9.0f, 1e-3f) << "asked again with nothing changed";

    parent.transform().SetPosition(Vec3(0, 0, 20));  // only the ancestor moves
    EXPECT_NEAR(nearZ(0), 29.0f, 1e-3f);

    child.SetSize(Vec3(2, 2, 6));  // only the shape changes
    EXPECT_NEAR(nearZ(0), 27.0f, 1e-3f);

    runner.Move(Vec3(0, 0, 3));  // the controller moves, and so does another collider
    child.transform().SetLocalPosition(Vec3(0, 0, 0));
    EXPECT_NEAR(nearZ(0), 17.0f, 1e-3f);
    EXPECT_NEAR(nearZ(20), runner.transform().position().z - 0.5f, 1e-2f) << "the runner's capsule, moved";

    runner.Move(Vec3(0, 0, 4));  // the controller alone
    EXPECT_NEAR(nearZ(20), runner.transform().position().z - 0.5f, 1e-2f);
    EXPECT_NEAR(nearZ(0), 17.0f, 1e-3f);
}

// The broad phase hashes cells into a fixed set of buckets: cells 8192 apart along x share one. What a
// bucket shares must still be tested exactly, and reported once.
TEST_F(PhysicsRaycastTest, CollidersInCellsSharingABucketAreTestedExactly) {
    const float cell = 32.0f, apart = 8192 * cell;
    auto& near = Box("Near", Vec3(16, 16, 16), Vec3(2, 2, 2));
    auto& far = Box("Far", Vec3(16 + apart, 16, 16), Vec3(2, 2, 2));
    RaycastHit hit;
    // Through the near box's cell, past it: the far box shares the bucket but is not on the ray.
    EXPECT_FALSE(Physics::Raycast(Vec3(16, 16, 0), Vec3(0, 1, 0), 1000.0f, LayerMask::kAllLayers, hit));
    ASSERT_TRUE(Physics::Raycast(Vec3(16, 16, 0), Vec3(0, 0, 1), 1000.0f, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &near);
    // Along x through both: each once, nearest first.
    const auto all = Physics::RaycastAll(Vec3(0, 16, 16), Vec3(1, 0, 0), 2 * apart, LayerMask::kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_NEAR(all[1].distance, apart + 15.0f, 1.0f);
}

TEST(PhysicsLayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Hit"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    LayerMask::SetLayerName(31, "KeepOnHelmet");
    LayerMask::SetLayerName(8, "Hit");
    EXPECT_EQ(LayerMask::NameToLayer("KeepOnHelmet"), 31);
    EXPECT_EQ(LayerMask::GetMask("Hit", "KeepOnHelmet", "Nope"), static_cast<int>((1u << 8) | (1u << 31)));
    EXPECT_EQ(LayerMask::GetMask(std::string("Default")), 1);
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Hit"), -1);
    EXPECT_EQ(LayerMask::kDefaultRaycastLayers & (1 << 2), 0);
}

}  // namespace
}  // namespace tests
