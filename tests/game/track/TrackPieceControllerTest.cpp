/*
 * Checks how the next track piece is chosen, which happens in two stages. MoveForward filters the
 * catalogue into activePieceTypes, using the distances kept on the previous piece, the
 * environment's record and the turn balance, and draws one type by weight.
 * GetRandomTrackPieceByType then looks for a free object of that type in the static registry, and
 * drops the type from activePieceTypes in favour of another candidate when it has none. The tests
 * write straight into this shared state (controller, registry, TrackDatas, previous piece), so the
 * order of steps within a test matters.
 */
#include "game/track/TrackPieceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Random.h"

#include "tests/game/track/TrackFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::TrackTest;
using T = PieceType;

class TrackPieceControllerTest : public TrackTest {
protected:
    // The catalogue comes first because the forest record is changed through a pointer into it,
    // and the track comes before the pieces because they are created under its transform. Lengths
    // of 100 and 500 give the rule table round edges to test.
    void SetUp() override {
        UseDefaultCatalogue();
        EnvData& forest = *TrackDatas::FindEnvData(EnvType::Forest);
        forest.minLength = 100;
        forest.maxLength = 500;
        MakeTrack(false);
        // One parked object for each type that the tests expect to see chosen. The Mine straight
        // is no candidate after a forest piece; it serves the tests that set the candidates by
        // hand.
        for (T t : {T::ZForestStaight, T::ZForestTurnLeft, T::ZForestTurnRight, T::ZForestJunction, T::ZForestToMine,
                    T::ZMineStaight})
            AddPathPiece(t, {});
        // This piece plays the one laid last. It sits at height 0, unlike the others, which stay
        // parked far below the track.
        previous = &AddPathPiece(T::ZForestStaight, {});
        previous->transform().SetPosition({0, 0, 0});
        controller = &TrackPieceController::Instance();
    }
    // Runs a real choice for its side effect: the drawn type is ignored and the filtered list is
    // read back. The null argument means that no types are queued, as a queued one would bypass
    // the rules. Sorting makes the result independent of the order of the catalogue.
    std::vector<T> Candidates(float dE, float dT, float dJ, int turn) {
        previous->DistanceSinceLastEnvironmentChange = dE;
        previous->DistanceSinceLastTurn = dT;
        previous->DistanceSinceLastJunction = dJ;
        controller->MoveForward(previous, previous->lastZ, nullptr, turn);
        std::vector<T> c = controller->activePieceTypes;
        std::sort(c.begin(), c.end());
        return c;
    }
    TrackPiece* previous = nullptr;
    TrackPieceController* controller = nullptr;
};

TEST_F(TrackPieceControllerTest, TheRulesKeepTheTypesThatFitDistancesEnvironmentAndTurnBalance) {
    const T S = T::ZForestStaight, L = T::ZForestTurnLeft, R = T::ZForestTurnRight, J = T::ZForestJunction,
            X = T::ZForestToMine;
    // The distances are those since the last environment change, turn and junction. The sign of
    // turn tells which way the track leans: 3 rules out another left turn, -3 another right one.
    struct Case {
        const char* what;
        float dE, dT, dJ;
        int turn;
        bool limits, allowTurn;
        std::vector<T> want;
    };
    // The edges differ in strictness. A turn is allowed from dT 200 and due at 1000, both
    // inclusive, while a junction needs dJ above 1000 and a change needs dE above 100. A due
    // junction goes before a due turn, and a due turn before a due change. With limits off the
    // distances and allowTurn no longer count, but the balance does: at 3 both L and J go, since a
    // fork also offers a left turn.
    const std::vector<Case> cases{
        {"turn too soon; change not yet (dE equal to minLength)", 100, 199, 0, 0, true, true, {S}},
        {"dT equal to the minimum allows a turn", 100, 200, 0, 0, true, true, {S, L, R}},
        {"a turn is due", 100, 1000, 0, 0, true, true, {L, R}},
        {"dJ equal to the minimum is not a junction due", 100, 1000, 1000, 0, true, true, {L, R}},
        {"a due junction replaces a due turn", 100, 1000, 1001, 0, true, true, {J}},
        {"a junction is due as soon as a turn is allowed", 100, 200, 1001, 0, true, true, {J}},
        {"past minLength a change may come", 101, 0, 0, 0, true, true, {S, X}},
        {"past maxLength only a change", 501, 0, 0, 0, true, true, {X}},
        {"a due turn defers the change", 501, 1000, 0, 0, true, true, {L, R}},
        {"balance 3: no left turn", 100, 200, 0, 3, true, true, {S, R}},
        {"balance 2: left still allowed", 100, 200, 0, 2, true, true, {S, L, R}},
        {"balance -2: right still allowed", 100, 200, 0, -2, true, true, {S, L, R}},
        {"balance -3: no right turn", 100, 200, 0, -3, true, true, {S, L}},
        // A fork is also a turn both ways: with the balance out of its reach the choice goes on without it.
        {"a due junction out of the balance's reach", 100, 200, 1001, -4, true, true, {S, L}},
        {"the same with a turn due", 100, 1000, 1001, 3, true, true, {R}},
        {"environment without turns", 100, 5000, 5000, 0, true, false, {S}},
        {"limits off: junctions and turns at any distance", 100, 0, 0, 0, false, false, {S, L, R, J}},
        {"limits off keeps the balance", 100, 0, 0, 3, false, false, {S, R}},
        {"limits off, balance -3", 100, 0, 0, -3, false, true, {S, L}},
    };
    for (const Case& c : cases) {
        // Both switches live in shared state, so each row sets both and inherits nothing from the
        // row before.
        controller->limitTurns = c.limits;
        TrackDatas::FindEnvData(EnvType::Forest)->allowTurn = c.allowTurn;
        std::vector<T> want = c.want;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Candidates(c.dE, c.dT, c.dJ, c.turn), want) << c.what;
    }
}

