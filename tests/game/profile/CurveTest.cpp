/*
 * Checks a curve of 3D vectors that keeps one set of keys per axis and tracks the time range they
 * span.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/profile/Curve.h"

using engine::Vec3;
using game::Curve;

namespace {

TEST(CurveTest, KeysWidenTheRangeAndEachAxisIsEvaluated) {
    Curve c;
    // The empty range is inverted, so the first key replaces both bounds.
    EXPECT_TRUE(std::isinf(c.min) && c.min > 0);
    EXPECT_TRUE(std::isinf(c.max) && c.max < 0);
    c.AddKey(2, Vec3(0, 10, -4));
    c.AddKey(0, Vec3(2, 0, 4));
    EXPECT_EQ(c.min, 0);
    EXPECT_EQ(c.max, 2);

    const Vec3 mid = c.Evaluate(1);
    EXPECT_NEAR(mid.x, 1, 1e-5f);
    EXPECT_NEAR(mid.y, 5, 1e-5f);
    EXPECT_NEAR(mid.z, 0, 1e-5f);
    EXPECT_EQ(c.Evaluate(-3), Vec3(2, 0, 4));  // first value held before the keys
    EXPECT_EQ(c.Evaluate(30), Vec3(0, 10, -4));
}

TEST(CurveTest, TangentsAndMoveKeyApplyToEveryAxis) {
    Curve c;
    // Tangents equal to the slope between the keys make a straight line, giving x = 0.25 at 0.25;
    // flat tangents would give about 0.156.
    c.AddKey(0, Vec3(0), Vec3(1, 2, 0), Vec3(1, 2, 0));
    c.AddKey(1, Vec3(1, 2, 0), Vec3(1, 2, 0), Vec3(1, 2, 0));
    const Vec3 q = c.Evaluate(0.25f);
    EXPECT_NEAR(q.x, 0.25f, 1e-5f);
    EXPECT_NEAR(q.y, 0.5f, 1e-5f);

    c.MoveKey(1, 4, Vec3(8, 8, 8));
    EXPECT_EQ(c.Evaluate(4), Vec3(8, 8, 8));
    EXPECT_EQ(c.curveZ[1].time, 4);
}

}  // namespace
