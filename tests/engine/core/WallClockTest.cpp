#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/support/ScopedEnv.h"

using engine::CivilTime;
using engine::WallClock;
using namespace std::chrono_literals;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::SetFixed(std::nullopt);
        WallClock::SetLocalOffset(std::nullopt);
        WallClock::StartAt(std::nullopt);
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

// A clock started at a local time reads that time in the zone of TZ and runs on in real time from there.
TEST_F(WallClockTest, AClockStartedAtALocalTimeOfTheZoneRunsOnFromThere) {
    std::optional<WallClock::TimePoint> start;
    {
        tests::ScopedEnv zone("TZ", "America/New_York");
        tzset();
        start = WallClock::ParseLocal("2027-01-04T10:00:00");
        ASSERT_TRUE(start);
        EXPECT_EQ(*start, At(1799074800000LL));  // 15:00 UTC: New York is 5 h behind in winter
        WallClock::StartAt(start);
        const CivilTime local = WallClock::LocalCivil();
        EXPECT_EQ(local.day, 4);
        EXPECT_EQ(local.hour, 10);
        EXPECT_EQ(local.weekday, 1) << "a Monday";
        // In summer the zone is 4 h behind: the same local hour is another UTC moment.
        EXPECT_EQ(*WallClock::ParseLocal("2027-07-05T10:00:00"), At(1814796000000LL));
        // Text that names no moment of the zone: a skipped hour, a day the calendar lacks, other shapes.
        for (const char* bad : {"2027-03-14T02:30:00", "2027-02-30T10:00:00", "2027-01-04 10:00:00", "2027-1-04T10:00:00",
                                "2027-01-04T10:00", "2027-01-04T10:00:00Z", "", "2027-13-01T00:00:00", "x027-01-04T10:00:00"})
            EXPECT_FALSE(WallClock::ParseLocal(bad)) << bad;
    }
    tzset();
    const auto later = WallClock::UtcNow();
    EXPECT_GE(later, *start);
    EXPECT_LT(later, *start + 1min);
    // A fixed clock still wins; none puts the system clock back.
    WallClock::SetFixed(At(0));
    EXPECT_EQ(WallClock::UtcNow(), At(0));
    WallClock::SetFixed(std::nullopt);
    WallClock::StartAt(std::nullopt);
    EXPECT_LT(WallClock::UtcNow() - std::chrono::system_clock::now(), 1min);
}

}  // namespace
