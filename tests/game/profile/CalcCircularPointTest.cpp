/*
 * Checks the offsets of points spaced evenly on a circle around a chosen axis, with a table of
 * cases and one test of the default radius and axis.
 */
#include <gtest/gtest.h>

#include "game/profile/CalcCircularPoint.h"

using engine::Vec3;
using game::CalcCircularPoint;

namespace {

TEST(CalcCircularPointTest, CenterOffsetTable) {
    using Axis = CalcCircularPoint::Axis;
    struct Case {
        int count;
        Axis axis;
        float radius;
        int index;
        Vec3 want;
    };
    // The angle is 360 degrees times index / count. Around Z it turns from x towards y, around Y
    // from x towards z, and around X from y towards z. With count 6, index 1 is 60 degrees: cosine
    // 0.5 and sine 0.866. A count of 0 has no step angle and must yield a zero offset.
    for (const Case& c : {
             Case{4, Axis::Z, 2, 0, {2, 0, 0}},
             Case{4, Axis::Z, 2, 1, {0, 2, 0}},
             Case{4, Axis::Z, 2, 2, {-2, 0, 0}},
             Case{4, Axis::Z, 2, 3, {0, -2, 0}},
             Case{4, Axis::Y, 3, 1, {0, 0, 3}},
             Case{4, Axis::X, 3, 1, {0, 0, 3}},
             Case{4, Axis::X, 3, 0, {0, 3, 0}},
             Case{6, Axis::Y, 1, 1, {0.5f, 0, 0.8660254f}},
             Case{0, Axis::Z, 2, 0, {0, 0, 0}},
         }) {
        const Vec3 got = CalcCircularPoint(c.count, c.axis, c.radius).CalcCenterOffset(c.index);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-5f) << "count " << c.count << " axis " << static_cast<int>(c.axis)
                                                  << " index " << c.index << " component " << i;
    }
}

TEST(CalcCircularPointTest, DefaultsAreUnitRadiusAroundZ) {
    CalcCircularPoint p(4);
    EXPECT_EQ(p._radius, 1.0f);
    EXPECT_EQ(p._axis, CalcCircularPoint::Axis::Z);
    EXPECT_NEAR(p.CalcCenterOffset(1).y, 1.0f, 1e-6f);
}

}  // namespace
