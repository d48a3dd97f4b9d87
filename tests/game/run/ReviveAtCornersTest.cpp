// A revive after running off the road at a corner or a junction (straight on, or after a curve or a
// curved fork), in every environment, with the frames of a window (a long frame after a stall) and a
// pause at each moment a player can take one: the runner always comes back on the road before the place
// he left it, in a lane, and the run goes on only after its countdown.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeButton.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackSegment.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using T = PieceType;

enum class PauseAt {
    Never,
    DeathFrame,     // the pause key on the very frame of the death
    RevivePopup,    // while the revive offer shows
    JustPlaced,     // just after the runner is put back
    Countdown,      // during the countdown
    WindowHidden,   // the window loses focus during the countdown and comes back after a stall
};

/// What comes right after the run's first straight. A curve and a curved fork bring the runner, turned,
/// to the next square corner.
enum class Corner { SquareLeft, SquareRight, CurveLeft, CurveRight, Fork, SquareJunction };

/// The environment's straight and its piece of the corner's kind.
std::pair<PieceType, PieceType> Pieces(EnvType env, Corner corner) {
    struct Row {
        PieceType straight, squareLeft, squareRight, curveLeft, curveRight, fork, squareJunction;
    };
    static const Row mine{T::ZMineStaight, T::ZMineSquareTurnLeft, T::ZMineSquareTurnRight, T::ZMineTurnLeft,
                          T::ZMineTurnRight, T::ZMineJunction, T::ZMineSquareJunction};
    static const Row rock{T::ZRockStaight, T::ZRockSquareTurnLeft, T::ZRockSquareTurnRight, T::ZRockTurnLeft,
                          T::ZRockTurnRight, T::ZRockJunction, T::ZRockSquareJunction};
    static const Row forest{T::ZForestStaight, T::ZForestSquareTurnLeft, T::ZForestSquareTurnRight, T::ZForestTurnLeft,
                            T::ZForestTurnRight, T::ZForestJunction, T::ZForestSquareJunction};
    static const Row snow{T::ZSnowStaight, T::ZSnowSquareTurnLeft, T::ZSnowSquareTurnRight, T::ZSnowTurnLeft,
                          T::ZSnowTurnRight, T::ZSnowJunction, T::ZSnowSquareJunction};
    const Row& r = env == EnvType::Mine ? mine : env == EnvType::Rock ? rock : env == EnvType::Snow ? snow : forest;
    const PieceType kinds[] = {r.squareLeft, r.squareRight, r.curveLeft, r.curveRight, r.fork, r.squareJunction};
    return {r.straight, kinds[static_cast<int>(corner)]};
}

struct Case {
    EnvType env;
    Corner corner;  // laid right after the run's first straight
    PauseAt pause;
    /// The frame after the runner is put back lasts this long (a window's stall; 0: a normal frame).
    float stallSeconds;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << EnvTypeName(c.env) << " corner " << static_cast<int>(c.corner) << " pause "
               << static_cast<int>(c.pause) << " stall " << c.stallSeconds;
}

class ReviveAtCornersTest : public testing::FrontScreenRunTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        saved_ = {TrackDatas::firstEnvType, TrackDatas::FixEnvSetOrder, TrackDatas::EnvSetRandom};
        FrontScreenRunTest::SetUp();
        engine::Random::InitState(20240612);
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        TrackDatas::FixEnvSetOrder = TrackDatas::EnvSetRandom = false;
        TrackDatas::firstEnvType = GetParam().env;
        engine::WallClock::SetFixed(engine::WallClock::UtcNow());
    }
    void TearDown() override {
        engine::Time::SetFixedStep(true);
        TrackDatas::firstEnvType = saved_.env;
        TrackDatas::FixEnvSetOrder = saved_.fixed;
        TrackDatas::EnvSetRandom = saved_.random;
        FrontScreenRunTest::TearDown();
    }
    /// One frame of `seconds` on the wall clock and the frame clock, on a road without obstacles.
    void Frame(float seconds = 1.0f / 60.0f) {
        engine::WallClock::Advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f + 0.5f)));
        track->RemovePieceObstacles(std::numeric_limits<float>::max());
        app.RunFrame(seconds);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    template <class Done>
    bool Until(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    std::string CountdownText() const {
        const engine::UILabel* label = IngameScreen::instance ? IngameScreen::instance->countdownLabel : nullptr;
        return label && label->enabled() ? label->text() : std::string();
    }
    void PauseAndResume() {
        Give("press PauseButton");
        Frames(5);
        if (UIScreenController::Instance()->GetTopScreenName() != "PauseUI") return;  // no pause offered now
        Frames(120);
        Give("press ResumeButton");
        Frames(2);
    }
    void HideTheWindow() {
        app.SetPaused(true);
        Frames(60);
        app.SetPaused(false);
        Frame(4.0f);
        // Losing the focus paused the run: the player resumes it.
        if (UIScreenController::Instance()->GetTopScreenName() == "PauseUI") {
            Frames(30);
            Give("press ResumeButton");
            Frames(2);
        }
    }

    struct Saved {
        EnvType env;
        bool fixed, random;
    } saved_{};
};