TEST_F(TrackPieceControllerTest, AQueuedTypeWinsOverEveryRule) {
    // ZMineSlope is of another environment and has no object here, a turn is long due and the
    // balance is 9, yet it is returned because it is first in the queue. It is also taken off,
    // leaving Tutorial for the next call.
    std::vector<T> queue{T::ZMineSlope, T::Tutorial};
    previous->DistanceSinceLastTurn = 5000;
    EXPECT_EQ(controller->MoveForward(previous, 0, &queue, 9), T::ZMineSlope);
    EXPECT_EQ(queue, std::vector<T>{T::Tutorial});
}

TEST_F(TrackPieceControllerTest, ImpossibleChoicesFallBackToTheEnvironmentsStraightWithTheirLogLines) {
    previous->lastZ = 1234;
    {
        // At 501 a change is the only thing allowed, but the sole transition on hand leads to Mine
        // while the record now permits just Snow. Nothing passes the filter, and the error gives
        // the track z at which that happened.
        TrackDatas::FindEnvData(EnvType::Forest)->postEnvSets = {EnvType::Snow};
        tests::LogCapture log;
        previous->DistanceSinceLastEnvironmentChange = 501;
        EXPECT_EQ(controller->MoveForward(previous, previous->lastZ, nullptr, 0), T::ZForestStaight);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Cannot Find a valid piece at distance 1234"));
    }
    {
        // At dT 1000 the left and right turns are the only candidates. Weights of 0 and -3 both
        // count as nothing, so there are candidates but no total to draw from, which is a
        // different failure from the one above.
        TrackDatas::pieceDefinesMap[T::ZForestTurnLeft].probability = 0;
        TrackDatas::pieceDefinesMap[T::ZForestTurnRight].probability = -3;
        tests::LogCapture log;
        previous->DistanceSinceLastEnvironmentChange = 0;
        previous->DistanceSinceLastTurn = 1000;
        EXPECT_EQ(controller->MoveForward(previous, 0, nullptr, 0), T::ZForestStaight) << "every candidate weighs <= 0";
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "None of TrackPiece can be Selected."));
    }
    {
        // Without a record there are no lengths or spacings to apply, so the straight is taken
        // from the environment of the previous piece. This block comes last because it empties the
        // table.
        TrackDatas::envsList.clear();
        tests::LogCapture log;
        EXPECT_EQ(controller->MoveForward(previous, 0, nullptr, 0), T::ZForestStaight);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No environment record for Forest"));
    }
}

TEST_F(TrackPieceControllerTest, TypesAreDrawnByTheirWeights) {
    previous->DistanceSinceLastEnvironmentChange = 101;  // candidates: the straight (12) and the transition (1)
    std::map<T, int> seen;
    // With weights 12 and 1, 13000 draws should give about 12000 and 1000, a ratio of 12. The
    // fixture seeds the generator, so the counts repeat from run to run.
    for (int i = 0; i < 13000; ++i) ++seen[controller->MoveForward(previous, 0, nullptr, 0)];
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(static_cast<double>(seen[T::ZForestStaight]) / seen[T::ZForestToMine], 12.0, 1.2);
}

