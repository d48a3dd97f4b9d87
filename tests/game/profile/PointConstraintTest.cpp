/*
 * Checks, over whole frames of a scene made current for the test, that a PointConstraint takes x
 * and z from its master's world position but leaves its object at the parent's height.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/profile/PointConstraint.h"

using engine::Vec3;

namespace {

class PointConstraintTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override { engine::Scene::SetCurrent(nullptr); }
    void Frame() {
        scene.RunStarts();
        scene.RunUpdates();
        scene.RunLateUpdates();
    }
    engine::Scene scene;
};

TEST_F(PointConstraintTest, FollowsTheMasterOverTheGroundInItsParentsSpace) {
    engine::GameObject& master = scene.CreateObject("Master");
    engine::GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition(Vec3(1, 5, 2));
    engine::GameObject& follower = scene.CreateObject("Follower", &parent.transform());
    follower.transform().SetLocalPosition(Vec3(0, 3, 0));
    auto& constraint = follower.AddComponent<game::PointConstraint>();
    EXPECT_EQ(constraint.transformCached, &follower.transform());

    Frame();  // no master yet: nothing moves
    EXPECT_EQ(follower.transform().localPosition(), Vec3(0, 3, 0));

    constraint.master = &master.transform();
    master.transform().SetPosition(Vec3(3, 7, 4));
    Frame();
    // The master (3, 7, 4) less the parent (1, 5, 2) gives 2 on x and z. On y the local height
    // becomes 0, neither 7 - 5 = 2 nor the earlier 3.
    EXPECT_EQ(follower.transform().localPosition(), Vec3(2, 0, 2));
    EXPECT_EQ(follower.transform().position(), Vec3(3, 5, 4));
}

}  // namespace
