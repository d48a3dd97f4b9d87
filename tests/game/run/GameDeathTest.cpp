// How runs end: a death, the revive offer answered as declined, game over and the menu; the revive; the
// tutorial that carries the runner back and then ends for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/input/ScriptedInput.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/run/Revive.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/SaveMeButton.h"
#include "game/track/FlagObject.h"
#include "game/track/MovingTrain.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class GameDeathTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        FrontScreenRunTest::SetUp();
        engine::Random::InitState(20240612);
    }
};

// With the tutorial done, a run nobody steers ends in a death; the revive offer is declined, the game is
// over, and the game-over screen's play button starts the next run.
TEST_F(GameDeathTest, ARunNobodySteersEndsInADeathThenGameOverAndItsPlayButtonStartsRunTwo) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    tests::LogCapture log;
    std::vector<std::string> order;
    engine::Log::SetSink([&order](engine::LogLevel, std::string_view m) {
        for (const char* line : {"Death:", "Game: SwitchToDieStateWhenGrounded", "Game: DieSequence",
                                 "SaveMePopup", "Game over:", "Game: TopMenu", "Game: Intro"})
            if (m.find(line) != std::string_view::npos) order.emplace_back(line);
    });
    int started = 0, ended = 0;
    engine::Connection s = Game::OnGameStarted.Add([&] { ++started; });
    engine::Connection e = Game::OnGameEnded.Add([&] { ++ended; });
    StartFromTheFrontScreen();
    ASSERT_TRUE(Until([&] { return game->isDead; })) << "no death";
    EXPECT_FALSE(track->IsRunningOnTutorialTrack());
    UIScreenController* ui = UIScreenController::Instance();
    ASSERT_TRUE(Until([&] { return ui->GetCurrentPopupName() == "SaveMePopup"; }, 400)) << "no revive offer";
    Frames(90);
    Give("press CancelButton");
    ASSERT_TRUE(Until([&] { return ui->GetTopScreenName() == "GameoverUI"; }, 60)) << "no game over";
    EXPECT_FALSE(game->isDead);
    EXPECT_FALSE(game->canRevive);
    EXPECT_EQ(ended, 1);
    auto* over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
    ASSERT_TRUE(Until([&] { return over && over->TakesTaps(); }, 600));
    Give("press PlayButton");
    ASSERT_TRUE(Until([&] { return Running(); }, 300));
    EXPECT_EQ(started, 2);
    const std::vector<std::string> want{"Game: TopMenu", "Game: Intro", "Death:", "Game: SwitchToDieStateWhenGrounded",
                                        "Game: DieSequence", "SaveMePopup", "Game over:", "Game: TopMenu",
                                        "Game over:", "Game: Intro"};
    // The run's end, then the game-over screen's banking.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_EQ(order, want);
    EXPECT_EQ(GameStats::Instance().score(), 0) << "a new run scores from 0";
}

// A revive after a fall puts the runner at a checkpoint of its piece, in one of the lanes; no train went
// on by itself.
TEST_F(GameDeathTest, AReviveAfterAFallPutsTheRunnerAtACheckpointInALane) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    clearTrack = true;  // nothing to crash into: the first square corner is a fall
    StartFromTheFrontScreen();
    ASSERT_TRUE(Until([&] { return game->isDead; }));
    ASSERT_EQ(game->dieType, DieType::FixedPoint);
    ASSERT_TRUE(Until([&] { return game->currentThreadName() == "DieSequence"; }));
    for (MovingTrain* t : MovingTrain::activeTrains) EXPECT_FALSE(t->autoPilot) << "a fall sets no train going";
    float placedZ = -1;
    engine::Connection placed = ::game::Revive::Instance()->OnRevive.Add([&] { placedZ = runner->z; });
    SaveMeButton::ReviveGameSuc();
    ASSERT_TRUE(ThroughTheReviveCountdown());
    EXPECT_FALSE(game->isDead);
    const float x = runner->NextCharPos.x;
    EXPECT_TRUE(x == -30 || x == 0 || x == 30) << x;
    EXPECT_EQ(runner->trackIndex, 1);
    TrackPiece* piece = runner->OnTrackPiece();
    ASSERT_NE(piece, nullptr);
    ASSERT_FALSE(piece->CheckPoints.empty());
    // The placement counts z on by the move it made, as written; the next step measures it on the path.
    EXPECT_NEAR(placedZ, piece->StartZ() + piece->NextCheckPoint(placedZ)->Z, 10.0f) << "at the checkpoint";
    EXPECT_TRUE(Until([&] { return runner->z > placedZ + 100; }, 60)) << "running on";
}

// A runner who passes over the fall volumes (leaving the road in the air at full speed can carry it past
// their reach) still falls: below them all, the run ends as by a fall, not in a drop that lasts for ever.
TEST_F(GameDeathTest, ARunnerWhoMissesEveryFallVolumeStillFallsAndTheRunEnds) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    clearTrack = true;  // nothing to crash into: the first square corner is missed
    StartFromTheFrontScreen();
    tests::LogCapture log;
    const bool died = Until(
        [&] {
            for (engine::BoxCollider* c : scene.FindObjectsOfType<engine::BoxCollider>())
                if (c->gameObject().name == "fall") c->SetEnabled(false);
            return game->isDead;
        },
        60 * 60);
    ASSERT_TRUE(died) << "still falling at " << runner->transform().position().y;
    EXPECT_EQ(game->dieType, DieType::FixedPoint);
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "Death: fall (FallCliff)"));
    EXPECT_LT(runner->transform().position().y, Character::kBelowEveryFallVolume + 50) << "not before below them";
}