// The draw over running totals picks exactly what a draw from a list holding each index weight times
// picks, for the same seed, so that runs repeat as they did; and a weight costs nothing by its size.
TEST_F(TrackPieceControllerTest, WeightedDrawsMatchTheWeightListWithoutBuildingIt) {
    const std::vector<int> weights = {3, 0, 5, -2, 1, 12};
    // The running totals are 3, 3, 8, 8, 9, 21. A weight of zero or less repeats the total before
    // it and so covers no number. The expanded list has 21 entries: a draw of 7 gives index 2 in
    // both forms, and a draw of 8 gives index 4.
    std::vector<std::int64_t> totals;
    std::vector<std::size_t> expanded;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        totals.push_back((totals.empty() ? 0 : totals.back()) + std::max(weights[i], 0));
        for (int k = 0; k < weights[i]; ++k) expanded.push_back(i);
    }
    engine::Random::InitState(77);
    std::vector<std::size_t> drawn;
    for (int i = 0; i < 500; ++i) drawn.push_back(TrackPieceController::DrawWeighted(totals));
    // Seeding again replays the same numbers for the second method. The sequences stay in step
    // only if DrawWeighted takes as much from the generator as a single RangeInt call does.
    engine::Random::InitState(77);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(drawn[static_cast<std::size_t>(i)],
                  expanded[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(expanded.size())))])
            << "draw " << i;

    // Weights up to the integer limit, alone and together (their total passes 32 bits).
    constexpr int kMost = std::numeric_limits<int>::max();
    previous->DistanceSinceLastEnvironmentChange = 101;  // candidates: the straight and the transition
    TrackDatas::pieceDefinesMap[T::ZForestStaight].probability = kMost;
    // The transition still weighs 1 against 2147483647, so a single draw is enough to expect the
    // straight.
    EXPECT_EQ(controller->MoveForward(previous, 0, nullptr, 0), T::ZForestStaight);
    // Two such weights add up to 4294967294, which an int cannot hold. The draw must still be
    // even, about 1000 of 2000 each.
    TrackDatas::pieceDefinesMap[T::ZForestToMine].probability = kMost;
    std::map<T, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[controller->MoveForward(previous, 0, nullptr, 0)];
    EXPECT_NEAR(seen[T::ZForestStaight], 1000, 150);
    EXPECT_NEAR(seen[T::ZForestToMine], 1000, 150);

    // Objects of one type are weighted against each other as well, so the large total is tried in
    // that second draw too.
    for (int i = 0; i < 2; ++i) {
        TrackPiece& piece = AddPathPiece(T::ZMineSlope, {});
        piece.probability = kMost;
        piece.transform().SetPosition({0, -2000, 0});
    }
    controller->activePieceTypes = {T::ZMineSlope};
    EXPECT_NE(controller->GetRandomTrackPieceByType(previous, T::ZMineSlope, false), nullptr);
}

