/*
 * Turns calendar fields into a count of 100-nanosecond ticks and back, and does clock arithmetic
 * and text parsing on top of that count. Fields pass ValidFields before DaysFromCivil and
 * FieldsToTicks work on them, and ToCivil leads back from ticks to year, month and day. The
 * parsers walk a trimmed text with Reader and end in Make, which answers none for an impossible
 * date where the constructors throw. Sums go through AddTicks, which stops at either end of the
 * range.
 */
#include "game/profile/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/WallClock.h"

namespace game {
namespace {

// Days between 1970-01-01 and 0001-01-01.
constexpr std::int64_t unixEpochDays = 719'162;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, because it indexes the table directly.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a date in years 1..9999.
std::int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t py = y - 1;
    // Counts the leap days of the finished years, then adds this year's own once February is past.
    // 1970-01-01 gives 1969 * 365 + 492 - 19 + 4 + 0 + 0 + 1 - 1 = 719162, which is
    // `unixEpochDays`.
    return py * 365 + py / 4 - py / 100 + py / 400 + before[m - 1] + (m > 2 && IsLeap(y) ? 1 : 0) + d - 1;
}

bool ValidFields(int y, int mo, int d, int h, int mi, int s, int ms) {
    // The month test has to stand before the call of DaysInMonth: && stops there for month 13, so
    // the table is not read past its end.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 && h < 24 &&
           mi >= 0 && mi < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

std::int64_t FieldsToTicks(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * DateTime::TicksPerDay + h * DateTime::TicksPerHour +
           mi * DateTime::TicksPerMinute + s * DateTime::TicksPerSecond;
}

// A span in ticks, held inside what any two valid dates can be apart (NaN counts as no span).
std::int64_t SpanTicks(double ticks) {
    const double limit = static_cast<double>(DateTime::MaxTicks);
    if (std::isnan(ticks)) return 0;
    // The clamp comes before the rounding because llround has no defined result for a value
    // outside its type. As a double the limit rounds to one tick above MaxTicks, which AddTicks
    // then cuts off.
    return std::llround(std::clamp(ticks, -limit, limit));
}

std::int64_t LocalOffsetTicks() { return engine::WallClock::LocalOffsetSeconds() * DateTime::TicksPerSecond; }

// A small cursor over the text being parsed.
class Reader {
public:
    // Trimming both ends here lets AtEnd mean that the whole text was used, without regard to
    // trailing blanks.
    explicit Reader(std::string_view text) : s_(text) {
        while (!s_.empty() && IsBlank(s_.front())) s_.remove_prefix(1);
        while (!s_.empty() && IsBlank(s_.back())) s_.remove_suffix(1);
    }
    bool AtEnd() const { return s_.empty(); }
    bool Peek(char c) const { return !s_.empty() && s_.front() == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        s_.remove_prefix(1);
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out, int* digitsRead = nullptr) {
        // Stops after `maxDigits` and leaves further digits in the text, so a year written 20245
        // leaves a 5 that the next step refuses. The outputs are set even when too few digits were
        // found. Callers ask for at most 7 digits, which an int holds.
        int n = 0, value = 0;
        while (n < maxDigits && !s_.empty() && s_.front() >= '0' && s_.front() <= '9') {
            value = value * 10 + (s_.front() - '0');
            s_.remove_prefix(1);
            ++n;
        }
        if (digitsRead) *digitsRead = n;
        out = value;
        return n >= minDigits;
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    std::string_view s_;
};

// "H:mm[:ss]" after the date, or nothing at all.
bool OptionalTime(Reader& r, int& h, int& mi, int& s) {
    // Zeroed before the early return, so a date without a time means midnight.
    h = mi = s = 0;
    if (r.AtEnd()) return true;
    if (!r.Take(' ')) return false;
    while (r.Take(' ')) {
    }
    if (!r.Number(1, 2, h) || !r.Take(':') || !r.Number(2, 2, mi)) return false;
    // The seconds may be missing, but a second colon commits to two digits: "9:05" passes, "9:05:"
    // and "9:5" do not.
    if (r.Take(':') && !r.Number(2, 2, s)) return false;
    return r.AtEnd();
}

std::optional<DateTime> Make(int y, int mo, int d, int h, int mi, int s, std::int64_t extraTicks = 0,
                             DateTimeKind kind = DateTimeKind::Unspecified) {
    // `extraTicks` is less than a second, so even 9999-12-31 23:59:59 with seven nines of fraction
    // lands exactly on MaxTicks and the constructor does not throw.
    if (!ValidFields(y, mo, d, h, mi, s, 0)) return std::nullopt;
    return DateTime(FieldsToTicks(y, mo, d, h, mi, s) + extraTicks, kind);
}

// "<a><sep><b><sep>yyyy[ time]" with a and b of one or two digits.
std::optional<DateTime> ParseThreePart(std::string_view text, char sep, bool dayFirst) {
    Reader r(text);
    int a, b, y, h, mi, s;
    if (!r.Number(1, 2, a) || !r.Take(sep) || !r.Number(1, 2, b) || !r.Take(sep) || !r.Number(4, 4, y))
        return std::nullopt;
    if (!OptionalTime(r, h, mi, s)) return std::nullopt;
    // "03/04/2024" becomes 3 April with `dayFirst` and 4 March without it.
    return dayFirst ? Make(y, b, a, h, mi, s) : Make(y, a, b, h, mi, s);
}

// "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss[.f...][Z]".
std::optional<DateTime> ParseIso(std::string_view text) {
    Reader r(text);
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!r.Number(4, 4, y) || !r.Take('-') || !r.Number(2, 2, mo) || !r.Take('-') || !r.Number(2, 2, d))
        return std::nullopt;
    if (r.AtEnd()) return Make(y, mo, d, 0, 0, 0);
    if (!r.Take('T') && !r.Take(' ')) return std::nullopt;
    if (!r.Number(2, 2, h) || !r.Take(':') || !r.Number(2, 2, mi) || !r.Take(':') || !r.Number(2, 2, s))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (r.Take('.')) {
        int digits = 0, value = 0;
        if (!r.Number(1, 7, value, &digits)) return std::nullopt;
        fraction = value;
        // Scales the fraction to seven digits, which are ticks: ".5" reads as 5 with one digit, is
        // multiplied by ten six times and gives 5,000,000 ticks, half a second.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    const DateTimeKind kind = r.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (!r.AtEnd()) return std::nullopt;
    return Make(y, mo, d, h, mi, s, fraction, kind);
}

}  // namespace

const DateTime DateTime::MinValue{};
const DateTime DateTime::MaxValue{DateTime::MaxTicks};

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // Keeps `ticks_` within 0 to MaxTicks; the limit tests in AddTicks and the remainders in the
    // time-of-day getters rely on this.
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Has to come before FieldsToTicks, which looks up the month in a table unchecked.
    if (!ValidFields(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range("DateTime fields name no valid date");
    ticks_ = FieldsToTicks(year, month, day, hour, minute, second) + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // floor goes to the earlier tick for times before 1970 as well, where a plain cast would round
    // towards zero.
    const auto sinceUnix = std::chrono::floor<Ticks>(engine::WallClock::UtcNow().time_since_epoch()).count();
    return DateTime(unixEpochDays * TicksPerDay + sinceUnix, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    DateTime utc = UtcNow();
    // AddTicks keeps the kind of its source, here Utc, so the shifted ticks are wrapped again as
    // Local.
    return DateTime(utc.AddTicks(LocalOffsetTicks()).ticks_, DateTimeKind::Local);
}

DateTime::Civil DateTime::ToCivil() const {
    // Walk 400-, 100-, 4- and 1-year cycles down from the day number.
    std::int64_t n = ticks_ / TicksPerDay;
    const std::int64_t y400 = n / 146'097;
    n -= y400 * 146'097;
    std::int64_t y100 = n / 36'524;
    if (y100 == 4) y100 = 3;  // last day of a 400-year cycle
    n -= y100 * 36'524;
    const std::int64_t y4 = n / 1'461;
    n -= y4 * 1'461;
    std::int64_t y1 = n / 365;
    // For 2024-12-31 the day number 739250 leaves 1460 after five 400-year and five 4-year cycles.
    // 1460 / 365 is 4, which would name 2025; held at 3 it leaves day 365 of 2024.
    if (y1 == 4) y1 = 3;  // last day of a leap year
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int dayInYear = static_cast<int>(n);
    // The loop takes off whole months, and the post-increment passes the month being left to
    // DaysInMonth. Day 59 of a leap year less 31 is 28, which is below 29, so the result is 29
    // February.
    c.month = 1;
    while (dayInYear >= DaysInMonth(c.year, c.month)) dayInYear -= DaysInMonth(c.year, c.month++);
    c.day = dayInYear + 1;
    return c;
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
int DateTime::DayOfYear() const {
    const Civil c = ToCivil();
    return static_cast<int>(ticks_ / TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }  // day 0 was a Monday

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both limits are compared by subtracting from known values, not by forming the sum first, so
    // a huge span cannot overflow.
    if (ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
    if (ticks < -ticks_) return DateTime(0, kind_);
    return DateTime(ticks_ + ticks, kind_);
}
// The span is rounded on its own before it is added, so adding keeps whole-tick precision.
DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(SpanTicks(ms * TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double s) const { return AddTicks(SpanTicks(s * TicksPerSecond)); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(SpanTicks(m * TicksPerMinute)); }
DateTime DateTime::AddHours(double h) const { return AddTicks(SpanTicks(h * TicksPerHour)); }
DateTime DateTime::AddDays(double d) const { return AddTicks(SpanTicks(d * TicksPerDay)); }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(AddTicks(-LocalOffsetTicks()).ticks_, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(AddTicks(LocalOffsetTicks()).ticks_, DateTimeKind::Local);
}

std::string DateTime::ToInvariantString() const {
    const Civil c = ToCivil();
    char buf[32];
    // The text is 19 characters long for years 1 to 9999, so it fits the buffer with its end mark.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::TryParseInvariant(std::string_view text) {
    // The two attempts cannot both match, since one needs slashes and the other dashes after the
    // year.
    if (auto d = ParseThreePart(text, '/', false)) return d;
    return ParseIso(text);
}

std::optional<DateTime> DateTime::TryParseRegional(std::string_view text) {
    if (auto d = ParseThreePart(text, '/', true)) return d;
    return ParseThreePart(text, '.', true);
}

}  // namespace game