TEST_P(ReviveAtCornersTest, TheRunnerComesBackOnTheRoadInALaneAfterItsCountdown) {
    const Case c = GetParam();
    const auto [straight, corner] = Pieces(c.env, c.corner);
    track->trackSegment->pieces = {straight, corner};
    StartFromTheFrontScreen();
    // From here the window's loop: each frame's time is measured (a stall is cut to the clock's maximum).
    engine::Time::SetFixedStep(false);
    ASSERT_TRUE(Until([&] { return game->isDead; }, 6000)) << "no fall at the corner";
    ASSERT_EQ(game->dieType, DieType::FixedPoint) << "a fall";
    const TrackPiece* left = runner->OnTrackPiece();
    ASSERT_NE(left, nullptr);
    // A runner who does not steer runs round curves and takes a curved fork's main route: the fall comes
    // at the queued square corner, or at the first one after the queued curve or fork.
    EXPECT_TRUE(left->IsSquare() && (left->IsTurnLeft() || left->IsTurnRight() || left->IsJunction()))
        << "fell at piece " << static_cast<int>(left->pieceType);
    if (left->pieceType != corner) {
        EXPECT_TRUE(c.corner >= Corner::CurveLeft && c.corner <= Corner::Fork);
    }
    const float leftAt = runner->z;
    if (c.pause == PauseAt::DeathFrame) PauseAndResume();
    ASSERT_TRUE(Until([&] { return game->currentThreadName() == "DieSequence"; }));
    if (c.pause == PauseAt::RevivePopup) PauseAndResume();
    SaveMeButton::ReviveGameSuc();
    ASSERT_TRUE(Until([&] { return !game->isDead; }, 600)) << "no revive";
    const float placedAt = runner->z;
    EXPECT_LT(placedAt, leftAt) << "put back where it left the road or past it";
    if (c.stallSeconds > 0) Frame(c.stallSeconds);
    if (c.pause == PauseAt::JustPlaced) PauseAndResume();
    if (c.pause == PauseAt::Countdown) {
        Frames(30);
        PauseAndResume();
    }
    if (c.pause == PauseAt::WindowHidden) {
        Frames(30);
        HideTheWindow();
    }
    // The countdown holds the run from a tenth of a second after the runner is put back.
    Until([&] { return game->isPaused(); }, 30);
    bool counted = false;
    float heldSeconds = 0;
    for (int i = 0; i < 900 && (game->isPaused() || game->isDead); ++i) {
        if (!CountdownText().empty()) counted = true;
        Frame();
        heldSeconds += 1.0f / 60.0f;
    }
    EXPECT_TRUE(counted) << "no countdown";
    EXPECT_GE(heldSeconds, 1.5f) << "the run went on without its countdown";
    ASSERT_TRUE(Running());
    EXPECT_FALSE(game->isDead) << "fell again during the countdown";
    EXPECT_LT(runner->z, leftAt) << "held past where it left the road";
    const float x = runner->NextCharPos.x;
    EXPECT_TRUE(x == -30 || x == 0 || x == 30) << x;
    Frames(10);
    EXPECT_FALSE(game->isDead) << "fell again at once";
    EXPECT_TRUE(runner->IsGrounded.Value()) << "not on the road";
}

// Every corner kind in every environment; the pause moments and the stalls go round the table.
std::vector<Case> Cases() {
    std::vector<Case> out;
    const PauseAt pauses[] = {PauseAt::Never,      PauseAt::DeathFrame, PauseAt::RevivePopup,
                              PauseAt::JustPlaced, PauseAt::Countdown,  PauseAt::WindowHidden};
    const EnvType envs[] = {EnvType::Forest, EnvType::Mine, EnvType::Rock, EnvType::Snow};
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 6; ++k) out.push_back({envs[e], static_cast<Corner>(k), pauses[(k + e) % 6], e % 2 ? 2.0f : 0.0f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, ReviveAtCornersTest, ::testing::ValuesIn(Cases()));

}  // namespace
}  // namespace game
