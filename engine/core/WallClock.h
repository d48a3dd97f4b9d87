#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Calendar fields of one moment in one time zone.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfYear = 1;  // 1..366
    int weekday = 4;    // 0 = Sunday
};

/// The wall clock. Tests fix it (and the local zone's offset) so date rules can be checked.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    /// Offset of local time from UTC now, in seconds (from the OS zone unless fixed).
    static std::int64_t LocalOffsetSeconds();
    static CivilTime UtcCivil() { return ToCivil(UtcNow(), 0); }
    static CivilTime LocalCivil() { return ToCivil(UtcNow(), LocalOffsetSeconds()); }
    /// Seconds since 1970-01-01 00:00 UTC.
    static std::int64_t UnixSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
    }

    static CivilTime ToCivil(TimePoint t, std::int64_t offsetSeconds);
    static TimePoint FromCivil(const CivilTime& c, std::int64_t offsetSeconds);

    /// Fixes "now" (none: back to the system clock).
    static void SetFixed(std::optional<TimePoint> now);
    /// Moves a fixed clock forward.
    static void Advance(std::chrono::milliseconds by);
    static void SetLocalOffset(std::optional<std::int64_t> seconds);

    /// Runs the clock from `start` on: real time keeps passing from there (none: the system clock again).
    /// A fixed "now" still wins over it.
    static void StartAt(std::optional<TimePoint> start);
    /// "YYYY-MM-DDTHH:MM:SS" read as a local time of the process's zone (TZ); none for any other text and
    /// for a moment the zone skips (a clock change) or the calendar lacks.
    static std::optional<TimePoint> ParseLocal(std::string_view text);
};

}  // namespace engine
