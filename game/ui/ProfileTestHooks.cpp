/*
 * Turns a script's text message into a change of the saved profile, the current run or the menus.
 * One if-chain compares the message with a fixed name or a prefix whose tail is the value, and the
 * matching branch calls the singleton that owns the data. A handled message is logged and answered
 * with true. An unknown name, or a character or reward that does not parse, returns false before
 * the log line.
 */
#include "game/ui/ProfileTestHooks.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/EnumNames.h"
#include "game/progression/RewardManager.h"
#include "game/run/GameStats.h"
#include "game/ui/UIScreenController.h"
#include "game/track/Track.h"

namespace game {
namespace {

// Leaves `out` alone unless the prefix matches, so the whole else-if chain can share one variable.
// The tail is copied into a string because atoi needs a terminated one: "DebugKeys:25" gives 25,
// while an empty or non-numeric tail gives 0.
bool Number(std::string_view operation, std::string_view prefix, int& out) {
    if (!operation.starts_with(prefix)) return false;
    out = std::atoi(std::string(operation.substr(prefix.size())).c_str());
    return true;
}

}  // namespace

bool ProfileTestHooks::OnMessageWith(std::string_view operation, const engine::MessageArg&) {
    PlayerInfo& p = PlayerInfo::Instance();
    int n = 0;
    if (operation == "DebugTutorialDone") {
        p.SetTutorialCompleted(true);
        if (Track* track = Track::Instance()) track->tutorial = false;
    } else if (Number(operation, "DebugKeys:", n)) {
        p.SetAmountOfKeys(n);
    } else if (Number(operation, "DebugCoins:", n)) {
        p.SetAmountOfCoins(n);
    } else if (Number(operation, "DebugTaskSetsDone:", n)) {
        p.SetTaskCompletedSum(n);
    } else if (Number(operation, "DebugRunGems:", n)) {
        GameStats::Instance().SetGems(n);
    } else if (operation.starts_with("DebugUnlockCharacter:")) {
        // The character shop's unlock: "DebugUnlockCharacter:tricky" or "DebugUnlockCharacter:tricky:1".
        const std::string spec(operation.substr(std::string_view("DebugUnlockCharacter:").size()));
        // For "tricky:1" the colon is at 6, so the type is "tricky" and the number 1. Without a
        // colon, find gives npos, substr takes the whole text and the number is 0.
        const std::size_t colon = spec.find(':');
        const auto type = ParseEnum<Characters::CharacterType>(spec.substr(0, colon));
        if (!type) return false;
        if (UIScreenController* ui = UIScreenController::Instance())
            ui->ShowUnlockAnimationForCharacter(*type, colon == std::string::npos ? 0 : std::atoi(spec.substr(colon + 1).c_str()));
    } else if (operation.starts_with("DebugReward:")) {
        // A mystery box queued as its pickup queues it: "DebugReward:Chest", "DebugReward:SuperChest".
        const auto origin = ParseEnum<CelebrationRewardOrigin>(operation.substr(std::string_view("DebugReward:").size()));
        if (!origin) return false;
        RewardManager::AddRewardToUnlock(*origin);
    } else {
        return false;
    }
    engine::Log::Info("Test hook: " + std::string(operation));
    return true;
}

}  // namespace game
