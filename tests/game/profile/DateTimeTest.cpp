/*
 * Checks a date type that counts ticks of 100 ns from the start of year 1 and carries a kind: UTC,
 * local or unspecified. The tests cover the calendar fields, arithmetic that stops at both ends of
 * the range, zone conversion, and writing and parsing text. Dates built from fields serve as the
 * expected values, so the round trip of fields to ticks and back underlies the other tests. The
 * tests of the current time replace the process-wide wall clock, which the fixture restores.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "game/profile/DateTime.h"

using game::DateTime;
using game::DateTimeKind;

namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // The fixed time and offset are static state, so they are lifted after each test, even one
    // that an ASSERT has ended early.
    void TearDown() override {
        engine::WallClock::SetFixed(std::nullopt);
        engine::WallClock::SetLocalOffset(std::nullopt);
    }
};

TEST_F(DateTimeTest, CivilFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, ms, dayOfYear, dayOfWeek;
    };
    // The rows sit on calendar edges. 1 March 1900 is day 60 because 1900 had no leap day, while
    // in 2000 day 60 is 29 February. Weekdays count from Sunday as 0, as in the 2100 row, to
    // Saturday as 6.
    for (const Case& c : {
             Case{1, 1, 1, 0, 0, 0, 0, 1, 1},
             Case{1970, 1, 1, 0, 0, 0, 0, 1, 4},
             Case{2000, 2, 29, 12, 30, 45, 250, 60, 2},
             Case{1900, 3, 1, 23, 59, 59, 999, 60, 4},
             Case{2024, 12, 31, 6, 7, 8, 9, 366, 2},
             Case{2026, 12, 26, 14, 5, 9, 0, 360, 6},
             Case{2100, 2, 28, 1, 0, 0, 0, 59, 0},
             Case{9999, 12, 31, 23, 59, 59, 999, 365, 5},
         }) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
    }
    // 719,162 days lie between 1 January of year 1 and this date, at 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The last tick of year 9999: one more would begin year 10000.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MinValue, DateTime(1, 1, 1));
}

TEST_F(DateTimeTest, EveryDayRoundTripsThroughItsDayNumber) {
    // Walks day by day across leap years and century rules; any slip in the calendar shows up here.
    DateTime t(1895, 12, 25, 10, 20, 30);
    // The bound works out at 21,914 days, about sixty years, and the walk passes 1900, a century
    // year without a leap day. Because t is advanced from its own last value, an error in AddDays
    // would carry on into later steps.
    for (int i = 0; i < 3 * 146'097 / 20; ++i, t = t.AddDays(1)) {
        const DateTime back(t.Year(), t.Month(), t.Day(), 10, 20, 30);
        ASSERT_EQ(back, t) << t.ToInvariantString();
    }
}

TEST_F(DateTimeTest, FieldsThatNameNoDateThrow) {
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // A single number is taken as a tick count, and none exists before 0.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // The same day and month as the first case, accepted because 2024 is a leap year.
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
    // Thirty seconds before the year ends, so adding 45 s has to carry through every field up to
    // the year.
    const DateTime t(2026, 12, 31, 23, 59, 30);
    EXPECT_EQ(t.AddSeconds(45), DateTime(2027, 1, 1, 0, 0, 15));
    EXPECT_EQ(t.AddDays(-365), DateTime(2025, 12, 31, 23, 59, 30));
    EXPECT_EQ(t.AddTicks(5).Ticks() - t.Ticks(), 5);
    // One tick is 0.0000001 s. The count for 2026 is about 6.4e17, where neighbouring doubles lie
    // 128 apart, so a sum formed in double would lose this tick.
    EXPECT_EQ(t.AddSeconds(0.0000001).Ticks() - t.Ticks(), 1);  // whole-tick precision far from year 1
    // Subtracting two dates gives seconds as a double, negative when the right side is later.
    EXPECT_DOUBLE_EQ(t.AddHours(2) - t, 7200.0);
    EXPECT_DOUBLE_EQ(t - t.AddMinutes(1.5), -90.0);
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_EQ(t.AddSeconds(1).Kind(), DateTimeKind::Unspecified);

    // Past either end it stops there instead of wrapping.
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    // This many days does not fit a 64-bit tick count, so the limit has to apply before any
    // conversion to an integer.
    EXPECT_EQ(t.AddDays(1e300), DateTime::MaxValue);
    EXPECT_EQ(t.AddTicks(INT64_MIN), DateTime::MinValue);
}

TEST_F(DateTimeTest, NowAndZoneConversionsFollowTheWallClock) {
    // 22:30 UTC with an offset of two hours puts local time past midnight, so the conversion must
    // change the day as well as the hour.
    engine::WallClock::SetFixed(engine::WallClock::FromCivil({2026, 3, 1, 22, 30, 0, 123}, 0));
    engine::WallClock::SetLocalOffset(2 * 3600);

    const DateTime utc = DateTime::UtcNow();
    // The expected date has an unspecified kind, yet the two compare equal: equality looks at the
    // ticks alone, which is why Kind() is checked separately.
    EXPECT_EQ(utc, DateTime(2026, 3, 1, 22, 30, 0, 123));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    const DateTime local = DateTime::Now();
    EXPECT_EQ(local, DateTime(2026, 3, 2, 0, 30, 0, 123));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);

    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime(), local);
    // A value already of the wanted kind comes back unchanged; applying the offset again would
    // shift it by two hours.
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2026, 1, 1, 10, 0, 0));  // taken as local
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToLocalTime(), DateTime(2026, 1, 1, 14, 0, 0));      // taken as UTC
}

TEST_F(DateTimeTest, InvariantTextRoundTripsToTheSecond) {
    EXPECT_EQ(DateTime(2026, 12, 26, 14, 5, 9, 999).ToInvariantString(), "12/26/2026 14:05:09");
    EXPECT_EQ(DateTime(1, 1, 1).ToInvariantString(), "01/01/0001 00:00:00");
    // A spread of moments, a prime number of seconds apart, across the whole range.
    for (DateTime t = DateTime::MinValue; t < DateTime(9999, 12, 1); t = t.AddSeconds(86'400.0 * 365 * 7 + 7'919.123)) {
        const std::string text = t.ToInvariantString();
        const auto back = DateTime::TryParseInvariant(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The step has a fractional part, so most samples fall between whole seconds. The text
        // holds no fraction, so the expected value drops the ticks beyond the last full second.
        EXPECT_EQ(back->Ticks(), t.Ticks() - t.Ticks() % DateTime::TicksPerSecond) << text;
        EXPECT_EQ(back->ToInvariantString(), text);
    }
}

TEST_F(DateTimeTest, ParsesTheAcceptedFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool invariant;  // else regional
        // An empty optional means that the text must be rejected.
        std::optional<DateTime> want;
    };
    const auto utc = DateTimeKind::Utc;
    // Slashed dates read month first in the invariant form and day first in the regional one, so
    // 12/26/2026 passes only as invariant. The slashed form may leave out the seconds or the whole
    // time; the dashed form with a time needs its seconds. A fraction may have up to seven digits,
    // one per decimal place of a tick: .1234567 is 1,234,567 ticks and an eighth digit is refused.
    // A final Z sets the UTC kind and is accepted only after a time.
    for (const Case& c : {
             Case{"12/26/2026 14:05:09", true, DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"  1/2/2026 3:04:05 ", true, DateTime(2026, 1, 2, 3, 4, 5)},
             Case{"01/02/2026 03:04", true, DateTime(2026, 1, 2, 3, 4, 0)},
             Case{"12/26/2026", true, DateTime(2026, 12, 26)},
             Case{"2026-12-26", true, DateTime(2026, 12, 26)},
             Case{"2026-12-26T14:05:09", true, DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"2026-12-26 14:05:09", true, DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"2026-12-26T14:05:09.25", true, DateTime(2026, 12, 26, 14, 5, 9, 250)},
             Case{"2026-12-26T14:05:09.1234567Z", true, DateTime(2026, 12, 26, 14, 5, 9, utc).AddTicks(1'234'567)},
             Case{"2026-12-26T14:05:09Z", true, DateTime(2026, 12, 26, 14, 5, 9, utc)},
             Case{"26/12/2026 14:05:09", true, std::nullopt},
             Case{"02/29/2026 00:00:00", true, std::nullopt},
             Case{"12/26/2026 24:00:00", true, std::nullopt},
             Case{"12/26/2026 14:60:00", true, std::nullopt},
             Case{"12/26/26", true, std::nullopt},
             Case{"12/26/2026T14:05:09", true, std::nullopt},
             Case{"2026-12-26T14:05", true, std::nullopt},
             Case{"2026-12-26T14:05:09.12345678", true, std::nullopt},
             Case{"2026-12-26Z", true, std::nullopt},
             Case{"", true, std::nullopt},
             Case{"26/12/2026 14:05:09", false, DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"26.12.2026 14:05:09", false, DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"26.12.2026", false, DateTime(2026, 12, 26)},
             Case{"12/26/2026 14:05:09", false, std::nullopt},
             Case{"26-12-2026 14:05:09", false, std::nullopt},
         }) {
        const auto got = c.invariant ? DateTime::TryParseInvariant(c.text) : DateTime::TryParseRegional(c.text);
        // Stops the test on a mismatch, so want holds a value whenever got does and can be
        // dereferenced below.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->Ticks(), c.want->Ticks()) << c.text;
            EXPECT_EQ(got->Kind(), c.want->Kind()) << c.text;
        }
    }
}

}  // namespace
