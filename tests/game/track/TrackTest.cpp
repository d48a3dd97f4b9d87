/*
 * Lays chains of track pieces and checks the links, the list of active pieces, the queue and the
 * log that result. ShippedTrackTest works on the loaded track data, while CustomTrackTest starts
 * from a default catalogue and edits single records to force a case. A run is built in a fixed
 * order: restart the track, create the root, then lay pieces after it. ChainCursor plays the
 * runner that moves along the links, and QueueList is where a test puts the types that the next
 * extensions must take.
 */
#include "game/track/Track.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "game/track/ChainCursor.h"
#include "game/track/TrackSegment.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::TrackTest;
using T = PieceType;

/// Length and count of the pieces laid from the cursor's piece on along the route it will run.
std::pair<float, int> LaidAhead(const ChainCursor& cursor) {
    // The cursor's own piece counts with its full EstimateLength, however far the cursor has moved
    // into it, so the sum can exceed the distance still to run by up to one piece.
    float length = 0;
    int count = 0;
    // At a fork the alternate link is followed only if the piece is flagged for it and the link is
    // filled; otherwise the walk falls back to the main link. A cursor without a piece gives 0 and
    // 0.
    for (const TrackPiece* p = cursor.piece(); p;
         p = p->UseAlternaterGeneratedPath && p->Alternate_NextTrackPiece ? p->Alternate_NextTrackPiece : p->NextTrackPiece) {
        length += p->EstimateLength;
        ++count;
    }
    return {length, count};
}

class ShippedTrackTest : public TrackTest {
protected:
    void SetUp() override {
        TrackDatas::Load();
        MakeTrack(true);
        // With the tutorial on, the piece after the root would be the tutorial piece; the one test
        // that wants it turns the flag on again itself.
        track_->tutorial = false;
    }
    // Restart comes first so that nothing of the previous run is left when the new root is made.
    // The root can be null if the environment has neither an intro nor a straight to lay, so
    // callers that loop over environments check it.
    TrackPiece* StartRun(EnvType env) {
        track_->Restart();
        TrackPiece* root = track_->CreateTrackRoot(env);
        track_->LayTrackPieces();
        return root;
    }
};

