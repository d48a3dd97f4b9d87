// The game scene's fixed run opening: the track's segment list is laid right after each run's start piece,
// and the list the scene ships (empty) leaves the random choices alone.
#include "game/track/TrackSegment.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/profile/PlayerInfo.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using T = PieceType;

class TrackSegmentTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        FrontScreenRunTest::SetUp();
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        clearTrack = true;
    }
    /// The types laid from the run's start piece on, the start piece itself not counted.
    std::vector<PieceType> LaidAfterTheStart(std::size_t count) const {
        std::vector<PieceType> out;
        const TrackPiece* p = track->activeTrackPieces.empty() ? nullptr : track->activeTrackPieces.front();
        for (p = p ? p->NextTrackPiece : nullptr; p && out.size() < count; p = p->NextTrackPiece)
            out.push_back(p->pieceType);
        return out;
    }
};

TEST_F(TrackSegmentTest, TheScenesSegmentListIsLaidFirstInEveryRun) {
    ASSERT_NE(track->trackSegment, nullptr) << "the game scene's track carries its segment";
    EXPECT_TRUE(track->trackSegment->pieces.empty()) << "the shipped scene opens every run at random";
    const std::vector<PieceType> opening{T::ZForestSquareTurnLeft, T::ZForestStaight, T::ZForestJunction};
    track->trackSegment->pieces = opening;
    StartFromTheFrontScreen();
    Frames(10);  // the chain is laid ahead piece by piece
    EXPECT_EQ(LaidAfterTheStart(opening.size()), opening);
    EXPECT_TRUE(track->QueueList.empty()) << "every queued piece was laid";

    // The next run opens the same way: the list is queued again, not used up.
    track->Restart();
    track->CreateTrackRoot(EnvType::Forest);
    track->LayTrackPieces();
    std::vector<PieceType> next = LaidAfterTheStart(1);
    next.insert(next.end(), track->QueueList.begin(), track->QueueList.end());
    EXPECT_EQ(next, opening);
}

}  // namespace
}  // namespace game
