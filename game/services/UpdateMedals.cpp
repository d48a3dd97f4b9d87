/*
 * Settles the weekly medals in two steps: a request for the player's entry in the last settled
 * week, and the handling of its reply. Between the steps the state lives in the profile's identity
 * and in `hasOldUseInfo`. A ranked reply for a known identity awards the medal, moves the identity
 * to the current week and uploads it. For an unknown identity the server's copy is adopted instead
 * and the first step runs again.
 */
#include "game/services/UpdateMedals.h"

#include "engine/io/KeyValueStore.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/Constants.h"
#include "game/services/DateManager.h"
#include "game/services/TopRunManager.h"
#include "game/services/TopRunReply.h"

namespace game {

void UpdateMedals::UpdateUserInfo() {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    const std::string week = DateManager::RankWeekString.value_or(std::string());
    // The key must be tested before the next line stores it, so the first run on a device yields
    // false.
    hasOldUseInfo = week != Constants::StartWeekString && store.HasKey("FirstUpdateUserInfo");
    store.SetInt("FirstUpdateUserInfo", 1);
    TopRunData& identity = PlayerInfo::Instance().topRunData();
    if (week == identity.WeekString()) return;
    PlayerInfo::Instance().ResetWeeklyHighestScore(0);
    NotificationSystem::Instance().SetNewHighScore(false);
    // Asks for the week stored in the identity, not the current one: with 201930 stored and 201931
    // current, the list of 201930 is requested.
    TopRunManager::Instance().PullList(std::string(Constants::LeaderBoardsTag), 0, 1, "", identity.WeekString(), "",
                                       UpdateUserInfoListener);
}

void UpdateMedals::UpdateUserInfoListener(const std::string& reply) {
    if (reply.empty() || TopRunReply::IsStatusReply(reply)) return;
    const std::optional<JsonValue> list = QelmoJson::Deserialize(reply);
    if (!list || !list->IsArray() || list->AsArray().empty()) return;
    const JsonValue& own = list->AsArray().front();
    if (!own.IsObject() || own.AsObject().empty()) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    TopRunData& identity = profile.topRunData();
    if (own.Find("r") && hasOldUseInfo) {
        // A rank that is no count from 0 up settles no medal, but the week is still settled.
        const int rank = TopRunReply::Count(own.Find("r")).value_or(0);
        // Rank 3 gives gold, 4 silver and 11 bronze; 0 or 21 gives no medal.
        int* medal = rank >= 1 && rank <= 3 ? &identity.hasGoldMedal
                     : rank >= 4 && rank <= 10 ? &identity.hasSliverMedal
                     : rank >= 11 && rank <= 20 ? &identity.hasBronzeMedal
                                                : nullptr;
        if (medal) {
            // A medal of any colour also adds one step to each of the three achievements.
            ++*medal;
            for (AchieveType type : {AchieveType::goodplayer, AchieveType::master, AchieveType::prefessional})
                AchievesManager::Instance().DidAchivements(type, 1);
        }
        // Moving the week on makes `UpdateUserInfo` return early from now on, so the same week
        // awards no second medal. It must come before the upload, which sends this field.
        identity.weekstring = DateManager::RankWeekString.value_or(identity.weekstring);
        profile.TopRunDataHasChanged();
        TopRunManager::Instance().UpdateUserInfo(identity.ToUserInfo(), nullptr);
        return;
    }
    const JsonValue* info = own.Find("i");
    if (!info || hasOldUseInfo || !info->IsString()) return;
    // The entry holds the user info as JSON text inside JSON, hence a second parse.
    const std::optional<JsonValue> copy = QelmoJson::Deserialize(info->AsString());
    if (!copy || !copy->IsObject() || copy->AsObject().empty()) return;
    identity.PopulateFromJson(copy->AsObject());
    hasOldUseInfo = true;
    // Compares again using the adopted week: if that is already the current one, the call stops
    // without a request; otherwise the rank of the adopted week is asked for. The call also
    // recomputes `hasOldUseInfo`.
    UpdateUserInfo();
    profile.TopRunDataHasChanged();
}

bool UpdateMedals::HasUpdateMedals() {
    // An unknown current week is compared as an empty string.
    return DateManager::RankWeekString.value_or(std::string()) == PlayerInfo::Instance().topRunData().WeekString();
}

}  // namespace game
