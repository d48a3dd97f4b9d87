/*
 * Drives RealTimeTracker frame by frame with chosen real durations and checks that its clock
 * ignores the time scale while its per-frame delta is capped. The fixture makes its own scene
 * current and turns the fixed step off, so that Time takes the seconds handed to Frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/profile/RealTimeTracker.h"

using engine::Time;
using game::RealTimeTracker;

namespace {

class RealTimeTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        Time::SetFixedStep(false);
        Time::Reset();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        Time::SetFixedStep(true);
        Time::Reset();
    }
    void Frame(float realSeconds) {
        // Time moves first, so that starts and updates see the new frame's values.
        Time::BeginFrame(realSeconds);
        scene.RunStarts();
        scene.RunUpdates();
    }
    engine::Scene scene;
};

TEST_F(RealTimeTrackerTest, FollowsRealTimeWhilePausedAndClampsLongFrames) {
    Frame(2.0f);
    EXPECT_FLOAT_EQ(RealTimeTracker::time(), 2.0f);  // the first use creates it at the current time
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0.f);
    engine::GameObject* object = scene.Find("_RealTimeTracker");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&RealTimeTracker::Spawn(), object->GetComponent<RealTimeTracker>());

    Time::SetTimeScale(0);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(RealTimeTracker::time(), 2.25f);

    // The clock takes the whole frame, 2.25 + 3 = 5.25, while the reported delta stops at 1.
    Frame(3.0f);
    EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(RealTimeTracker::time(), 5.25f);
    Time::SetTimeScale(1);
}

TEST_F(RealTimeTrackerTest, SurvivesSceneUnloads) {
    RealTimeTracker::Spawn();
    scene.UnloadSceneObjects(0);
    scene.FlushDestroyed();
    EXPECT_NE(scene.Find("_RealTimeTracker"), nullptr);
}

}  // namespace
