/*
 * Runs the HUD screen alone in a hand-built scene with one countdown label, and checks its revive
 * countdown, the end of the double shield, score padding and the static instance pointer. Static
 * hooks answer for the game, so the fixture's own paused flag and resume counter show what the
 * screen asked for. The wall clock is fixed and moved by hand between frames.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "game/screens/IngameScreen.h"

using namespace game;

namespace {

class IngameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        engine::WallClock::SetFixed(engine::WallClock::TimePoint{} + std::chrono::seconds(1'600'000'000));
        IngameScreen::hooks.gameExists = [] { return true; };
        IngameScreen::hooks.isGamePaused = [this] { return paused; };
        IngameScreen::hooks.resumeGame = [this] {
            ++resumed;
            paused = false;
        };
        engine::GameObject& root = scene.CreateObject("IngameUI");
        hud = &root.AddComponent<IngameScreen>();
        hud->countdownLabel = &scene.CreateObject("Countdown", &root.transform()).AddComponent<engine::UILabel>();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::WallClock::SetFixed(std::nullopt);
        engine::Time::Reset();
        // The hooks are static and two of them capture this, so they are emptied before the
        // fixture goes away.
        IngameScreen::hooks = {};
        engine::Services::Reset();
    }
    void Frame() {
        // Each frame lasts 0 s, so a countdown that still moves can only be following the wall
        // clock.
        engine::Time::BeginFrame(0);
        hud->Update();
    }
    engine::Scene scene;
    IngameScreen* hud = nullptr;
    bool paused = true;
    int resumed = 0;
};

TEST_F(IngameScreenTest, ReviveCountdownFollowsTheWallClockAndResumesOnce) {
    hud->ReviveInit();
    ASSERT_TRUE(hud->isRevive());
    Frame();
    EXPECT_EQ(hud->countdownLabel->textValue(), "3");
    // 2.5 s of 3 leave 0.5 s, which the label rounds up to "1"; the next 600 ms make 3.1 s and
    // pass the end.
    engine::WallClock::Advance(std::chrono::milliseconds(2500));
    Frame();
    EXPECT_EQ(hud->countdownLabel->textValue(), "1");
    EXPECT_EQ(resumed, 0);
    engine::WallClock::Advance(std::chrono::milliseconds(600));
    Frame();
    // The second frame after the end shows that the resume hook is not called again.
    Frame();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(hud->isRevive());
    EXPECT_FALSE(hud->countingDown());
}

TEST_F(IngameScreenTest, ReviveCountdownNeedsAPausedGame) {
    paused = false;
    hud->ReviveInit();
    EXPECT_FALSE(hud->countingDown());
}

TEST_F(IngameScreenTest, EndingTheSkillRestoresItsTimeAndScoreLabelPads) {
    hud->inSkillTime = true;
    hud->SkillTime = hud->ShieldSkillTime;
    hud->EndDoubleShield();
    EXPECT_FALSE(hud->inSkillTime);
    EXPECT_EQ(hud->SkillTime, 3.0f);
    EXPECT_EQ(IngameScreen::FormatScore(42), "000042");
    EXPECT_EQ(IngameScreen::FormatScore(99999), "099999");
    EXPECT_EQ(IngameScreen::FormatScore(100000), "100000");
}

TEST_F(IngameScreenTest, DestroyedScreenIsNoLongerReachable) {
    EXPECT_EQ(IngameScreen::instance, hud);
    scene.Destroy(hud->gameObject());
    scene.FlushDestroyed();
    EXPECT_EQ(IngameScreen::instance, nullptr);
}

}  // namespace
