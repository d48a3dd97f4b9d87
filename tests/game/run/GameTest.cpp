/*
 * Runs the game scene frame by frame and checks the flow between top menu, intro and running,
 * along with pausing, the back key, speed, field of view and metres. Two things are watched side
 * by side: the routine, named by currentThreadName, and the character state, which can be null
 * while a routine runs. Most tests run a frame or more first, so that the opening sequence has
 * reached the top menu, then start a run and wait with FramesUntilRunning. Several write game
 * fields directly to reach a situation without playing up to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/powerups/Sprint.h"
#include "game/run/Character.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "engine/scene/Templates.h"
#include "game/profile/LoadScene.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

// One frame is enough to get from the opening sequence to the menu, where no character state is
// set.
TEST_F(GameSceneTest, OpeningSequenceEndsInTheTopMenu) {
    Frames(1);
    EXPECT_EQ(game->currentThreadName(), "TopMenu");
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_EQ(game->GetCharacterState(), nullptr);
    EXPECT_TRUE(game->IsInSpringJumpMode());
    EXPECT_NE(game->rootTrack, nullptr);
}

TEST_F(GameSceneTest, ARunGoesThroughTheIntroIntoRunningAndBackToTheMenu) {
    Frames(2);
    int started = 0;
    auto c = Game::OnGameStarted.Add([&] { ++started; });
    std::vector<bool> inGameChanges;
    auto v = game->IsInGame.OnChange.Add([&](bool b) { inGameChanges.push_back(b); });

    game->StartNewRun(false);
    // Checked before another frame runs: StartNewRun itself raises the event, flips both flags and
    // installs the intro routine.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(game->IsInTopMenu.Value());
    EXPECT_EQ(game->currentThreadName(), "Intro");

    // The intro lasts the runner's intro clip (about a second) before the running state takes over.
    const float clip = game->IntroClipLength();
    // With a length of 0 the frame count below could match without any intro having played.
    ASSERT_GT(clip, 0.0f);
    const int frames = FramesUntilRunning();
    // FramesUntilRunning also returns when it reaches its limit, so the state has to be checked
    // separately.
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    // At the fixed step of 1/60 s, a clip of 1 s should take 57 to 63 frames.
    EXPECT_NEAR(frames, clip * 60.0f, 3.0f);
    EXPECT_FALSE(game->IsInSpringJumpMode());

    const float z0 = game->GetCharacter()->z;
    Frames(30);
    EXPECT_GT(game->GetCharacter()->z, z0);
    EXPECT_FLOAT_EQ(game->currentSpeed, game->currentLevelSpeed);

    game->StartTopMenu();
    Frames(1);
    EXPECT_EQ(game->currentThreadName(), "TopMenu");
    EXPECT_TRUE(game->IsInTopMenu.Value());
    // Exactly one change each way: neither the intro nor the handover to running raises the flag's
    // event again.
    EXPECT_EQ(inGameChanges, (std::vector<bool>{true, false}));
}

// ChangeState replaces the character state only; the routine that moves the runner is separate and
// survives a null state.
TEST_F(GameSceneTest, ClearingTheStateKeepsTheRoutineRunning) {
    Frames(1);
    game->StartNewRun(true);
    FramesUntilRunning();
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    game->ChangeState(nullptr);
    const float z0 = game->GetCharacter()->z;
    Frames(5);
    EXPECT_TRUE(game->IsInSpringJumpMode());
    EXPECT_GT(game->GetCharacter()->z, z0) << "the running routine stays installed and advances";
}

TEST_F(GameSceneTest, MegaheadstartAfterDeathDoesNothingAndDuringAHeadstartOnlyRaises) {
    Frames(1);
    int raised = 0;
    auto c = game->OnTurboHeadstartInput.Add([&] { ++raised; });
    // Only the flag is set, with no death sequence, so the early exit of Megaheadstart is tested
    // alone: no event and no state change.
    game->isDead = true;
    game->Megaheadstart();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(game->GetCharacterState(), nullptr);

    game->isDead = false;
    game->Megaheadstart();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(game->GetCharacterState(), game->GetSprint());
    // The sprint is already the current state here, and the call still raises the input event once
    // more.
    game->Megaheadstart();
    EXPECT_EQ(raised, 2);
}

// One press acts once: the quit question opens only from the front screen with nothing else open, and
// the press that closes it opens nothing.
TEST_F(GameSceneTest, TheBackKeyOpensTheExitPopupOnlyFromTheFrontScreenWithNothingOpen) {
    // Each press installs a new script, so its command on frame 1 counts from that script's own
    // start. The second frame leaves time for a wrongly repeated reaction to show up in the queue.
    auto pressBack = [&] {
        auto script = engine::ScriptedInput::Parse("1 back\n");
        ASSERT_TRUE(script);
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
        Frames(2);
    };
    // A bare screen stands in for the real popup, so the queue has something to open under this
    // name. The fixture's TearDown clears the template.
    engine::Templates::Register("Prefabs/popups/SaveMePopup", [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& o = engine::Scene::Current().CreateObject("SaveMePopup", parent);
        o.AddComponent<UIBaseScreen>();
        return o;
    });
    LoadScene::finished = true;
    Frames(2);
    UIScreenController* ui = UIScreenController::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
    ui->QueuePopup("SaveMePopup");
    pressBack();
    // The open popup blocks the quit question, and this plain one stays open, so the test has to
    // close it itself before the next press.
    EXPECT_THAT(ui->popupQueue(), ::testing::ElementsAre("SaveMePopup"));
    ui->ClosePopup(nullptr);
    pressBack();
    EXPECT_THAT(ui->popupQueue(), ::testing::ElementsAre("EXITPopup"));
    pressBack();
    EXPECT_TRUE(ui->popupQueue().empty()) << "its back key closed it, and the same press opened nothing";
    game->StartNewRun(false);
    ui->PushScreen("IngameUI");
    pressBack();
    EXPECT_TRUE(ui->popupQueue().empty()) << "no quit question over a run";
    // The flag is static and the TearDown of GameSceneTest leaves it alone, so it is put back here
    // for the next test.
    LoadScene::finished = false;
}

TEST_F(GameSceneTest, OnTheTutorialTrackTheRampAndTheRunClockStandStill) {
    Frames(1);
    game->StartNewRun(false);
    FramesUntilRunning();
    Track::Instance()->runningOnTutorialTrack = true;
    // Lets a frame run with the flag set before the starting values are read.
    Frames(1);
    const float speed = game->currentLevelSpeed;
    const float duration = game->GetDuration();
    // Two seconds of game time. A ramp from 450 to 700 over 200 s would add about 2.5 to the speed
    // by then, enough for the comparison to notice.
    Frames(120);
    EXPECT_FLOAT_EQ(game->currentLevelSpeed, speed);
    EXPECT_NEAR(game->GetDuration(), duration, 1e-3f);
}

TEST_F(GameSceneTest, PauseStopsGameTimeAndRaisesTheChange) {
    Frames(1);
    std::vector<bool> seen;
    auto c = game->OnPauseChange.Add([&](bool p) { seen.push_back(p); });
    game->TriggerPause(true, false);
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The first argument is what OnPauseChange passes on and what stops game time; the second sets
    // the ad marker. With only the marker set, time runs at scale 1 while isPaused still answers
    // true.
    game->TriggerPause(false, true);
    EXPECT_TRUE(game->isPaused()) << "an ad pause only sets the ad marker";
    EXPECT_FALSE(game->ingameTouchDetection);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(GameSceneTest, SpeedRampFollowsTheBaseDuration) {
    struct Case {
        float t, want;
    };
    // The speed rises linearly from 450 to 700 over 200 s and then holds: at t = 100 it is 450 +
    // 250 * 100 / 200 = 575, and at 500 it is still 700.
    for (const Case& c : {Case{0, 450}, Case{100, 575}, Case{200, 700}, Case{500, 700}})
        EXPECT_FLOAT_EQ(game->Speed(c.t, game->currentSpeedInfo), c.want) << c.t;
    // A duration of 0 gives the top speed at once, even at t = 0. It is set on the base speed, not
    // on the set passed in, because the ramp takes its duration from there.
    game->speed.rampUpDuration = 0;
    EXPECT_FLOAT_EQ(game->Speed(0, game->currentSpeedInfo), 700);
}

// Leaving high speed blends the field of view back to the running state's, divided by the camera's aspect
// ratio: the one of the window as it is, not the one it opened with.
TEST_F(GameSceneTest, LeavingHighSpeedEndsAtTheRunFieldOfViewOverTheCamerasAspect) {
    // Hides the obstacles, so that no crash ends the run during the frames the blends need.
    clearTrack = true;
    // Changed after the fixture has built the scene, so an aspect ratio remembered from then would
    // give a different result from 960 / 540, about 1.78.
    engine::Screen::SetSize(960, 540);
    Frames(1);
    game->StartNewRun(false);
    FramesUntilRunning();
    GameCamera* camera = game->characterCamera;
    ASSERT_NE(camera, nullptr);
    game->ActivateHighSpeed("speedhelm");
    Frames(90);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
    game->DeactivateHighSpeed();
    // 90 frames are 1.5 s, long enough for the blend back to finish before the exact value is
    // compared.
    Frames(90);
    EXPECT_NEAR(camera->fieldOfView, game->GetRunning()->cameraFOV / (960.0f / 540.0f), 1e-3f);
    EXPECT_FLOAT_EQ(game->currentSpeedInfo.min, game->speed.min);
    // The window size is not restored by the fixture, so it is put back here.
    engine::Screen::SetSize(540, 960);
}

TEST_F(GameSceneTest, MetersAreTheDistanceInWholeMetersHalvesToEven) {
    Frames(1);
    struct Case {
        float z, want;
    };
    // Forward progress only: running back along the path neither adds metres nor takes them away.
    for (const Case& c : {Case{0, 0}, Case{12, 2}, Case{20, 2}, Case{28, 4}, Case{100, 12}, Case{40, 12},
                          Case{99, 12}, Case{120, 15}}) {
        // No frame runs between setting z and updating, so the runner cannot move away from the
        // tested position.
        game->GetCharacter()->z = c.z;
        game->UpdateMeters();
        EXPECT_FLOAT_EQ(GameStats::Instance().meters, c.want) << c.z;
    }
    // At multiplier 1 the gains of 2, 2, 8 and 3 metres add up to 15; the steps back add nothing.
    EXPECT_EQ(GameStats::Instance().score(), 15) << "the score follows the metres";
}

// Pieces coming to life divide by the current speed: it is set from the intro's first step; and a speed
// set left half-blended by a run does not reach the next one.
TEST_F(GameSceneTest, EveryRunStartsAtTheBaseSpeedSetWithTheCurrentSpeedSetFromItsIntro) {
    Frames(1);
    game->currentSpeed = 0;
    // Values no fresh run would have, standing for what an earlier run left behind; if they were
    // kept, the checks below would see 900 and 1200.
    game->currentSpeedInfo = {900, 1200, 200};
    game->StartNewRun(false);
    Frames(1);
    // Makes sure the speeds are read while the intro is still playing, before the running state
    // could have set them.
    ASSERT_EQ(game->currentThreadName(), "Intro");
    EXPECT_FLOAT_EQ(game->currentSpeed, game->speed.min);
    EXPECT_FLOAT_EQ(game->currentSpeedInfo.min, game->speed.min);
    EXPECT_FLOAT_EQ(game->currentSpeedInfo.max, game->speed.max);
}

}  // namespace
}  // namespace game
