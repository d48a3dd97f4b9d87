/*
 * Works out the leaderboard week from the server's clock and holds back the score push and list
 * pull until that week is known. A fresh week sends the queued requests at once; otherwise the
 * score is stored, the server time is requested and its reply does the sending. Callbacks must be
 * queued before the week is asked for, since a run sends just what it finds waiting. All state is
 * static and shared with the countdown to Monday.
 */
#include "game/services/DateManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/profile/RealTimeTracker.h"
#include "game/profile/Secrets.h"
#include "game/services/Constants.h"
#include "game/services/TopRunManager.h"
#include "game/services/UpdateMedals.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

/// Seconds from 1970 to the last second of 9999, the last moment a date can hold.
constexpr std::int64_t kLastServerSecond = 253'402'300'799;

void Notice(const std::string& text) {
    if (UISliderInController* slider = UISliderInController::Instance())
        slider->QueueSlideIn(UISliderInController::SlideIn(UISliderInController::SlideInType::TopRunTip, text));
}

/// Sends the waiting score push (with score) and list pull for the week, each once.
void RunQueue(int score, const std::string& week) {
    // The key's presence decides, so an entry with an empty callback still sends its request.
    // Erasing before the call keeps an entry that is added under the same key during the call.
    auto& queue = DateManager::serverTimeCallback;
    if (auto it = queue.find("PushScore"); it != queue.end()) {
        DateManager::Callback callback = std::move(it->second);
        queue.erase(it);
        TopRunManager::Instance().PushScore(score, "", week, "", std::move(callback));
    }
    if (auto it = queue.find("PullList"); it != queue.end()) {
        DateManager::Callback callback = std::move(it->second);
        queue.erase(it);
        TopRunManager::Instance().PullList(std::string(Constants::LeaderBoardsTag), 0, Constants::topIndex, "", week,
                                           "", std::move(callback));
    }
}

}  // namespace

void DateManager::AddServerTimeCallBack(const std::string& key, Callback callback) {
    serverTimeCallback[key] = std::move(callback);
}

// CalcWeekRankString sets deltaTime to the seconds until the server's midnight: a reply at 22:00
// gives 7200, so with time 100 the week goes stale once the real time passes 7300.
bool DateManager::CheckForNewCalc() { return time + deltaTime < RealTimeTracker::time(); }

int DateManager::PendingScore() {
    const int mask = Secrets::ScoreMask();
    // The score is stored XORed with the mask; the mask as default makes a missing entry read as
    // 0.
    return engine::KeyValueStore::Instance().GetInt("Score", mask) ^ mask;
}

void DateManager::SetRankWeekString(int score, bool forceGetServeTime) {
    if ((forceGetServeTime && serverTime < 1) || CheckForNewCalc()) {
        // A lower score (the 0 of a list request) must not wipe out a best score still waiting to go.
        if (score > PendingScore()) engine::KeyValueStore::Instance().SetInt("Score", score ^ Secrets::ScoreMask());
        // The listener reads the score from the store, not from this call, so storing has to come
        // first.
        TopRunManager::Instance().GetServerTime(GetServerTimeListener);
        return;
    }
    RunQueue(score, RankWeekString.value_or(std::string()));
}

void DateManager::GetServerTimeListener(const std::string& reply) {
    std::int64_t seconds = 0;
    const char* end = reply.data() + reply.size();
    const auto [at, error] = std::from_chars(reply.data(), end, seconds);
    // Leftover characters count as malformed: "12x" parses as 12 but stops before the end.
    // Returning before any assignment keeps the previous clock and week.
    if (reply.empty() || error != std::errc() || at != end || seconds < 0 || seconds > kLastServerSecond) {
        engine::Log::Warning("DateManager: the server time reply is no time (" + std::to_string(reply.size()) +
                             " characters); the leaderboard requests wait");
        Notice("Connect Error.");
        return;
    }
    serverTime = seconds;
    time = RealTimeTracker::time();
    RankWeekString = CalcWeekRankString(TranslateServeTicksToDateTime(serverTime));
    // Has to run before the store is reset below, or the score pushed would be 0.
    RunQueue(PendingScore(), *RankWeekString);
    engine::KeyValueStore::Instance().SetInt("Score", Secrets::ScoreMask());  // sent: nothing waits
    UpdateMedals::UpdateUserInfo();
}

DateTime DateManager::TranslateServeTicksToDateTime(std::int64_t seconds) {
    return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(seconds));
}

std::string DateManager::CalcWeekRankString(const DateTime& now) {
    deltaTime = static_cast<float>(static_cast<std::int64_t>(now.Date().AddDays(1) - now));
    const int year = now.Year();
    const DateTime lastDay(year, 12, 31);
    const int f = lastDay.DayOfWeek();
    // Whole days, the fraction dropped toward zero.
    const auto g = static_cast<std::int64_t>((lastDay.Ticks() - now.Ticks()) / DateTime::TicksPerDay);
    // 31 December 2019 is a Tuesday, so f is 2; on 30 December at 10:00 g is 0 and the result is
    // "202001". If 31 December is a Sunday, f is 0 and this branch is not taken.
    if (g < f) return std::to_string(year + 1) + "01";
    const int week = CalcWeekOfYear(now, false);
    return std::to_string(year) + (week < 10 ? "0" : "") + std::to_string(week);
}

int DateManager::CalcWeekOfYear(const DateTime& date, bool fremdness) {
    const int a = DateTime(date.Year(), 1, 1).DayOfWeek();
    // Adds the days of week 1 that lie in the old year, then divides by 7 rounding up. 1 January
    // 2019 is a Tuesday, shift 1: Sunday the 6th gives 7, week 1; Monday the 7th gives 8, week 2.
    const int n = date.DayOfYear() + (fremdness ? a : (a + 6) % 7);
    return n / 7 + (n % 7 != 0 ? 1 : 0);
}

double DateManager::CalcRemainTimeToWeekend(const DateTime& date, bool fremdness) {
    const int d = date.DayOfWeek();
    const int fromStart = fremdness ? d : (d + 6) % 7;
    // Wednesday 18:00 has fromStart 2, leaving 5 days less 18 hours, 367200 seconds. Monday 00:00
    // gives a full 7 days, not 0.
    return date.Date().AddDays(7 - fromStart) - date;
}

std::optional<double> DateManager::CalcRemainTimeToWeekend() {
    // Without the server's clock there is no week to count down (it would count to a week of 1970).
    if (serverTime < 1) return std::nullopt;
    const DateTime now =
        TranslateServeTicksToDateTime(serverTime).AddSeconds(static_cast<double>(RealTimeTracker::time() - time));
    span = CalcRemainTimeToWeekend(now, false);
    return span;
}

std::string DateManager::RemainTimeToString(double seconds) {
    if (seconds < 0) return "";
    const auto whole = static_cast<long long>(seconds);
    return std::to_string(whole / 3600) + ":" + std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60) +
           "LEFT";
}

std::string DateManager::TopRunRemainTimeToString() {
    const std::optional<double> left = CalcRemainTimeToWeekend();
    return left ? RemainTimeToString(*left) : std::string();
}

void DateManager::Reset() {
    serverTime = -1;
    time = -1;
    deltaTime = 0;
    RankWeekString.reset();
    serverTimeCallback.clear();
    span = 0;
}

}  // namespace game
