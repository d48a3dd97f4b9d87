/*
 * Checks the three update forms of SmoothDampVector3: damping per axis, damping the vector as a
 * whole, and a plain lerp. Each takes its step from Time, fixed here at 1/60 second, and Frames
 * begins a new time frame before every call of the given update.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "game/profile/SmoothDampVector3.h"

using engine::Time;
using engine::Vec3;
using game::SmoothDampVector3;

namespace {

class SmoothDampVector3Test : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedStep(true, 1.0f / 60.0f);
        Time::Reset();
    }
    void TearDown() override { Time::Reset(); }
    template <class F>
    static void Frames(int n, F update) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(0);
            update();
        }
    }
};

TEST_F(SmoothDampVector3Test, BothSmoothingFormsConverge) {
    SmoothDampVector3 perAxis(Vec3(0), 0.25f);
    SmoothDampVector3 whole(Vec3(0), 0.25f);
    EXPECT_EQ(whole.Velocity(), Vec3(0));
    perAxis.SetTarget(Vec3(3, -4, 12));
    whole.SetTarget(Vec3(3, -4, 12));
    // Both objects are updated within the same frame, so they get equal steps; 180 frames are 3
    // seconds, twelve smoothing times.
    Frames(180, [&] {
        perAxis.MathfSmoothDampUpdate();
        whole.Vector3SmoothDampUpdate();
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(perAxis.Value()[i], perAxis.Target()[i], 1e-2f) << i;
        EXPECT_NEAR(whole.Value()[i], whole.Target()[i], 1e-2f) << i;
    }
}

TEST_F(SmoothDampVector3Test, PerAxisFormSkipsOnlyTheComponentThatIsNotANumber) {
    SmoothDampVector3 s(Vec3(1, 1, 1), 0.2f);
    s.SetTarget(Vec3(5, std::numeric_limits<float>::quiet_NaN(), 5));
    // One second is five smoothing times, enough to bring x and z from 1 to beyond 4, while y must
    // keep exactly 1.
    Frames(60, [&] { s.MathfSmoothDampUpdate(); });
    EXPECT_GT(s.Value().x, 4.0f);
    EXPECT_EQ(s.Value().y, 1.0f);
    EXPECT_GT(s.Value().z, 4.0f);
}

TEST_F(SmoothDampVector3Test, LerpFormMovesByTheFrameFraction) {
    // The fraction is frame time over smoothing time, (1/60) / (2/60) = 0.5, so one frame goes
    // half way: x to 5 and z to -2.
    SmoothDampVector3 s(Vec3(0), 2.0f / 60.0f);
    s.SetTarget(Vec3(10, 0, -4));
    Frames(1, [&] { s.Vector3LerpUpdate(); });
    EXPECT_NEAR(s.Value().x, 5.0f, 1e-4f);
    EXPECT_NEAR(s.Value().z, -2.0f, 1e-4f);

    s.SetSmoothTime(0);  // no smoothing time: straight onto the target
    Frames(1, [&] { s.Vector3LerpUpdate(); });
    EXPECT_EQ(s.Value(), s.Target());
}

}  // namespace