// Each environment is walked for 800 steps of 15, 12000 units in all, and the chain is checked
// after every step, so a bad link shows up at the step that made it.
TEST_F(ShippedTrackTest, ASeededRunKeepsTheChainSoundAndLaidAheadOfTheRunner) {
    for (EnvType env : {EnvType::Forest, EnvType::Mine, EnvType::Rock, EnvType::Snow}) {
        tests::LogCapture log;
        TrackPiece* root = StartRun(env);
        ASSERT_NE(root, nullptr);
        ChainCursor cursor(*track_, root);
        std::set<PieceType> seen;
        int junctionsTaken = 0;
        // The lambda refers to junctionsTaken, a local of this pass of the loop, so the
        // subscription must not outlive the pass. IsJunction adds 1 for a fork and 0 for an
        // ordinary turn.
        auto c = TrackPiece::onDoTurn.Add([&](TrackPiece* p, int) { junctionsTaken += p->IsJunction(); });
        for (int step = 0; step < 800; ++step) {
            ASSERT_TRUE(cursor.Advance(15)) << EnvTypeName(env) << " stalled at z " << cursor.z();
            // Measured as the next frame's walk leaves it (a branch taken this frame is extended then).
            track_->LayTrackChunks(cursor.piece(), cursor.z(), track_->aheadDistance, 0, 0);
            const auto [ahead, count] = LaidAhead(cursor);
            ASSERT_GE(ahead, track_->aheadDistance) << "z " << cursor.z() << " step " << step;
            // A few long pieces could satisfy the distance alone; this also asks for two more
            // pieces beyond the one the cursor is on.
            ASSERT_GE(count, 3);
            const std::vector<std::string> problems = track_->ChainProblems();
            ASSERT_TRUE(problems.empty()) << problems.front();
            seen.insert(cursor.piece()->pieceType);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << EnvTypeName(env);
        // A chain made of one repeated straight would pass all the checks in the loop, so variety
        // is checked separately.
        EXPECT_GT(seen.size(), 1u) << EnvTypeName(env);
        if (env == EnvType::Forest) {
            EXPECT_GT(junctionsTaken, 0);
        }
    }
}

TEST_F(ShippedTrackTest, TurningAtAJunctionDropsTheOtherBranchAndClearsItsLink) {
    StartRun(EnvType::Forest);
    TrackPiece* root = track_->RootPiece();
    // Assigning the list discards whatever StartRun left queued, which makes the junction the
    // first type taken.
    track_->QueueList = {T::ZForestJunction};
    root->NextTrackPiece = nullptr;  // lay the queued junction right after the root
    root->AttachRandomPiece(false, &track_->QueueList, 0);
    TrackPiece* junction = root->NextTrackPiece;
    ASSERT_NE(junction, nullptr);
    ASSERT_TRUE(junction->IsJunction());
    TrackPiece* left = junction->NextTrackPiece;
    TrackPiece* right = junction->Alternate_NextTrackPiece;
    ASSERT_TRUE(left && right) << "the after-junction type on both links at once";
    EXPECT_EQ(left->pieceType, T::ZForestStaight);
    EXPECT_EQ(right->pieceType, T::ZForestStaight);
    EXPECT_TRUE(track_->ChainProblems().empty());

    // The call gets the root, the piece before the junction, and the junction's alternate link is
    // still the one cleared.
    track_->CleanupWhenTurnOnJunction(root, true);  // took the main route
    EXPECT_EQ(junction->Alternate_NextTrackPiece, nullptr);
    EXPECT_EQ(junction->NextTrackPiece, left);
    EXPECT_FALSE(track_->IsPieceInActivePieces(right));
    // A y below -500 is how these tests recognise a deactivated piece: it has been moved away from
    // the track and can be taken for a later extension.
    EXPECT_LT(right->transform().position().y, -500) << "free to be laid again";
    EXPECT_TRUE(track_->IsPieceInActivePieces(left));
    EXPECT_TRUE(track_->ChainProblems().empty());
}

TEST_F(ShippedTrackTest, TheTutorialPieceComesFirstAndSurvivesADroppedBranch) {
    track_->Restart();
    track_->tutorial = true;
    TrackPiece* root = track_->CreateTrackRoot(EnvType::Forest);
    track_->LayTrackPieces();
    ASSERT_NE(root->NextTrackPiece, nullptr);
    TrackPiece* tutorial = root->NextTrackPiece;
    EXPECT_EQ(tutorial->pieceType, T::Tutorial);
    EXPECT_TRUE(track_->IsRunningOnTutorialTrack());

    // A junction whose dropped branch holds the tutorial piece.
    TrackPiece& fork = *AddPieces(T::ZForestJunction).front();
    // This fork is set up by hand beside the running chain. Passing true to AttachPiece hangs the
    // tutorial piece on the alternate link, which is the branch dropped when the main route is
    // taken.
    fork.transform().SetPosition({0, 0, 0});
    fork.Activate();
    fork.AttachPiece(tutorial, true);
    track_->CleanupWhenTurnOnJunction(&fork, true);
    // The tutorial piece leaves the active list like any other dropped piece, but unlike the
    // others it keeps its position.
    EXPECT_FALSE(track_->IsPieceInActivePieces(tutorial));
    EXPECT_GT(tutorial->transform().position().y, -500) << "not deactivated";
}

TEST_F(ShippedTrackTest, PiecesFarBehindAreDroppedAtExactly2000) {
    StartRun(EnvType::Mine);
    ChainCursor cursor(*track_, track_->RootPiece());
    ASSERT_TRUE(cursor.Advance(300));
    TrackPiece* first = track_->activeTrackPieces.front();
    // A fixed lastZ makes the limit exact: 2100 - 100 is 2000 and the piece stays, while 2100.01 -
    // 100 is just over 2000 and it goes. The comparison is therefore strict.
    first->lastZ = 100;
    track_->CleanupTrackPieces(2100);
    EXPECT_TRUE(track_->IsPieceInActivePieces(first));
    track_->CleanupTrackPieces(2100.01f);
    EXPECT_FALSE(track_->IsPieceInActivePieces(first));
}

TEST_F(ShippedTrackTest, AJetpackFlightQueuesStretchesOf180AndOneLanding) {
    TrackPiece* root = StartRun(EnvType::Snow);
    root->NextTrackPiece = nullptr;  // nothing laid after the root: 300 covered from z -60
    // The root's 300 plus three stretches of 180 is 840, short of 1000, so a fourth is queued: 300
    // + 4 * 180 = 1020. The landing is queued after them and is not part of the returned distance.
    EXPECT_FLOAT_EQ(track_->LayJetpackPieces(root, -60, 1000, false), 1020);
    EXPECT_EQ(track_->QueueList, (std::vector<T>{T::SnowJetpack, T::SnowJetpack, T::SnowJetpack, T::SnowJetpack,
                                                 T::SnowJetpackLanding}));
    EXPECT_EQ(track_->FlyOnFirstTrackPiece, root);
    // With a null piece the start comes from FlyOnFirstTrackPiece, so the 500 passed here does not
    // change the result. The held piece is cleared afterwards, and the next flight measures from
    // its own start.
    EXPECT_FLOAT_EQ(track_->LayJetpackPieces(nullptr, 500, 1000, false), 1020) << "the second call measures from the held start";
    EXPECT_EQ(track_->FlyOnFirstTrackPiece, nullptr);

    // Laid by the walk: the queued stretch, each piece 180 long, then the landing.
    ChainCursor cursor(*track_, root);
    const float covered = track_->LayJetpackPieces(root, root->StartZ(), 1000, false);
    // Taking off the root's length leaves only the stretches: for 1020 covered, (1020 - 300) / 180
    // is 4. The same number is then the index of the landing in the laid list.
    const auto stretches = static_cast<std::size_t>((covered - root->EstimateLength) / 180);
    ASSERT_TRUE(cursor.Advance(1400));
    std::vector<T> laid;
    for (const TrackPiece* p = root->NextTrackPiece; p; p = p->NextTrackPiece) laid.push_back(p->pieceType);
    ASSERT_GT(laid.size(), stretches);
    EXPECT_EQ(laid[stretches], T::SnowJetpackLanding);
    for (std::size_t i = 0; i < stretches; ++i) EXPECT_EQ(laid[i], T::SnowJetpack) << i;
    // Compares where neighbouring pieces really end, so the length laid must match the 180 that
    // the queue calculation counts on.
    for (const TrackPiece* p = root->NextTrackPiece; p->pieceType == T::SnowJetpack; p = p->NextTrackPiece)
        EXPECT_FLOAT_EQ(p->lastZ - p->PreviousTrackPiece->lastZ, 180);
}

// MakeTrack(false) leaves the stock of piece objects to the test, which adds what it needs with
// AddPieces. A type with a record but no objects cannot be laid, and the content error test builds
// on that.
class CustomTrackTest : public TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
        track_->tutorial = false;
    }
};

