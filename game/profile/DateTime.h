#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Which clock a `DateTime` is read on.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar moment: 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian) plus the kind
/// of clock. Years 1 to 9999. Comparison and subtraction look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    /// 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;
    /// Ticks outside 0..MaxTicks throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Calendar fields that name no real moment (month 13, 30 February, hour 24 ...) throw std::out_of_range;
    /// text from outside goes through the parsers, which never throw.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;

    /// Now on the wall clock, in UTC.
    static DateTime UtcNow();
    /// Now on the wall clock, in the local zone.
    static DateTime Now();

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// 0 = Sunday to 6 = Saturday.
    int DayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;

    /// The Add forms round to the nearest tick and stop at `MinValue`/`MaxValue` rather than fail.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// A local moment moved to UTC with the zone's current offset; an unspecified one is taken as local.
    DateTime ToUniversalTime() const;
    /// A UTC moment moved to the local zone with the zone's current offset; an unspecified one is taken
    /// as UTC.
    DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss" (24-hour clock, no fraction, no zone): the form dates are stored in.
    std::string ToInvariantString() const;
    /// Reads "MM/dd/yyyy HH:mm:ss" (also "MM/dd/yyyy HH:mm" and "MM/dd/yyyy"; one-digit month, day and hour
    /// allowed), "yyyy-MM-dd", and "yyyy-MM-ddTHH:mm:ss" with an optional fraction of up to 7 digits and an
    /// optional "Z" (which makes it UTC; a space may stand for the "T"). Blanks around the text are
    /// allowed. None when the text is no valid date in these forms.
    static std::optional<DateTime> TryParseInvariant(std::string_view text);
    /// Reads the day-first forms "dd/MM/yyyy HH:mm:ss" and "dd.MM.yyyy HH:mm:ss" (time optional, as above).
    /// The platform gives no regional settings, so these two, the commonest day-first forms, stand for
    /// the device's own format.
    static std::optional<DateTime> TryParseRegional(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
    /// Seconds from b to a.
    friend double operator-(const DateTime& a, const DateTime& b) {
        return static_cast<double>(a.ticks_ - b.ticks_) / static_cast<double>(TicksPerSecond);
    }

private:
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace game
