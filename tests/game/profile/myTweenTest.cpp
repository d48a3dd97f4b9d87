/*
 * Steps tween routines through simulated frames and checks the values they hand to a callback. The
 * fixture fixes the clock at 60 steps a second, so results don't depend on the speed of the
 * machine, and it counts how often the shared complete signal is raised. RunFrames advances the
 * clock before each step; one test lets the scene's scheduler do the stepping instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/profile/myTween.h"

using engine::Time;
using game::myTween;

namespace {

class myTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the fixed step, BeginFrame(0) still moves the clock by 1/60 second, which the frame
        // counts below depend on.
        Time::SetFixedStep(true, 1.0f / 60.0f);
        Time::Reset();
        engine::Scene::SetCurrent(&scene);
        completions = 0;
        onComplete = myTween::complete.Add([this] { ++completions; });
    }
    void TearDown() override {
        engine::Scene::SetCurrent(nullptr);
        Time::Reset();
        // One test sets the time scale to zero; left that way, later game-time tweens would never
        // end.
        Time::SetTimeScale(1);
    }

    // Hand-stepped as a frame loop does: the clock moves, then the routine gets its one step.
    // Answers the number of frames the routine ran for.
    int RunFrames(engine::Routine& r, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Time::BeginFrame(0);
            if (!r.Step()) return frame;
        }
        // The routine was still running after maxFrames, so a stuck tween fails its test and
        // doesn't hang it.
        return -1;
    }

    engine::Scene scene;
    std::vector<float> values;
    int completions = 0;
    engine::Connection onComplete;
    myTween::Callback record = [this](float v) { values.push_back(v); };
};

void ExpectRisingThenEndOnce(const std::vector<float>& values, float start, float end) {
    // 0.5 s at 60 steps a second is 30 frames; the range leaves room for the start value and for
    // rounding. These checks are fatal, so front and back below never meet an empty list.
    ASSERT_GE(values.size(), 30u);
    ASSERT_LE(values.size(), 32u);
    EXPECT_EQ(values.front(), start);
    // The last value is left out: each one between must stay below end, so end is reported exactly
    // once.
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        EXPECT_GT(values[i], values[i - 1]) << i;
        EXPECT_LT(values[i], end) << i;
    }
    EXPECT_EQ(values.back(), end);
}

TEST_F(myTweenTest, HalfSecondAt60FpsGivesAboutThirtyRisingValuesThenTheEndValueOnce) {
    engine::Routine r = myTween::To(0.5f, 2.0f, 5.0f, record);
    int completionsAtEnd = -1;
    // Notes how many values had arrived when completion was raised.
    auto checkOrder = myTween::complete.Add([&] { completionsAtEnd = static_cast<int>(values.size()); });

    ASSERT_GT(RunFrames(r, 100), 0);
    ExpectRisingThenEndOnce(values, 2.0f, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completionsAtEnd, static_cast<int>(values.size()));  // raised after the end value

    const std::size_t n = values.size();
    // A finished routine may be stepped again without giving a further value or completion.
    r.Step();
    EXPECT_EQ(values.size(), n);
    EXPECT_EQ(completions, 1);
}

TEST_F(myTweenTest, ZeroToOneFormOnAComponentScheduler) {
    engine::Component& owner = scene.CreateObject("Tweener").AddComponent<engine::Component>();

    owner.StartRoutine(myTween::To(0.5f, record));  // its first step runs here
    // The frame limit keeps a tween that never ends from looping for good.
    for (int frame = 0; frame < 100 && scene.runningRoutineCount() > 0; ++frame) {
        Time::BeginFrame(0);
        scene.RunRoutines();
    }
    ExpectRisingThenEndOnce(values, 0.0f, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(myTweenTest, NoDurationGivesTheEndValueAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        values.clear();
        completions = 0;
        engine::Routine r = myTween::To(duration, 3.0f, 8.0f, record);
        // The tween ends within its first step, before any frame passes, and skips the start
        // value. A negative duration acts like zero.
        EXPECT_FALSE(r.Step());
        EXPECT_EQ(values, std::vector<float>{8.0f}) << duration;
        EXPECT_EQ(completions, 1) << duration;
    }
    values.clear();
    engine::Routine real = myTween::RealtimeTo(0, 3.0f, 8.0f, record);
    EXPECT_FALSE(real.Step());
    EXPECT_EQ(values, std::vector<float>{8.0f});
}

TEST_F(myTweenTest, GameTimeTweenFreezesWhileRealtimeTweenRunsOnAtTimeScaleZero) {
    Time::SetTimeScale(0);
    engine::Routine frozen = myTween::To(0.5f, 1.0f, 2.0f, record);
    // Scaled time stands still, so the tween is unfinished after 120 frames and reports nothing
    // but its start value.
    EXPECT_EQ(RunFrames(frozen, 120), -1);
    for (float v : values) EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(completions, 0);

    values.clear();
    engine::Routine real = myTween::RealtimeTo(0.5f, 1.0f, 2.0f, record);
    EXPECT_GT(RunFrames(real, 100), 0);
    ExpectRisingThenEndOnce(values, 1.0f, 2.0f);
    EXPECT_EQ(completions, 0);  // real-time tweens raise no completion
}

}  // namespace