TEST_F(CustomTrackTest, ACompoundRunLaysItsMiddlesAndItsEndOnePerExtension) {
    // The reference edits the record in the catalogue itself, so every slope laid from here on
    // opens a compound: the slope, two to four straights, then a left turn.
    PieceTypeDefine& start = TrackDatas::pieceDefinesMap[T::ZRockSlope];
    start.TrackCategory = TrackPieceTypeCategory::kTrackPieceCategoryCompoundPieceStart;
    start.CompoundPieceMiddleType = T::ZRockStaight;
    start.CompoundPieceEndType = T::ZRockTurnLeft;
    start.CompoundPieceMinMiddleCount = 2;
    start.CompoundPieceMaxMiddleCount = 4;
    AddPieces(T::ZRockFlatIntro);
    AddPieces(T::ZRockSlope, 2);
    AddPieces(T::ZRockStaight, 6);
    AddPieces(T::ZRockTurnLeft, 2);
    std::set<int> middles;
    // The middle count is drawn anew for each compound; twenty runs give 2, 3 and 4 each a chance
    // to appear, and the set at the end requires both limits to be included.
    for (int run = 0; run < 20; ++run) {
        track_->Restart();
        TrackPiece* root = track_->CreateTrackRoot(EnvType::Rock);
        track_->trackSegment = nullptr;
        track_->LayTrackPieces();
        ASSERT_NE(root->NextTrackPiece, nullptr);
        // The piece goes back to the stock before its link is cut; otherwise it would stay in use
        // with nothing in the chain leading to it.
        root->NextTrackPiece->Deactivate();
        root->NextTrackPiece = nullptr;
        track_->QueueList = {T::ZRockSlope};
        root->AttachRandomPiece(false, &track_->QueueList, 0);
        TrackPiece* p = root->NextTrackPiece;
        ASSERT_EQ(p->pieceType, T::ZRockSlope);
        int count = 0;
        // The slope has used up the queue, so what follows comes from the compound itself. With
        // three middles the loop runs four times, and the last pass meets the turn and leaves
        // without counting it.
        for (;;) {
            p->AttachRandomPiece(false, &track_->QueueList, 0);
            p = p->NextTrackPiece;
            ASSERT_NE(p, nullptr);
            if (p->pieceType != T::ZRockStaight) break;
            ++count;
        }
        EXPECT_EQ(p->pieceType, T::ZRockTurnLeft);
        middles.insert(count);
    }
    EXPECT_EQ(middles, (std::set<int>{2, 3, 4}));
}

