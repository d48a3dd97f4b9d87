// A long seeded run on the shipped catalogues and pieces, steered through every corner and fork, with the
// chain and the runner checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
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
#include "engine/input/Input.h"
#include "game/profile/LoadScene.h"
#include "game/run/Autopilot.h"
#include "game/run/GameStats.h"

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

/// Counts of the runner's events, to hold the run's counters against.
struct EventCounts {
    int jumps = 0, rolls = 0, trackChanges = 0, crashes = 0, falls = 0, trainHits = 0;
};

TEST_F(GameSceneTest, AutopilotSoakKeepsTheChainSoundAndTheCountersTrueAcrossDeathsAndNewRuns) {
    // Every task progress report logs this once while the task catalogues are missing from the shipped
    // content; any other error line fails the soak. Installed over the capture, which puts the old sink back.
    tests::LogCapture log;
    constexpr std::string_view kMissingTaskCatalogue = "currentTemplates == null";
    std::vector<std::string> errors;
    engine::Log::SetSink([&errors, kMissingTaskCatalogue](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error && message != kMissingTaskCatalogue) errors.emplace_back(message);
    });
    Track* track = Track::Instance();
    ASSERT_NE(track, nullptr);
    engine::Random::InitState(20240611);
    WireMysteryBoxes();
    // The front screen shows once loading is over; the autopilot starts every run from it.
    LoadScene::finished = true;
    auto owned = std::make_unique<Autopilot>(77);
    Autopilot& pilot = *owned;
    engine::Input::SetSource(std::move(owned));
    Character* runner = game->GetCharacter();
    ASSERT_NE(runner, nullptr);

    EventCounts events;
    int deaths = 0, runs = 0;
    engine::ConnectionSet listen;
    listen += runner->OnJump.Add([&] { ++events.jumps; });
    listen += runner->OnRoll.Add([&] { ++events.rolls; });
    listen += runner->OnChangeTrack.Add([&](Character::OnChangeTrackDirection) { ++events.trackChanges; });
    listen += runner->OnCriticalHit.Add([&](Character::CriticalHitType t) {
        using T = Character::CriticalHitType;
        events.crashes += t == T::Scene || t == T::Gear;
        events.falls += t == T::Fall;
        events.trainHits += t == T::MovingTrain;
    });
    listen += Game::OnGameEnded.Add([&] { ++deaths; });
    listen += Game::OnGameStarted.Add([&] { ++runs; });
    GameStats& stats = GameStats::Instance();
    // What a run's counters must equal when it ends: the events since its running state began (the intro
    // resets the counters at its last step). Moving-train hits are never reset.
    auto checkCounters = [&](const char* when) {
        EXPECT_EQ(stats.jumps(), events.jumps) << when << " run " << runs;
        EXPECT_EQ(stats.rolls(), events.rolls) << when << " run " << runs;
        EXPECT_EQ(stats.trackChanges, events.trackChanges) << when << " run " << runs;
        EXPECT_EQ(stats.gearHit(), events.crashes) << when << " run " << runs;
        EXPECT_EQ(stats.fall(), events.falls) << when << " run " << runs;
    };

    std::map<const TrackPiece*, float> spacingChecked;  // piece -> the lastZ it was checked at (pieces recycle)
    bool sawFork = false, sawSquare = false, sawCurve = false, sawTutorial = false;
    const float goal = kSoakMetres * game->distancePerMeter;
    float done = 0, runZ = 0;  // distance of the runs before this one, and this one's furthest
    float prevZ = 0, prevSpeed = 0;
    TrackPiece* prevPiece = nullptr;
    bool wasRunning = false, forkShortfallAllowed = false;
    int slowFrames = 0, trainHitsBefore = 0;
    const int frameLimit = static_cast<int>(goal / 300.0f * 60.0f) * 2;
    for (int frame = 0; done + runZ < goal; ++frame) {
        ASSERT_LT(frame, frameLimit) << "the soak stalled at " << done + runZ << " of " << goal;
        const bool wasDead = game->isDead;
        app.RunFrame();
        if (game->isDead && !wasDead) {
            checkCounters("at the death of");
            EXPECT_EQ(stats.movingTrainHit() - trainHitsBefore, events.trainHits);
        }
        const bool running = game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning());
        if (running && !wasRunning && game->currentThreadName() == "Running" && prevPiece == nullptr) {
            // A new run: its counters start from here.
            done += runZ;
            runZ = 0;
            events = {};
            trainHitsBefore = stats.movingTrainHit();
        }
        if (!running) {
            // Dead, in the menu or in the intro: the next running frame starts afresh.
            if (!game->IsInGame.Value() || game->currentThreadName() == "Intro") prevPiece = nullptr;
            wasRunning = false;
            continue;
        }
        const auto problems = track->ChainProblems();
        ASSERT_TRUE(problems.empty()) << "frame " << frame << ": " << problems.front();
        TrackPiece* piece = runner->OnTrackPiece();
        ASSERT_NE(piece, nullptr);
        sawFork = sawFork || piece->IsJunction();
        sawSquare = sawSquare || (piece->IsSquare() && piece->IsTurn());
        sawCurve = sawCurve || (!piece->IsSquare() && piece->IsTurn());
        sawTutorial = sawTutorial || track->IsRunningOnTutorialTrack();
        runZ = std::max(runZ, runner->z);

        if (wasRunning && prevPiece) {
            // Track z runs on by this frame's distance; a square corner may move it by up to its snap.
            const float step = std::max(prevSpeed, game->currentSpeed) * engine::Time::deltaTime();
            const float dz = runner->z - prevZ;
            const bool square = piece->IsSquare() || prevPiece->IsSquare();
            const float slack = kZSlack + (square ? kSquareSnap : 0.0f);
            ASSERT_GE(dz, -slack) << "z went back by " << -dz << " on " << Name(*piece) << " at z " << runner->z;
            slowFrames = dz < 0.5f * step ? slowFrames + 1 : 0;
            ASSERT_LT(slowFrames, kStallFrames) << "the runner is stuck on " << Name(*piece) << " at z " << runner->z;
            ASSERT_LE(dz, step + slack) << "z jumped by " << dz << " (frame distance " << step << ") on "
                                        << Name(*piece) << " at z " << runner->z;
        } else {
            slowFrames = 0;
        }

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
        // frame's walk, leaving the fork and the one piece laid on its alternate link until the next frame's
        // walk extends it. Tolerated for exactly that frame.
        const bool forkJustTaken = forkTakenRight && ahead == 2 && walkFrom->IsJunction();
        if (!prevPiece) {
            // The first running frame of a run: its walk has not run yet.
        } else if (shortfall && forkJustTaken && !forkShortfallAllowed) {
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
        wasRunning = true;
    }
    checkCounters("at the end of");
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    // A soak that never met a fork, a corner or the tutorial would prove nothing about them; one without a
    // death and a new run nothing about ending runs.
    EXPECT_TRUE(sawFork && sawSquare && sawCurve && sawTutorial)
        << "fork " << sawFork << ", square corner " << sawSquare << ", curve " << sawCurve << ", tutorial " << sawTutorial;
    EXPECT_GT(deaths, 0);
    EXPECT_EQ(runs, deaths + 1) << "every death is followed by a new run";
    EXPECT_GT(pilot.jumps() + pilot.rolls() + pilot.laneChanges(), 0);
    LoadScene::finished = false;
}

}  // namespace
}  // namespace game
