#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using engine::CivilTime;
using engine::WallClock;
using namespace std::chrono_literals;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::SetFixed(std::nullopt);
        WallClock::SetLocalOffset(std::nullopt);
    }
    static WallClock::TimePoint At(std::int64_t unixMs) {
        return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
            std::chrono::milliseconds(unixMs)));
    }
};

TEST_F(WallClockTest, CivilFieldsAndBack) {
    struct Case {
        std::int64_t unixMs, offsetSeconds;
        CivilTime want;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 1, 4}},
        {951782400000 + 45296789, 0, {2000, 2, 29, 12, 34, 56, 789, 60, 2}},
        {1735603200000 + 86399999, 0, {2024, 12, 31, 23, 59, 59, 999, 366, 2}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 365, 3}},
        {4107542400000, 0, {2100, 3, 1, 0, 0, 0, 0, 60, 1}},
        {-2208988800000, 0, {1900, 1, 1, 0, 0, 0, 0, 1, 1}},
        {2147472000000 + 11647000, 0, {2038, 1, 19, 3, 14, 7, 0, 19, 2}},
        // 2024-01-01 02:00 UTC, five hours west: the evening before, the last day of the year.
        {1703980800000 + 26 * 3600000LL, -5 * 3600, {2023, 12, 31, 21, 0, 0, 0, 365, 0}},
        {0, 14 * 3600, {1970, 1, 1, 14, 0, 0, 0, 1, 4}},
        {0, -3600, {1969, 12, 31, 23, 0, 0, 0, 365, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unixMs << " ms, offset " << c.offsetSeconds);
        const CivilTime got = WallClock::ToCivil(At(c.unixMs), c.offsetSeconds);
        EXPECT_EQ(got.year, c.want.year);
        EXPECT_EQ(got.month, c.want.month);
        EXPECT_EQ(got.day, c.want.day);
        EXPECT_EQ(got.hour, c.want.hour);
        EXPECT_EQ(got.minute, c.want.minute);
        EXPECT_EQ(got.second, c.want.second);
        EXPECT_EQ(got.millisecond, c.want.millisecond);
        EXPECT_EQ(got.dayOfYear, c.want.dayOfYear);
        EXPECT_EQ(got.weekday, c.want.weekday);
        EXPECT_EQ(WallClock::FromCivil(got, c.offsetSeconds), At(c.unixMs));
    }
    // A moment a nanosecond before 1970 lies in the last millisecond of 1969.
    const CivilTime justBefore = WallClock::ToCivil(WallClock::TimePoint(-1ns), 0);
    EXPECT_EQ(justBefore.year, 1969);
    EXPECT_EQ(justBefore.millisecond, 999);
}

TEST_F(WallClockTest, AFixedClockAndZone) {
    const auto t = At(1735603200000 + 23 * 3600000LL);  // 2024-12-31 23:00 UTC
    WallClock::SetFixed(t);
    WallClock::SetLocalOffset(2 * 3600);
    EXPECT_EQ(WallClock::UtcNow(), t);
    EXPECT_EQ(WallClock::UnixSeconds(), 1735603200 + 23 * 3600);
    EXPECT_EQ(WallClock::UtcCivil().day, 31);
    const CivilTime local = WallClock::LocalCivil();
    EXPECT_EQ(local.year, 2025);
    EXPECT_EQ(local.hour, 1);
    WallClock::Advance(1500ms);
    EXPECT_EQ(WallClock::UtcNow(), t + 1500ms);
    EXPECT_EQ(WallClock::UtcCivil().millisecond, 500);

    WallClock::SetFixed(std::nullopt);
    WallClock::SetLocalOffset(std::nullopt);
    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(WallClock::UtcNow(), before);
    WallClock::Advance(1h);  // moves only a fixed clock
    EXPECT_LT(WallClock::UtcNow(), before + 1min);
}

}  // namespace