TEST_F(CustomTrackTest, ContentErrorsAreLoggedAndAnsweredWithAStraightOrANormalRun) {
    // Mine straights are the only objects in the whole test. The blocks share one track and one
    // catalogue, so a record erased in one block stays erased in those after it.
    AddPieces(T::ZMineStaight, 4);
    {
        tests::LogCapture log;
        track_->Restart();
        TrackPiece* root = track_->CreateTrackRoot(EnvType::Mine);
        ASSERT_NE(root, nullptr) << "an intro type without objects: the environment's straight";
        EXPECT_EQ(root->pieceType, T::ZMineStaight);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There is null Piece Attached: ZMineFlatIntro"));
    }
    {
        tests::LogCapture log;
        TrackDatas::pieceDefinesMap.erase(T::ZMineFlatIntro);
        track_->Restart();
        TrackPiece* root = track_->CreateTrackRoot(EnvType::Mine);
        ASSERT_NE(root, nullptr) << "no intro record: the environment's straight";
        EXPECT_EQ(root->pieceType, T::ZMineStaight);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No intro piece type for Mine"));
    }
    {
        tests::LogCapture log;
        track_->Restart();
        // Snow has no objects at all, so the fallback from intro to straight fails too and the
        // root is null.
        EXPECT_EQ(track_->CreateTrackRoot(EnvType::Snow), nullptr);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There is null Piece Attached: ZSnowStaight"));
    }
    {
        tests::LogCapture log;
        track_->Restart();
        track_->tutorial = true;
        TrackPiece* root = track_->CreateTrackRoot(EnvType::Mine);
        track_->LayTrackPieces();
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There do not have a TutorialTrackPiece."));
        EXPECT_FALSE(track_->tutorial);
        EXPECT_FALSE(track_->IsRunningOnTutorialTrack());
        ASSERT_NE(root->NextTrackPiece, nullptr);
        EXPECT_EQ(root->NextTrackPiece->pieceType, T::ZMineStaight);
    }
    {
        tests::LogCapture log;
        TrackDatas::pieceDefinesMap.erase(T::ZMineSlope);
        track_->QueueList = {T::ZMineSlope};
        // There is no Restart in this block: it extends the run left standing by the tutorial
        // block, whose root already has a piece after it.
        TrackPiece* last = track_->RootPiece()->NextTrackPiece;
        last->AttachRandomPiece(false, &track_->QueueList, 0);
        EXPECT_EQ(last->NextTrackPiece, nullptr);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "ERROR!!! 'ZMineSlope' is NOT in the current pool! Expect game crash!"));
    }
}

TEST_F(CustomTrackTest, TheCharacterOriginKeepsTheRunnersDistanceAcrossATurn) {
    // The runner stands 250 along z from the old origin. The new origin is that point moved back
    // 250 along the new direction: (0, 0, 250) - (250, 0, 0) = (-250, 0, 250), so the distance run
    // does not jump at the turn.
    track_->MoveCharacterOriginPoint({0, 0, 1}, {1, 0, 0}, 250);
    const engine::Vec3 runner = track_->origin->position() + engine::Vec3(1, 0, 0) * 250.0f;
    EXPECT_NEAR(track_->GetDistanceSinceCharacterOrigin(runner, {1, 0, 0}), 250, 1e-3f);
    EXPECT_LT(glm::distance(track_->origin->position(), engine::Vec3(-250, 0, 250)), 1e-3f);
    track_->ResetOriginPoint();
    EXPECT_LT(glm::length(track_->origin->position()), 1e-6f);
    // Track index times spacing: 2 * 30 = 60.
    EXPECT_FLOAT_EQ(track_->GetTrackX(2), 60);
    EXPECT_FLOAT_EQ(track_->trackSpacing, 30);
}

}  // namespace
}  // namespace game
