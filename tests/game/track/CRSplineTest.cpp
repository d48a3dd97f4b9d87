/*
 * Compares the spline's Interp with results known beforehand: the control points it must meet, a
 * straight line, and the Catmull-Rom cubic of one section written out by hand.
 */
#include "game/track/CRSpline.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace game {
namespace {

using engine::Vec3;

TEST(CRSplineTest, PassesThroughTheInnerControlPointsAndRunsFromTheSecondToTheNextToLast) {
    const CRSpline s({{-5, 0, -5}, {0, 0, 0}, {10, 0, 20}, {30, 5, 25}, {40, 0, 60}, {45, 0, 70}});
    // Six points give three sections, because the first and last only shape the ends; t = k / 3
    // therefore lands on pts[k + 1].
    const int sections = 3;
    for (int k = 0; k <= sections; ++k) {
        const Vec3 at = s.Interp(static_cast<float>(k) / sections);
        EXPECT_LT(glm::distance(at, s.pts[static_cast<std::size_t>(k) + 1]), 1e-4f) << k;
    }
}

TEST(CRSplineTest, EvenlySpacedPointsOnALineInterpolateLinearly) {
    const CRSpline s({{0, 0, -10}, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    // Two sections run from z = 0 to z = 20, so t = 0.25 must give z = 5.
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) EXPECT_NEAR(s.Interp(t).z, 20.0f * t, 1e-4f) << t;
}

TEST(CRSplineTest, MatchesTheCubicOfItsSection) {
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{2, 1, 0}, d{4, 0, 1};
    const CRSpline s({a, b, c, d});
    const float u = 0.3f;
    const Vec3 want = 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                              (-a + c) * u + 2.0f * b);
    EXPECT_LT(glm::distance(s.Interp(u), want), 1e-5f);
}

}  // namespace
}  // namespace game
