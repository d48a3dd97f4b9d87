#pragma once
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/Application.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/profile/SceneSetup.h"
#include "game/run/CharacterState.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "tests/support/TempDir.h"

namespace game::testing {

/// A fresh game scene on the null devices with the fixed 1/60 s step.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile is made on first use: keep it in a folder of the test's own.
        engine::Files::SetDataFolder(dataDir.Path());
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Services::Reset();
        BuildGameScene();
        game = Game::Instance();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        scene.Clear();
        // Templates a test registered (screens, popups) must not reach the next one; the pieces' come back
        // with the next scene.
        engine::Templates::Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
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
    engine::Scene scene;
    engine::Application app{scene};
    Game* game = nullptr;
};

}  // namespace game::testing
