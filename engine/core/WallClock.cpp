/*
 * Answers the current moment and converts between moments and calendar fields by integer
 * arithmetic on days since 1970-01-01. A fixed moment wins over a start offset, which wins over
 * the plain system clock; the local offset has an override of its own. ToCivil and FromCivil take
 * the zone as an offset in seconds and undo each other to the millisecond, while
 * LocalOffsetSeconds and ParseLocal ask the C library about the process's zone.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {
namespace {
std::optional<WallClock::TimePoint> fixedNow;
std::optional<std::int64_t> fixedOffset;
std::optional<std::chrono::system_clock::duration> startOffset;

// Days from civil, after the well-known proleptic Gregorian algorithm.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March here, so January and February belong to the year before and a
    // leap day falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before a month: 0 for March, 31
    // for April, 61 for May. The -3 wraps as unsigned, and adding it to m wraps back into range.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. 719468 is the distance from 0000-03-01 to 1970-01-01,
    // which thus comes out as day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Taking the leap days out first lets a plain division by 365 give the year of the era, 0 to
    // 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
// Rounds down where / rounds towards zero: -1 ms falls on day -1, which leaves ToCivil a remainder
// of 86399999 instead of a negative time of day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
    if (fixedNow) return *fixedNow;
    const TimePoint now = std::chrono::system_clock::now();
    return startOffset ? now + *startOffset : now;
}

std::int64_t WallClock::LocalOffsetSeconds() {
    if (fixedOffset) return *fixedOffset;
    // Asked for the moment UtcNow gives, so a fixed or shifted clock gets the offset the zone has
    // then, summer time included.
    std::time_t t = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

CivilTime WallClock::ToCivil(TimePoint t, std::int64_t offsetSeconds) {
    // floor, not duration_cast: a moment just before 1970 lies in the previous millisecond, not the next.
    std::int64_t ms = std::chrono::floor<std::chrono::milliseconds>(t.time_since_epoch()).count() +
                      offsetSeconds * 1000;
    std::int64_t days = FloorDiv(ms, 86400000);
    std::int64_t rem = ms - days * 86400000;
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rem / 3600000);
    c.minute = static_cast<int>(rem / 60000 % 60);
    c.second = static_cast<int>(rem / 1000 % 60);
    c.millisecond = static_cast<int>(rem % 1000);
    c.dayOfYear = static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
    // The remainder lies in -6..6, so adding 11 (4 for Thursday plus 7) keeps the sum positive:
    // day 0 gives 4, day -1 gives 10 % 7 = 3, a Wednesday.
    c.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return c;
}

WallClock::TimePoint WallClock::FromCivil(const CivilTime& c, std::int64_t offsetSeconds) {
    // The fields dayOfYear and weekday are not read. An hour of 24 simply carries into the next
    // day.
    std::int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    std::int64_t ms = days * 86400000 + c.hour * 3600000LL + c.minute * 60000LL + c.second * 1000LL + c.millisecond -
                      offsetSeconds * 1000;
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(ms)));
}

void WallClock::SetFixed(std::optional<TimePoint> now) { fixedNow = now; }
void WallClock::Advance(std::chrono::milliseconds by) {
    // A running clock is left alone.
    if (fixedNow) *fixedNow += by;
}
void WallClock::SetLocalOffset(std::optional<std::int64_t> seconds) { fixedOffset = seconds; }

void WallClock::StartAt(std::optional<TimePoint> start) {
    if (start)
        startOffset = *start - std::chrono::system_clock::now();
    else
        startOffset.reset();
}

std::optional<WallClock::TimePoint> WallClock::ParseLocal(std::string_view text) {
    // Exactly YYYY-MM-DDTHH:MM:SS, digits where digits belong.
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // In the shape 'd' stands for any digit and the other characters for themselves.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto field = [&](std::size_t at, std::size_t length) {
        int v = 0;
        for (std::size_t i = at; i < at + length; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    std::tm wanted{};
    wanted.tm_year = field(0, 4) - 1900;
    wanted.tm_mon = field(5, 2) - 1;
    wanted.tm_mday = field(8, 2);
    wanted.tm_hour = field(11, 2);
    wanted.tm_min = field(14, 2);
    wanted.tm_sec = field(17, 2);
    // Leaves it to mktime to find out whether summer time applies.
    wanted.tm_isdst = -1;
    // mktime rewrites its argument, so the fields as read are kept for the comparison below.
    std::tm normalised = wanted;
    const std::time_t t = std::mktime(&normalised);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime quietly moves 30 February to March and a skipped hour on: such a text names no moment.
    std::tm back{};
    localtime_r(&t, &back);
    if (back.tm_year != wanted.tm_year || back.tm_mon != wanted.tm_mon || back.tm_mday != wanted.tm_mday ||
        back.tm_hour != wanted.tm_hour || back.tm_min != wanted.tm_min || back.tm_sec != wanted.tm_sec)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace engine
