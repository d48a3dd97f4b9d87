/*
 * Drives the static game clock frame by frame and checks its counters. BeginFrame takes the
 * measured seconds, then either replaces them with the fixed step or uses them, capped for game
 * time. Game time also follows the time scale, while real time does not. Everything is static
 * state, so the fixture restores it before and after each test.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::Time;

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Reset keeps the step mode, so a test that switched to measured frames has to be undone
        // explicitly.
        Time::SetFixedStep(true);
    }
    void TearDown() override {
        Time::Reset();
        Time::SetFixedStep(true);
    }
};

TEST_F(TimeTest, FixedStepFramesLastTheStepWhateverWasMeasured) {
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    // The measured values add up to 300 s, yet 120 steps of 1/60 s must give 2 s.
    for (int i = 0; i < 120; ++i) Time::BeginFrame(i % 2 ? 5.0f : 0.0f);
    EXPECT_EQ(Time::frameCount(), 120);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(Time::time(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::preciseTime(), 2.0, 1e-6);

    Time::SetFixedStep(true, 0.1f);
    Time::BeginFrame(0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetFixedStep(true, 0);  // no step given: the last one stays
    EXPECT_FLOAT_EQ(Time::FixedStepSeconds(), 0.1f);
}

TEST_F(TimeTest, TheTimeScaleScalesGameTimeOnly) {
    struct Case {
        float scale, wantScale;
    };
    // A negative scale is clamped to 0, which stops game time instead of running it backwards.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{2, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(Time::timeScale(), c.wantScale);
        // The clock runs on from case to case, so each one measures from its own start: 60 frames
        // are 1 s of real time and, at scale 0.5, 0.5 s of game time.
        const float game = Time::time(), real = Time::realtimeSinceStartup();
        for (int i = 0; i < 60; ++i) Time::BeginFrame(0);
        EXPECT_NEAR(Time::time() - game, c.wantScale, 1e-4f);
        EXPECT_NEAR(Time::realtimeSinceStartup() - real, 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.wantScale / 60.0f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    }
}

TEST_F(TimeTest, MeasuredFramesCountALongStallAsAtMostTheMaximum) {
    Time::SetFixedStep(false);
    Time::BeginFrame(0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    Time::BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
    EXPECT_NEAR(Time::time(), 0.05f + Time::maximumDeltaTime, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.05f, 1e-5f) << "real time counts the whole stall";
    // A negative measurement counts as a frame of no length, so game time cannot go back.
    Time::BeginFrame(-1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(TimeTest, ResetGoesBackToTheStartKeepingTheStepMode) {
    Time::SetFixedStep(true, 0.25f);
    // Scale, step and frame are all moved off their starting values first, so the checks below can
    // tell what Reset restores from what it keeps.
    Time::SetTimeScale(3);
    Time::BeginFrame(0);
    Time::Reset();
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_TRUE(Time::FixedStep());
    EXPECT_FLOAT_EQ(Time::FixedStepSeconds(), 0.25f);
}

}  // namespace