// A revive after a crash leaves the runner where it was, with the obstacles ahead hidden.
TEST_F(GameDeathTest, AReviveAfterACrashClearsTheRoadAhead) {
    // A seed whose first run, unsteered, ends against an obstacle (most do; some end in a fall first).
    engine::Random::InitState(20240613);
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    StartFromTheFrontScreen();
    ASSERT_TRUE(Until([&] { return game->isDead; }));
    ASSERT_EQ(game->dieType, DieType::Hit) << "this seed's first run ends in a crash";
    const float deathZ = runner->z;
    ASSERT_TRUE(Until([&] { return game->currentThreadName() == "DieSequence"; }));
    SaveMeButton::ReviveGameSuc();
    ASSERT_TRUE(Until([&] { return Running(); }, 120));
    EXPECT_NEAR(runner->z, deathZ, 1.0f);
    const float reach = runner->z + 250;
    int hidden = 0;
    for (TrackPiece* p : track->ActiveTrackPieces()) {
        std::vector<FlagObject*> flags;
        p->gameObject().GetComponentsInChildren(flags, false);
        for (FlagObject* f : flags) {
            const engine::Vec3 local = p->transform().InverseTransformPoint(f->transform().position());
            const float at = p->StartZ() + local.z;
            if (at <= runner->z - 10 || at >= reach) continue;
            EXPECT_LT(f->transform().position().y, -1000) << f->gameObject().name << " at " << at;
            ++hidden;
        }
    }
    EXPECT_GT(hidden, 0) << "the obstacle crashed into, at least";
}

TEST_F(GameDeathTest, AfterACrashTheTrainsAheadGoOnByThemselvesAndAfterAFallTheyDoNot) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    StartFromTheFrontScreen();
    clearTrack = true;
    Frames(2);
    // A train laid right ahead, its anchor 150 in front of the runner.
    TrackPiece* piece = runner->OnTrackPiece();
    ASSERT_NE(piece, nullptr);
    engine::GameObject& anchor = scene.CreateObject("MovingTrain", &piece->transform());
    anchor.transform().SetPosition(runner->transform().position() + runner->transform().forward() * 150.0f);
    anchor.AddComponent<engine::BoxCollider>();
    scene.CreateObject("Train", &anchor.transform());
    MovingTrain& train = anchor.AddComponent<MovingTrain>();
    TrackObject::On(anchor).Activate();
    ASSERT_EQ(std::count(MovingTrain::activeTrains.begin(), MovingTrain::activeTrains.end(), &train), 1);
    for (const auto& [type, going] : {std::pair{Character::CriticalHitType::Fall, false},
                                      std::pair{Character::CriticalHitType::Gear, true}}) {
        train.autoPilot = false;
        game->isDead = false;
        game->ChangeState(game->GetRunning());
        runner->OnCriticalHit.Raise(type);
        EXPECT_TRUE(game->isDead);
        EXPECT_EQ(train.autoPilot, going) << static_cast<int>(type);
    }
    TrackObject::On(anchor).Deactivate();
    EXPECT_EQ(std::count(MovingTrain::activeTrains.begin(), MovingTrain::activeTrains.end(), &train), 0);
    scene.Destroy(anchor);
}

// A fresh profile's first run is the tutorial: a crash carries the runner back to the last checkpoint, the
// end trigger completes it for good, and the next run lays no tutorial piece and speeds up past it.
TEST_F(GameDeathTest, TheFirstRunIsTheTutorialThatCarriesTheRunnerBackAndThenEndsForGood) {
    ASSERT_FALSE(PlayerInfo::Instance().tutorialCompleted());
    int glides = 0, resumes = 0;
    engine::Connection g = runner->OnTutorialMoveBackToCheckPoint.Add([&](float) { ++glides; });
    engine::Connection r = runner->OnTutorialStartFromCheckPoint.Add([&] { ++resumes; });
    StartFromTheFrontScreen();
    ASSERT_TRUE(track->IsRunningOnTutorialTrack());
    const float tutorialSpeed = game->currentLevelSpeed;
    // Nobody jumps: the first barrier is a crash, and the runner glides back instead of dying.
    ASSERT_TRUE(Until([&] { return glides == 1; }, 600));
    const float lastCheckpoint = track->GetLastCheckPoint(runner->z);
    ASSERT_TRUE(Until([&] { return resumes == 1; }, 200));
    EXPECT_FALSE(game->isDead);
    EXPECT_NEAR(runner->z, lastCheckpoint, 10.0f) << "back at the checkpoint";
    EXPECT_EQ(runner->NextCharPos.x, 0) << "in the middle lane";
    EXPECT_TRUE(Running());
    // The autopilot plays the rest of it.
    engine::Input::SetSource(std::make_unique<Autopilot>(5, 0.0f));
    ASSERT_TRUE(Until([&] { return PlayerInfo::Instance().tutorialCompleted(); }, 1200));
    EXPECT_FALSE(track->IsRunningOnTutorialTrack());
    EXPECT_FALSE(track->tutorial);
    EXPECT_FLOAT_EQ(game->currentLevelSpeed, tutorialSpeed) << "the ramp stood still on the tutorial";
    UIScreenController::Instance()->GoToMainMenuFromGame();
    ASSERT_TRUE(Until([&] { return Running() && game->currentThreadName() == "Running" && runner->z > 100; }, 2000));
    for (const TrackPiece* p : track->ActiveTrackPieces()) EXPECT_NE(p->pieceType, PieceType::Tutorial);
    ASSERT_TRUE(Until([&] { return game->currentLevelSpeed > tutorialSpeed + 1 || game->isDead; }, 1200));
    EXPECT_GT(game->currentLevelSpeed, tutorialSpeed);
}

}  // namespace
}  // namespace game
