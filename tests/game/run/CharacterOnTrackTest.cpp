#include <gtest/gtest.h>

#include "game/run/Character.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

// The runner on the track the game lays, swiping at every square corner: z only moves forward, by at most
// one frame's run (plus the corner cut of a square turn), across every piece end.
TEST_F(GameSceneTest, TheRunnerRunsTheLaidChainWithZContinuousAcrossPieceEnds) {
    clearTrack = true;
    Frames(2);
    game->StartNewRun(false);
    FramesUntilRunning();
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    Character* runner = game->GetCharacter();
    Running* running = game->GetRunning();
    const float spacing = Track::Instance()->trackSpacing;
    int turns = 0, pieces = 0;
    auto t = runner->OnTurn.Add([&](bool) { ++turns; });
    auto p = runner->OnChangeOnTrackPiece.Add([&](TrackPiece*, TrackPiece*) { ++pieces; });
    float lastZ = runner->z;
    for (int i = 0; i < 1500; ++i) {
        if (running->willTurnNextSegment && runner->currentTrackPiece)
            running->HandleSwipe(runner->currentTrackPiece->IsTurnLeft() ? SwipeDir::Left : SwipeDir::Right);
        const int turnsBefore = turns;
        Frames(1);
        const float dz = runner->z - lastZ;
        const float step = game->currentSpeed / 60.0f;
        EXPECT_GT(dz, 0) << "frame " << i;
        // Where one generated path hands over to the next, z moves by up to 0.7 more than the frame's run.
        EXPECT_LE(dz, step + (turns > turnsBefore ? 1.1f * spacing : 1.0f)) << "frame " << i;
        EXPECT_GT(runner->transform().position().y, -10.0f) << "frame " << i << ": the runner stays on the road";
        lastZ = runner->z;
    }
    EXPECT_GT(pieces, 30);
    EXPECT_GT(runner->z, 1500 * 450 / 60.0f * 0.9f);
}

}  // namespace
}  // namespace game
