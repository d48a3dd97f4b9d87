#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/FileUtil.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/progression/RewardManager.h"
#include "game/progression/Upgrades.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/profile/PopulatedProfile.h"
#include "tests/support/TempDir.h"

namespace game::testing {

/// No services, no catalogues, no asset overrides and no profile hooks.
inline void ResetProfileState() {
    engine::Services::Reset();
    engine::Resources::ClearOverrides();
    Characters::characterData.clear();
    Characters::characterOrder.clear();
    CharacterThemes::characterCustomThemes.clear();
    Upgrades::upgrades.clear();
    DailyWord::REWARDS.clear();
    RewardManager::pending = {};
    AchievesManager::currentWeeklyTasks = nullptr;
    AchievesManager::weeklyTasksChanged = nullptr;
    Chest::rewardOfFirstOpen = nullptr;
    UIScreenController::hooks.runCompleted = nullptr;
    UIScreenController::hooks.saveProfileIfDirty = nullptr;
}

/// A fresh data folder, no services and empty catalogues for each test; the profile under test is made
/// by the test (`Load` reads the folder).
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        engine::Files::SetDataFolder(dir.Path());
        Reset();
    }
    ~ProfileTest() override {
        Reset();
        engine::Files::SetDataFolder({});
    }
    static void Reset() { ResetProfileState(); }

    std::string SavePath() const { return PlayerInfo::GetSavePath(); }
    /// Names of the files in the data folder that start with "playerdata".
    std::vector<std::string> SaveFiles() const { return engine::Files::ListByPrefix(dir.Path(), "playerdata"); }

    static std::string Payload(const PlayerInfo::KeyDictionary& keys, const PlayerInfo::PropTable& amounts = {},
                               const PlayerInfo::PropTable& tiers = {}) {
        return PayloadOf(keys, amounts, tiers);
    }

    tests::TempDir dir;
};

}  // namespace game::testing
