/*
 * Checks that a CopyTransform component takes over another object's local position and rotation in
 * the late update, after ordinary updates have had their turn to move the source.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/profile/CopyTransform.h"

using engine::Vec3;

namespace {

class CopyTransformTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override { engine::Scene::SetCurrent(nullptr); }
    engine::Scene scene;
};

TEST_F(CopyTransformTest, CopiesLocalPositionAndRotationButNotScale) {
    engine::GameObject& source = scene.CreateObject("Source");
    source.transform().SetLocalPosition(Vec3(1, 2, 3));
    source.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    // The source's scale differs from the copy's own scale of 1, so a copied scale would show in
    // the last check.
    source.transform().SetLocalScale(Vec3(4));
    engine::GameObject& copy = scene.CreateObject("Copy");
    copy.AddComponent<game::CopyTransform>().transformToCopy = &source.transform();

    // The phases run in frame order by hand, which lets the test look between update and late
    // update.
    scene.RunStarts();
    scene.RunUpdates();
    EXPECT_EQ(copy.transform().localPosition(), Vec3(0));  // waits for the late phase
    scene.RunLateUpdates();
    EXPECT_EQ(copy.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy.transform().localRotation(), source.transform().localRotation());
    EXPECT_EQ(copy.transform().localScale(), Vec3(1));
}

}  // namespace
