#pragma once
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/profile/DateTime.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/Achievements.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "game/run/Autopilot.h"
#include "game/screens/IngameScreen.h"
#include "game/run/CharacterState.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/ui/UIScreenController.h"
#include "tests/support/TempDir.h"

namespace game::testing {

/// A fresh game scene on the null devices with the fixed 1/60 s step.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile is made on first use: keep it in a folder of the test's own.
        engine::Files::SetDataFolder(dataDir.Path());
        // A physics world of the scene's own, as each start of the game makes: the process-wide default one
        // would hand out the slots an earlier scene freed in another order, and trigger calls would come in
        // another order.
        world = std::make_unique<engine::Physics>();
        engine::Physics::SetInstance(world.get());
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Services::Reset();
        // Today's login bonus counts as taken: its popup would cover the front screen of every run test.
        engine::KeyValueStore::Instance().SetInt("LastDailyDay", DateTime::Now().DayOfYear());
        // No mystery-box tables unless the test wires them, whatever a test before left loaded.
        RewardManager::pending = {};
        Chest::_prizeTables.clear();
        BuildGameScene();
        game = Game::Instance();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        scene.Clear();
        engine::Physics::SetInstance(nullptr);
        world.reset();
        // Templates a test registered (screens, popups) must not reach the next one; the pieces' come back
        // with the next scene.
        engine::Templates::Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::AdNetwork::Install(nullptr);
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        RewardManager::pending = {};
        Chest::_prizeTables.clear();
        // Achievements a scene's runs advanced must not count on in the next scene.
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
        Achievements::weeklyTasks.clear();
    }
    /// Mystery boxes taken on the road are rolled from the shipped tables and wait in the profile, as
    /// the boot wires them.
    void WireMysteryBoxes() {
        ASSERT_TRUE(Chest::LoadPrizeTables());
        RewardManager::pending.list = []() -> const std::vector<CelebrationReward>& {
            return PlayerInfo::Instance().pendingRewards();
        };
        RewardManager::pending.add = [](const CelebrationReward& r) { PlayerInfo::Instance().AddPendingReward(r); };
    }
    /// Frames until the runs together have covered `metres` (a new run puts the runner back at the start;
    /// flights and sprints leave the running state within one run, so the state cannot tell runs apart),
    /// calling `eachFrame` after every frame with whether a new run has just begun. False when it stalls.
    bool RunsOfAtLeast(float metres, const std::function<void(bool newRun)>& eachFrame) {
        const Character* runner = game->GetCharacter();
        const float goal = metres * game->distancePerMeter;
        const int frameLimit = static_cast<int>(goal / 300.0f * 60.0f) * 3;
        float done = 0, runZ = 0;
        for (int frame = 0; done + runZ < goal; ++frame) {
            if (frame >= frameLimit) {
                ADD_FAILURE() << "the run stalled at " << done + runZ;
                return false;
            }
            app.RunFrame();
            const bool newRun = runner->z + 100 < runZ;
            if (newRun) {
                done += runZ;
                runZ = 0;
            }
            eachFrame(newRun);
            runZ = std::max(runZ, runner->z);
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (clearTrack)
                if (Track* track = Track::Instance()) track->RemovePieceObstacles(std::numeric_limits<float>::max());
            app.RunFrame();
        }
    }
    /// Frames until the run intro has handed over to the running state (at most `limit`); answers how many.
    int FramesUntilRunning(int limit = 240) {
        int n = 0;
        while (n < limit && game->GetCharacterState() != static_cast<CharacterState*>(game->GetRunning())) {
            Frames(1);
            ++n;
        }
        return n;
    }

    /// Every frame starts with the obstacles of the laid track hidden (for tests about the road itself).
    bool clearTrack = false;
    tests::TempDir dataDir;
    std::unique_ptr<engine::Physics> world;
    engine::Scene scene;
    engine::Application app{scene};
    Game* game = nullptr;
};

/// A game scene whose front screen shows (loading counts as finished), driven by an input script the test
/// appends to, with the run core's hooks wired as the game wires them.
class FrontScreenRunTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        WireHooks();
        LoadScene::finished = true;
        auto script = engine::ScriptedInput::Parse("");
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
        runner = game->GetCharacter();
        track = Track::Instance();
    }
    void TearDown() override {
        LoadScene::finished = false;
        engine::WallClock::SetFixed(std::nullopt);
        GameSceneTest::TearDown();
    }
    engine::ScriptedInput& Script() { return *dynamic_cast<engine::ScriptedInput*>(engine::Input::source()); }
    /// Gives a command on the next frame.
    void Give(const std::string& command) {
        ASSERT_TRUE(Script().Append(std::to_string(Script().frame() + 1) + " " + command));
    }
    bool OnTheFrontScreen() const {
        UIScreenController* ui = UIScreenController::Instance();
        return ui && ui->GetTopScreenName() == "FrontUI" && !ui->isShowingPopup() && game->IsInTopMenu.Value();
    }
    /// Frames until `done` holds (at most `limit`); answers whether it did.
    template <class Done>
    bool Until(Done done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Running() const { return game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning()); }
    void StartFromTheFrontScreen() {
        ASSERT_TRUE(Until([&] { return OnTheFrontScreen(); }));
        Give(Autopilot::StartRunCommand());
        ASSERT_TRUE(Until([&] { return Running(); }));
    }
    /// The HUD's revive countdown holds the run for three seconds of the wall clock: wind it on.
    bool ThroughTheReviveCountdown() {
        engine::WallClock::SetFixed(engine::WallClock::UtcNow());
        if (!Until([&] { return IngameScreen::instance && IngameScreen::instance->isRevive(); }, 30)) return false;
        engine::WallClock::Advance(std::chrono::milliseconds(3100));
        return Until([&] { return Running() && !game->isPaused(); }, 10);
    }

    Character* runner = nullptr;
    Track* track = nullptr;
};

/// A run after the tutorial on a road without obstacles, with the shipped task and upgrade catalogues.
class CataloguedRunTest : public FrontScreenRunTest {
protected:
    void SetUp() override {
        // Before the scene: the task manager takes its sets once.
        TasksData::LoadFiles();
        Upgrades::LoadFile();
        FrontScreenRunTest::SetUp();
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        clearTrack = true;
    }
    void TearDown() override {
        FrontScreenRunTest::TearDown();
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        Upgrades::upgrades.clear();
    }
};

}  // namespace game::testing
