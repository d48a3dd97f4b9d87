#include "game/services/DateManager.h"

#include "engine/io/KeyValueStore.h"
#include "game/profile/RealTimeTracker.h"
#include "game/profile/Secrets.h"
#include "game/services/Constants.h"
#include "game/services/TopRunManager.h"

namespace game {

void DateManager::AddServerTimeCallBack(const std::string& key, Callback callback) {
    serverTimeCallback[key] = std::move(callback);
}

bool DateManager::CheckForNewCalc() { return time + deltaTime < RealTimeTracker::time(); }

int DateManager::PendingScore() {
    const int mask = Secrets::ScoreMask();
    return engine::KeyValueStore::Instance().GetInt("Score", mask) ^ mask;
}

void DateManager::SetRankWeekString(int score, bool forceGetServeTime) {
    if ((forceGetServeTime && serverTime < 1) || CheckForNewCalc()) {
        engine::KeyValueStore::Instance().SetInt("Score", score ^ Secrets::ScoreMask());
        // The reply would set the server time and run the waiting requests; no server answers here.
        TopRunManager::Instance().GetServerTime(nullptr);
        return;
    }
    const std::string week = RankWeekString.value_or(std::string());
    if (auto it = serverTimeCallback.find("PushScore"); it != serverTimeCallback.end()) {
        Callback callback = std::move(it->second);
        serverTimeCallback.erase(it);
        TopRunManager::Instance().PushScore(score, "", week, "", std::move(callback));
    }
    if (auto it = serverTimeCallback.find("PullList"); it != serverTimeCallback.end()) {
        Callback callback = std::move(it->second);
        serverTimeCallback.erase(it);
        TopRunManager::Instance().PullList(std::string(Constants::LeaderBoardsTag), 0, Constants::topIndex, "", week,
                                           "", std::move(callback));
    }
}

DateTime DateManager::TranslateServeTicksToDateTime(std::int64_t seconds) {
    return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(seconds));
}

double DateManager::CalcRemainTimeToWeekend(const DateTime& date, bool fremdness) {
    const int d = date.DayOfWeek();
    const int fromStart = fremdness ? d : (d + 6) % 7;
    return date.Date().AddDays(7 - fromStart) - date;
}

double DateManager::CalcRemainTimeToWeekend() {
    // No leaderboard server answers here: without its time the countdown would run from 1970 and show
    // nothing after four days, so the device's own clock stands in for it.
    const DateTime now =
        serverTime < 1 ? DateTime::Now()
                       : TranslateServeTicksToDateTime(serverTime)
                             .AddSeconds(static_cast<double>(RealTimeTracker::time() - time));
    span = CalcRemainTimeToWeekend(now, false);
    return span;
}

std::string DateManager::TopRunRemainTimeToString() {
    const double left = CalcRemainTimeToWeekend();
    if (left < 0) return "";
    const auto whole = static_cast<long long>(left);
    return std::to_string(whole / 3600) + ":" + std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60) +
           "LEFT";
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
