/*
 * Plays a run for 6000 frames, swiping at turns, and prints how far each frame's forward step
 * strays from what the speed predicts. It holds no expectations: the printed lines are its result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "game/run/Character.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "game/track/PieceType.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {
using testing::GameSceneTest;
TEST_F(GameSceneTest, ZZExplore) {
    Frames(2);
    game->StartNewRun(false);
    Frames(3);
    Character* c = game->GetCharacter();
    Running* r = game->GetRunning();
    float lastZ = c->z;
    TrackPiece* lastPiece = c->currentTrackPiece;
    int pieces = 0;
    float maxJump = 0;
    for (int i = 0; i < 6000; ++i) {
        // The swipe is given before the frame is stepped, so the turn is already asked for when
        // that frame runs. Its side comes from the piece the character is on, hence the null
        // check.
        if (r->willTurnNextSegment && c->currentTrackPiece) {
            r->HandleSwipe(c->currentTrackPiece->IsTurnLeft() ? SwipeDir::Left : SwipeDir::Right);
        }
        Frames(1);
        float dz = c->z - lastZ;
        // The distance for one frame at 60 frames a second: a speed of 30 gives 0.5.
        float expect = game->currentSpeed / 60.0f;
        if (c->currentTrackPiece != lastPiece) {
            ++pieces;
            std::printf("frame %d piece %s z %.2f dz %.2f exp %.2f y %.2f seg %d lastZ %.2f est %.2f\n", i,
                        PieceTypeName(c->currentTrackPiece->pieceType).data(), c->z, dz, expect, c->transform().position().y,
                        c->CurrentSegment, c->currentTrackPiece->lastZ, c->currentTrackPiece->EstimateLength);
            lastPiece = c->currentTrackPiece;
        }
        // The tolerance is 2 units either way. With 0.5 expected, a step of 3 is off by 2.5 and
        // gets printed, while a step of 2 is not.
        if (std::abs(dz - expect) > 2) std::printf("  jump at frame %d: dz %.2f exp %.2f y %.2f\n", i, dz, expect, c->transform().position().y);
        // Keeps the largest deviation of the whole run, including those too small to be printed
        // above.
        maxJump = std::max(maxJump, std::abs(dz - expect));
        lastZ = c->z;
    }
    std::printf("pieces %d z %.1f y %.2f maxJump %.2f grounded %d\n", pieces, c->z, c->transform().position().y, maxJump, (int)c->IsGrounded.Value());
}
}  // namespace
}  // namespace game
