#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/profile/DateTime.h"

namespace game {

/// The leaderboard week: the server time it was computed from and the two requests (score push, list
/// pull) that wait for a fresh week identifier.
class DateManager {
public:
    using Callback = std::function<void(const std::string& reply)>;

    /// The server's clock in seconds since 1970 UTC, as last received; -1 before any.
    static inline std::int64_t serverTime = -1;
    /// Real time since start-up at which `serverTime` was received; -1 before any.
    static inline float time = -1;
    /// Seconds after `time` during which the server time counts as fresh.
    static inline float deltaTime = 0;
    /// The current week identifier; none before any server time.
    static inline std::optional<std::string> RankWeekString;
    /// The waiting requests by key ("PushScore", "PullList"); at most one callback per key.
    static inline std::map<std::string, Callback> serverTimeCallback;

    /// Stores the callback (may be none) under key, replacing an earlier one.
    static void AddServerTimeCallBack(const std::string& key, Callback callback);
    /// The server time is stale: `time` + `deltaTime` lies before the real time now.
    static bool CheckForNewCalc();
    /// With no server time yet (when forced) or a stale one: keeps score as the pending score when it is
    /// higher than the one waiting, and asks for the server time. Otherwise sends the waiting score push
    /// and list pull with the current week.
    static void SetRankWeekString(int score, bool forceGetServeTime);
    /// The pending score kept in the key-value store under "Score" (0 when there is none).
    static int PendingScore();
    /// The server time's reply (decimal seconds since 1970 UTC): sets the week, sends the waiting score
    /// push (the pending score, which then counts as sent) and list pull, and settles the medals. An empty
    /// or malformed reply, or a time before 1970 or after 9999, shows "Connect Error." and keeps the
    /// requests waiting.
    static void GetServerTimeListener(const std::string& reply);
    /// The last time left until the week's end, in seconds.
    static inline double span = 0;

    /// 1 January 1970 00:00:00 plus that many seconds.
    static DateTime TranslateServeTicksToDateTime(std::int64_t seconds);
    /// The week identifier YYYYWW of that moment of the server's calendar (weeks from Monday; the days
    /// from the Sunday before the week of 31 December already count as the next year's week 01). Also
    /// sets `deltaTime` to the seconds left until the next midnight.
    static std::string CalcWeekRankString(const DateTime& now);
    /// The week of the year: week 1 holds 1 January, weeks start on Monday (on Sunday with fremdness).
    static int CalcWeekOfYear(const DateTime& date, bool fremdness);
    /// Seconds from date to the next week start: Monday 00:00 (Sunday 00:00 with fremdness).
    static double CalcRemainTimeToWeekend(const DateTime& date, bool fremdness);
    /// The same from the server clock moved on by the real time since it was received; kept in `span`.
    /// None before any server time has arrived.
    static std::optional<double> CalcRemainTimeToWeekend();
    /// The time left in the leaderboard week as hours (days included), minutes and seconds, "95:3:7LEFT";
    /// empty before any server time and once it is negative.
    static std::string TopRunRemainTimeToString();
    /// Seconds in the form of `TopRunRemainTimeToString`; empty for a negative count.
    static std::string RemainTimeToString(double seconds);
    /// Back to the start of the application (tests).
    static void Reset();
};

}  // namespace game
