// A long seeded run on the shipped catalogues and pieces, steered through every corner and fork, with the
// chain and the runner checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/run/Character.h"
#include "game/track/EnvData.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunnerAutopilot.h"

namespace game {
namespace {

using testing::GameSceneTest;

/// Metres to run (track units are `Game::distancePerMeter` per metre): 400000 units, about 40000 frames.
constexpr float kSoakMetres = 50000;
/// A square corner puts the runner on the turned leg, up to this much along the track from where it was.
constexpr float kSquareSnap = 33;
/// Slack on the per-frame distance: where one generated path hands over to the next the runner's track z
/// moves by up to 0.7 more than the frame's run.
constexpr float kZSlack = 1.0f;
/// What the track keeps laid from the runner's piece on.
constexpr int kMinPiecesAhead = 3;
constexpr float kMinLaidAhead = 700;
/// Frames the runner may make less than half its frame distance before it counts as blocked.
constexpr int kStallFrames = 30;

std::string Name(const TrackPiece& p) { return std::string(PieceTypeName(p.pieceType)); }

/// The next piece on the route the runner is on: the alternate branch of a fork once it is taken.
TrackPiece* RouteNext(const TrackPiece& p) {
    if (p.UseAlternaterGeneratedPath && p.Alternate_NextTrackPiece) return p.Alternate_NextTrackPiece;
    return p.NextTrackPiece ? p.NextTrackPiece : p.Alternate_NextTrackPiece;
}

/// The spacing rules that the choice of `p` after `prev` obeyed: no turn sooner than the environment's
/// minimum after the last turn, no fork sooner than its minimum after the last fork, none where the
/// environment allows no turns. Empty when sound.
std::string SpacingProblem(const TrackPiece& prev, const TrackPiece& p) {
    if (!p.IsTurn()) return {};
    const EnvData* e = TrackDatas::FindEnvData(prev.envType);
    if (!e) return {};
    const std::string where = Name(p) + " after " + Name(prev) + " at z " + std::to_string(p.lastZ) + ": ";
    if (!e->allowTurn) return where + "a turn where the environment allows none";
    if (prev.DistanceSinceLastTurn < static_cast<float>(e->MinDistanceBetweenTurns))
        return where + std::to_string(prev.DistanceSinceLastTurn) + " since the last turn, minimum " +
               std::to_string(e->MinDistanceBetweenTurns);
    if (p.IsJunction() && prev.DistanceSinceLastJunction <= static_cast<float>(e->MinDistanceBetweenJunctions))
        return where + std::to_string(prev.DistanceSinceLastJunction) + " since the last fork, minimum " +
               std::to_string(e->MinDistanceBetweenJunctions);
    return {};
}

TEST_F(GameSceneTest, SoakRunTakesEveryCornerAndKeepsTheChainSound) {
    tests::LogCapture log;
    // Every task progress report logs this while the task catalogues are missing from the shipped content;
    // any other error line fails the soak. Installed over the capture, which puts the old sink back.
    constexpr std::string_view kMissingTaskCatalogue = "currentTemplates == null";
    std::vector<std::string> errors;
    engine::Log::SetSink([&errors, kMissingTaskCatalogue](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error && message != kMissingTaskCatalogue) errors.emplace_back(message);
    });
    Track* track = Track::Instance();
    ASSERT_NE(track, nullptr);
    // A fresh profile would start on the tutorial piece; the soak is about the endless track.
    track->tutorial = false;
    engine::Random::InitState(20240611);
    tests::RunnerAutopilot pilot(77);

    Frames(2);
    game->StartNewRun(false);
    FramesUntilRunning();
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    ASSERT_FALSE(track->IsRunningOnTutorialTrack());
    Character* runner = game->GetCharacter();
    ASSERT_NE(runner, nullptr);

