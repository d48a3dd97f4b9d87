#include "game/ui/ProfileTestHooks.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"
#include "game/track/Track.h"

namespace game {
namespace {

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
    } else if (operation.starts_with("DebugDailyWord:")) {
        p.InitDailyWord(operation.substr(15), 24 * 3600);
    } else if (operation.starts_with("DebugDailyLetter:") && operation.size() > 17) {
        p.PickedupLetter(static_cast<unsigned char>(operation[17]));
    } else if (Number(operation, "DebugRunGems:", n)) {
        GameStats::Instance().SetGems(n);
    } else {
        return false;
    }
    engine::Log::Info("Test hook: " + std::string(operation));
    return true;
}

}  // namespace game