TEST_F(TrackPieceControllerTest, ObjectsAreTakenOnlyFreeAndInsideTheirDistanceWindow) {
    TrackPiece& windowed = AddPathPiece(T::ZSnowSlope, {});
    // A native window is measured by the distance since the last environment change, any other by
    // the track z. Without maxActive the upper bound is the largest float, which stands for no
    // bound.
    struct Case {
        const char* what;
        bool native, secondLaps, maxActive;
        float zMin, zMax;
        float dE, lastZ;
        bool taken;
    };
    // In the refused window rows with a lower bound, the distance that should not be read is 9000,
    // which would let the piece through if the wrong one were used. The second-lap rows are
    // native, yet their threshold of 16000 is compared with the track z.
    const std::vector<Case> cases{
        {"native window, before it", true, false, false, 500, 0, 499.9f, 9000, false},
        {"native window, at its start", true, false, false, 500, 0, 500, 0, true},
        {"absolute window reads the track z", false, false, false, 500, 0, 9000, 499, false},
        {"absolute window, inside", false, false, false, 500, 0, 0, 500, true},
        {"upper bound inclusive", true, false, true, 0, 800, 800, 0, true},
        {"past the upper bound", true, false, true, 0, 800, 800.1f, 0, false},
        {"second lap: not at 16000", true, true, false, 0, 0, 0, 16000, false},
        {"second lap: past 16000", true, true, false, 0, 0, 0, 16000.5f, true},
    };
    for (const Case& c : cases) {
        windowed.isNative = c.native;
        windowed.isSecondLaps = c.secondLaps;
        windowed.zMinimum = c.zMin;
        windowed.zMaximum = c.maxActive ? c.zMax : std::numeric_limits<float>::max();
        previous->DistanceSinceLastEnvironmentChange = c.dE;
        previous->lastZ = c.lastZ;
        // A failed search removes the type from this list, so it has to be filled again before
        // each call.
        controller->activePieceTypes = {T::ZSnowSlope};
        tests::LogCapture log;
        TrackPiece* got = controller->GetRandomTrackPieceByType(previous, T::ZSnowSlope, false);
        EXPECT_EQ(got, c.taken ? &windowed : nullptr) << c.what;
        if (!c.taken) {
            EXPECT_TRUE(log.Has(engine::LogLevel::Error, "None of TrackPiece can be Selected.")) << c.what;
        }
    }
    // Lifts the limits left by the last row, so that the refusals below come from the piece's
    // place alone.
    windowed.zMinimum = 0;
    windowed.isSecondLaps = false;
    controller->activePieceTypes = {T::ZSnowSlope};
    windowed.transform().SetPosition({0, -400, 0});
    EXPECT_EQ(controller->GetRandomTrackPieceByType(previous, T::ZSnowSlope, false), nullptr) << "above -500: not free";
    windowed.transform().SetPosition({0, -2000, 0});
    // The height of -2000 would count as parked, so it is the entry in the track's active list
    // that makes the piece taken.
    track_->activeTrackPieces.push_back(&windowed);
    controller->activePieceTypes = {T::ZSnowSlope};
    EXPECT_EQ(controller->GetRandomTrackPieceByType(previous, T::ZSnowSlope, false), nullptr) << "laid: not free";
}

TEST_F(TrackPieceControllerTest, ATypeWithoutFreeObjectsGivesWayToAnotherCandidate) {
    controller->activePieceTypes = {T::ZSnowStaight, T::ZMineStaight};
    controller->Recalculate();
    // The only Snow straight is at track height and therefore in use. The search strikes that type
    // from the candidates and goes on to the Mine straight parked by SetUp.
    AddPathPiece(T::ZSnowStaight, {}).transform().SetPosition({0, 0, 0});
    TrackPiece* got = controller->GetRandomTrackPieceByType(previous, T::ZSnowStaight, false);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->pieceType, T::ZMineStaight);
    EXPECT_EQ(controller->activePieceTypes, std::vector<T>{T::ZMineStaight});
    // The Mine straight is still a candidate and still parked, but a type with no entry in the
    // registry gives null without turning to it.
    EXPECT_EQ(controller->GetRandomTrackPieceByType(previous, T::ZMaxx, false), nullptr) << "no registered pieces";
}

TEST_F(TrackPieceControllerTest, TheRegistryKeepsAscendingMinimumWithNewTiesFirstAndForgetsDestroyedPieces) {
    TrackPiece& a = AddPathPiece(T::ZRockSlope, {});
    // The piece was registered at creation with a minimum of 0. Changing the field does not move
    // it in the list, so it is taken out and put back to be sorted by 100.
    a.zMinimum = 100;
    TrackPieceController::RemoveFromChunks(&a);
    TrackPieceController::AddToChunks(&a);
    TrackPiece& b = AddPathPiece(T::ZRockSlope, {});  // zMinimum 0 at creation
    TrackPiece& c = AddPathPiece(T::ZRockSlope, {});
    const auto& list = TrackPieceController::trackPieces[T::ZRockSlope];
    EXPECT_EQ(list, (std::vector<TrackPiece*>{&c, &b, &a}));
    // The registry holds plain pointers, so a destroyed piece has to leave it. The list is checked
    // once the pending destruction has been carried out.
    scene.Destroy(c.gameObject());
    scene.FlushDestroyed();
    EXPECT_EQ(TrackPieceController::trackPieces[T::ZRockSlope], (std::vector<TrackPiece*>{&b, &a}));
}

TEST_F(TrackPieceControllerTest, NoTutorialPieceIsLogged) {
    tests::LogCapture log;
    // SetUp creates no piece of the Tutorial type, so the search ends with null and a log line.
    EXPECT_EQ(controller->TutorialTrackPiece(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There do not have a TutorialTrackPiece."));
}

}  // namespace
}  // namespace game