    std::map<const TrackPiece*, float> spacingChecked;  // piece -> the lastZ it was checked at (pieces recycle)
    bool sawFork = false, sawSquare = false, sawCurve = false;
    float prevZ = runner->z;
    float prevSpeed = game->currentSpeed;
    TrackPiece* prevPiece = runner->OnTrackPiece();
    bool forkShortfallAllowed = false;
    const float goal = kSoakMetres * game->distancePerMeter;
    const int frameLimit = static_cast<int>(goal / 300.0f * 60.0f);  // never slower than 300 units/s
    int frame = 0;
    int slowFrames = 0;
    while (runner->z < goal) {
        ASSERT_LT(frame++, frameLimit) << "the run stalled at z " << runner->z;
        app.RunFrame();
        const std::string offRoad = pilot.Steer(*game);
        ASSERT_TRUE(offRoad.empty()) << offRoad << " at frame " << frame;
        ASSERT_FALSE(game->isDead) << "the runner died at z " << runner->z;
        ASSERT_EQ(game->GetCharacterState(), game->GetRunning()) << "left the running state at z " << runner->z;

        const auto problems = track->ChainProblems();
        ASSERT_TRUE(problems.empty()) << "frame " << frame << ": " << problems.front();

        TrackPiece* piece = runner->OnTrackPiece();
        ASSERT_NE(piece, nullptr);
        sawFork = sawFork || piece->IsJunction();
        sawSquare = sawSquare || (piece->IsSquare() && piece->IsTurn());
        sawCurve = sawCurve || (!piece->IsSquare() && piece->IsTurn());

        // Track z runs on by this frame's distance; a square corner may move it by up to its snap.
        const float step = std::max(prevSpeed, game->currentSpeed) * engine::Time::deltaTime();
        const float dz = runner->z - prevZ;
        const bool square = piece->IsSquare() || (prevPiece && prevPiece->IsSquare());
        const float slack = kZSlack + (square ? kSquareSnap : 0.0f);
        ASSERT_GE(dz, -slack) << "z went back by " << -dz << " on " << Name(*piece) << " at z " << runner->z;
        slowFrames = dz < 0.5f * step ? slowFrames + 1 : 0;
        ASSERT_LT(slowFrames, kStallFrames) << "the runner is stuck on " << Name(*piece) << " at z " << runner->z;
        ASSERT_LE(dz, step + slack) << "z jumped by " << dz << " (frame distance " << step << ") on "
                                    << Name(*piece) << " at z " << runner->z;

        // What is laid along the route from the piece the frame's walk started on (the runner may have
        // entered the next piece after the walk).
        const TrackPiece* walkFrom = prevPiece ? prevPiece : piece;
        int ahead = 0;
        float laidEnd = walkFrom->StartZ();
        bool forkTakenRight = false;
        for (const TrackPiece* p = walkFrom; p; p = RouteNext(*p)) {
            ++ahead;
            laidEnd = p->lastZ;
            forkTakenRight = forkTakenRight || (p->IsJunction() && p->UseAlternaterGeneratedPath);
        }
        const float laid = laidEnd - walkFrom->StartZ();
        const bool shortfall = ahead < kMinPiecesAhead || laid < kMinLaidAhead;
        // In the frame the runner takes a fork's alternate branch, the main branch is dropped after that
        // frame's walk, leaving the fork and the one piece laid on its alternate link (520 units after a
        // square fork, about 317 after a curved one) until the next frame's walk extends it. Tolerated for
        // exactly that frame.
        const bool forkJustTaken = forkTakenRight && ahead == 2 && walkFrom->IsJunction();
        if (shortfall && forkJustTaken && !forkShortfallAllowed) {
            forkShortfallAllowed = true;
        } else {
            ASSERT_FALSE(shortfall) << "only " << ahead << " pieces / " << laid << " units laid from "
                                    << Name(*walkFrom) << " at z " << runner->z;
            forkShortfallAllowed = false;
        }

        for (const TrackPiece* p : track->ActiveTrackPieces()) {
            if (!p->PreviousTrackPiece) continue;
            auto [it, fresh] = spacingChecked.try_emplace(p, p->lastZ);
            if (!fresh && it->second == p->lastZ) continue;
            it->second = p->lastZ;
            const std::string spacing = SpacingProblem(*p->PreviousTrackPiece, *p);
            ASSERT_TRUE(spacing.empty()) << spacing;
        }

        prevZ = runner->z;
        prevSpeed = game->currentSpeed;
        prevPiece = piece;
    }
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    // A soak that never met a fork or a corner would prove nothing about them.
    EXPECT_TRUE(sawFork && sawSquare && sawCurve)
        << "fork " << sawFork << ", square corner " << sawSquare << ", curve " << sawCurve;
}

}  // namespace
}  // namespace game
