#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/run/SwipeDir.h"
#include "game/track/PieceType.h"
#include "game/track/TrackPiece.h"

namespace tests {

/// Plays the running state through every corner and fork of the endless track: swipes the way a square
/// corner turns once the runner is told it may, picks a branch at every fork (seeded, so runs repeat) and
/// steers back to the middle afterwards. Obstacles are not dodged: the runner's capsule is kept off (the
/// path is then its ground), since without crash handling it would stop dead against the first obstacle in
/// its lane. Call `Steer` once after every frame.
class RunnerAutopilot {
public:
    /// Farther than this past a piece's end while still on it means the runner missed a corner.
    static constexpr float kOffRoadSlack = 60;

    explicit RunnerAutopilot(std::uint32_t seed) : rng_(seed) {}

    /// Reacts to what the last frame did; answers an empty text, or why the runner is off the road.
    std::string Steer(game::Game& game) {
        game::Running* running = game.GetRunning();
        game::Character* runner = game.GetCharacter();
        if (!running || !runner) return {};
        game::TrackPiece* piece = runner->OnTrackPiece();
        if (!piece) return "the runner has no track piece";
        // Entering a piece switches the capsule back on; off again before the next move.
        runner->SetControllerEnabled(false);

        if (piece != lastPiece_) {
            lastPiece_ = piece;
            // A fork's branch is picked once, on entering it, so the choice holds through its turn.
            goRight_ = Coin();
            ++piecesEntered_;
        }

        if (running->willTurnNextSegment) {
            // A square fork turns both ways (IsTurnLeft and IsTurnRight are both true): pick one.
            const bool right = piece->IsJunction() ? goRight_ : !piece->IsTurnLeft();
            running->HandleSwipe(right ? game::SwipeDir::Right : game::SwipeDir::Left);
            ++turnsTaken_;
        } else if (piece->IsJunction() && !piece->IsSquare() && piece->CurrentSegment() < 2) {
            // On a curved fork the side steered to at its turn picks the branch (right when centred).
            const float x = runner->NextCharPos.x;
            if (goRight_ && x < 0) running->HandleSwipe(game::SwipeDir::RightLean);
            if (!goRight_ && x >= 0) running->HandleSwipe(game::SwipeDir::LeftLean);
        } else if (!piece->IsJunction()) {
            Recentre(*running, runner->NextCharPos.x);
        }

        if (runner->z > piece->lastZ + kOffRoadSlack)
            return "the runner ran " + std::to_string(runner->z - piece->lastZ) + " units past the end of its " +
                   std::string(game::PieceTypeName(piece->pieceType)) + " piece (missed corner?)";
        return {};
    }

    /// Square corners swiped so far.
    int TurnsTaken() const { return turnsTaken_; }
    /// Pieces the runner has entered so far.
    int PiecesEntered() const { return piecesEntered_; }

private:
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }

    /// Steers the sideways offset back towards 0 by one step, stopping once it changes sign.
    static void Recentre(game::Running& running, float x) {
        constexpr float kStep = 2;  // larger than one frame's steering step at 60 frames per second
        if (x > kStep)
            running.HandleSwipe(game::SwipeDir::LeftLean);
        else if (x < -kStep)
            running.HandleSwipe(game::SwipeDir::RightLean);
    }

    std::minstd_rand rng_;
    game::TrackPiece* lastPiece_ = nullptr;
    bool goRight_ = false;
    int turnsTaken_ = 0;
    int piecesEntered_ = 0;
};

}  // namespace tests
