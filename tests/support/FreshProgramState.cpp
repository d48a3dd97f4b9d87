// Every test starts with what a fresh program starts with (the shared random generator's seed, the mask
// drawn once per program, the physics layers' built-in names, the master volume, no profile hooks and no achievements),
// so a test draws the same numbers and hears the same sound whether it runs alone, after others or in shuffled order.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "game/profile/Globals.h"
#include "game/profile/Utils.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/ui/UIScreenController.h"

namespace tests {
namespace {

class FreshProgramStateEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Random::InitState(engine::Random::kProgramSeed);
        game::Utils::randomNumber = -1;
        engine::LayerMask::ResetNames();
        // The boot turns the master volume down until the sound setting is read; a test that boots leaves it so.
        engine::AudioListener::volume = 1.0f;
        // The prize rolls are seeded from the clock in the game; a test rolls the same prizes every time.
        game::Chest::SeedDice(engine::Random::kProgramSeed);
        game::Globals::drawSeed.reset();
        // The profile's hooks into the rewards, the weekly tasks, the boxes and the screens are wired by the
        // boot (or a test that wires them as it does); a test after it would reach a profile of its own
        // through them, and a box would pay a first-open prize instead of rolling its table.
        game::RewardManager::pending = {};
        game::AchievesManager::currentWeeklyTasks = nullptr;
        game::AchievesManager::weeklyTasksChanged = nullptr;
        game::Chest::rewardOfFirstOpen = nullptr;
        game::UIScreenController::hooks.runCompleted = nullptr;
        game::UIScreenController::hooks.saveProfileIfDirty = nullptr;
        // No achievements are loaded before a boot: those a test before loaded would go on counting.
        game::Achievements::achievementArray.clear();
        game::Achievements::achievementIds.clear();
        game::Achievements::weeklyTasks.clear();
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramStateEachTest);
    return true;
}();

}  // namespace
}  // namespace tests
