// A revive after a fall at a square corner, with the run paused on the way: the runner comes back on the
// road, in a lane, and the run goes on only after a countdown, whenever the pause came.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeButton.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

class ReviveTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        FrontScreenRunTest::SetUp();
        engine::Random::InitState(20240612);
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        clearTrack = true;  // nothing to crash into: the first square corner is a fall
        engine::WallClock::SetFixed(engine::WallClock::UtcNow());
    }
    /// Frames with the wall clock going on as a window's would.
    void RealFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::WallClock::Advance(std::chrono::milliseconds(17));
            Frames(1);
        }
    }
    template <class Done>
    bool UntilReal(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) RealFrames(1);
        return done();
    }
    std::string CountdownText() const {
        const engine::UILabel* label = IngameScreen::instance ? IngameScreen::instance->countdownLabel : nullptr;
        return label && label->enabled() ? label->text() : std::string();
    }

    /// Falls at the first corner, revives, pauses `framesBeforePause` frames after the revive is paid and
    /// resumes five seconds later, long enough for the revive's wall-clock countdown to run out behind the
    /// pause screen.
    void ReviveAtTheCornerPausing(int framesBeforePause) {
        StartFromTheFrontScreen();
        ASSERT_TRUE(Until([&] { return game->isDead; }));
        ASSERT_EQ(game->dieType, DieType::FixedPoint) << "a fall";
        TrackPiece* corner = runner->OnTrackPiece();
        ASSERT_NE(corner, nullptr);
        ASSERT_GT(runner->z, corner->lastZ) << "past the corner's end";
        ASSERT_TRUE(Until([&] { return game->currentThreadName() == "DieSequence"; }));
        SaveMeButton::ReviveGameSuc();
        RealFrames(framesBeforePause);
        Give("press PauseButton");
        RealFrames(5);
        ASSERT_EQ(UIScreenController::Instance()->GetTopScreenName(), "PauseUI");
        RealFrames(300);  // five seconds on the pause screen
        Give("press ResumeButton");
        RealFrames(2);
        // Each countdown holds the runner where the revive put it: on the road before the corner, in a lane.
        bool counted = false;
        int held = 0;
        for (; held < 600 && (game->isPaused() || game->isDead); ++held) {
            if (!CountdownText().empty()) counted = true;
            RealFrames(1);
        }
        EXPECT_TRUE(counted) << "no countdown after the pause";
        EXPECT_GE(held, 90) << "the run went on without its countdown";
        ASSERT_TRUE(Running());
        EXPECT_FALSE(game->isDead);
        EXPECT_LT(runner->z, corner->lastZ) << "put back past the road's end";
        const float x = runner->NextCharPos.x;
        EXPECT_TRUE(x == -30 || x == 0 || x == 30) << x;
        RealFrames(10);
        EXPECT_TRUE(runner->IsGrounded.Value()) << "not on the road";
        EXPECT_NEAR(runner->transform().position().y, 0, 1.0f);
    }
};

TEST_F(ReviveTest, PausedJustAfterTheRunnerIsPlacedTheReviveComesBackOnTheRoadAndCountsDown) {
    ReviveAtTheCornerPausing(12);
}

TEST_F(ReviveTest, PausedDuringItsCountdownTheReviveCountsDownAgainOnTheRoad) { ReviveAtTheCornerPausing(30); }

}  // namespace
}  // namespace game
