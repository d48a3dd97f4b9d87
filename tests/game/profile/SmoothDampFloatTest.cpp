/*
 * Checks SmoothDampFloat, which eases a value towards its target like a damped spring, one Update
 * per frame. The fixture fixes the step at 1/60 second and Frames begins a new time frame before
 * each Update, so 60 frames cover one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/profile/SmoothDampFloat.h"

using engine::Time;
using game::SmoothDampFloat;

namespace {

class SmoothDampFloatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedStep(true, 1.0f / 60.0f);
        Time::Reset();
    }
    void TearDown() override {
        Time::Reset();
        // One test stops time with a scale of 0, which must not carry over into later tests.
        Time::SetTimeScale(1);
    }
    static void Frames(SmoothDampFloat& s, int n) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(0);
            s.Update();
        }
    }
};

TEST_F(SmoothDampFloatTest, OneStepMatchesTheSpringFormula) {
    // omega 2, x 0.2, decay 1 / 1.22108; worked by hand
    float velocity = 0;
    // The value comes to 1 - 1.2 / 1.22108, about 0.01726, and the velocity, which Step writes
    // back through its reference, to 0.4 / 1.22108, about 0.32758.
    const float out = SmoothDampFloat::Step(0, 1, velocity, 1.0f, 0.1f);
    EXPECT_NEAR(out, 0.017265f, 1e-5f);
    EXPECT_NEAR(velocity, 0.327578f, 1e-5f);
}

TEST_F(SmoothDampFloatTest, ConvergesWithoutOvershoot) {
    SmoothDampFloat s(0, 0.3f);
    EXPECT_EQ(s.Target(), 0);
    s.SetTarget(10);
    float last = s.Value();
    // 180 frames are 3 seconds, ten times the smoothing time of 0.3.
    for (int i = 0; i < 180; ++i) {
        Frames(s, 1);
        EXPECT_GE(s.Value(), last) << i;
        EXPECT_LE(s.Value(), 10.0f) << i;
        last = s.Value();
    }
    EXPECT_NEAR(s.Value(), 10.0f, 1e-2f);
}

TEST_F(SmoothDampFloatTest, NotANumberStepIsSkippedAndTheValueRecovers) {
    SmoothDampFloat s(4, 0.2f);
    s.SetTarget(std::numeric_limits<float>::quiet_NaN());
    Frames(s, 5);
    EXPECT_EQ(s.Value(), 4.0f);
    // The speed feeds the next step, so a NaN kept here would spoil the recovery tested below.
    EXPECT_FALSE(std::isnan(s.valueSpeed));

    s.SetTarget(0);
    Frames(s, 120);
    EXPECT_NEAR(s.Value(), 0.0f, 1e-2f);
}

TEST_F(SmoothDampFloatTest, PausedFramesAtTheTargetDoNotFreezeTheValue) {
    SmoothDampFloat s(5, 0.2f);
    Time::SetTimeScale(0);
    Frames(s, 3);  // delta time 0 while resting on the target
    EXPECT_EQ(s.Value(), 5.0f);
    EXPECT_FALSE(std::isnan(s.valueSpeed));

    Time::SetTimeScale(1);
    s.SetTarget(8);
    Frames(s, 120);
    EXPECT_NEAR(s.Value(), 8.0f, 1e-2f);
}

}  // namespace
