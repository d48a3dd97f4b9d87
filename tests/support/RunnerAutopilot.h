#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/run/SwipeDir.h"
#include "game/track/PieceType.h"
#include "game/track/TrackPiece.h"

namespace tests {

/// Plays the running state through every corner and fork of the endless track: swipes the way a square
/// corner turns once the runner is told it may, picks a branch at every fork (seeded, so runs repeat) and
/// steers back to the middle afterwards. Call `Steer` (or `Decide`) once after every frame.
class RunnerAutopilot {
public:
    /// Farther than this past a piece's end while still on it means the runner missed a corner.
    static constexpr float kOffRoadSlack = 60;

    explicit RunnerAutopilot(std::uint32_t seed) : rng_(seed) {}

    /// What to do after a frame: at most one swipe or lean, or why the runner is off the road.
    struct Decision {
        game::SwipeDir swipe = game::SwipeDir::None;
        std::string offRoad;
    };

    /// Reacts to what the last frame did without touching the game, for callers that play the decision
    /// through the input (tools recording a script).
    Decision Decide(game::Game& game) {
        Decision d;
        game::Running* running = game.GetRunning();
        game::Character* runner = game.GetCharacter();
        if (!running || !runner || game.GetCharacterState() != running) return d;
        game::TrackPiece* piece = runner->OnTrackPiece();
        if (!piece) {
            d.offRoad = "the runner has no track piece";
            return d;
        }
        if (piece != lastPiece_) {
            lastPiece_ = piece;
            // A fork's branch is picked once, on entering it, so the choice holds through its turn.
            goRight_ = Coin();
            ++piecesEntered_;
        }

        if (running->willTurnNextSegment) {
            // A square fork turns both ways (IsTurnLeft and IsTurnRight are both true): pick one.
            const bool right = piece->IsJunction() ? goRight_ : !piece->IsTurnLeft();
            d.swipe = right ? game::SwipeDir::Right : game::SwipeDir::Left;
            ++turnsTaken_;
        } else if (piece->IsJunction() && !piece->IsSquare() && piece->CurrentSegment() < 2) {
            // On a curved fork the side steered to at its turn picks the branch (right when centred).
            const float x = runner->NextCharPos.x;
            if (goRight_ && x < 0) d.swipe = game::SwipeDir::RightLean;
            if (!goRight_ && x >= 0) d.swipe = game::SwipeDir::LeftLean;
        } else if (!piece->IsJunction()) {
            d.swipe = Recentre(runner->NextCharPos.x);
        }

        if (runner->z > piece->lastZ + kOffRoadSlack)
            d.offRoad = "the runner ran " + std::to_string(runner->z - piece->lastZ) + " units past the end of its " +
                        std::string(game::PieceTypeName(piece->pieceType)) + " piece (missed corner?)";
        return d;
    }

    /// Decides and plays the decision on the running state at once; answers an empty text, or why the
    /// runner is off the road.
    std::string Steer(game::Game& game) {
        Decision d = Decide(game);
        if (d.swipe != game::SwipeDir::None && game.GetRunning()) game.GetRunning()->HandleSwipe(d.swipe);
        return d.offRoad;
    }

    /// Square corners swiped so far.
    int TurnsTaken() const { return turnsTaken_; }
    /// Pieces the runner has entered so far.
    int PiecesEntered() const { return piecesEntered_; }

private:
    // The engine's own generator: the standard distributions may draw differently from one library to the
    // next, and the runs must repeat.
    bool Coin() { return rng_.Range(0, 2) == 1; }

    /// The lean that steers the sideways offset back towards 0, none once it is within one step.
    static game::SwipeDir Recentre(float x) {
        constexpr float kStep = 2;  // larger than one frame's steering step at 60 frames per second
        if (x > kStep) return game::SwipeDir::LeftLean;
        if (x < -kStep) return game::SwipeDir::RightLean;
        return game::SwipeDir::None;
    }

    engine::Random rng_;
    game::TrackPiece* lastPiece_ = nullptr;
    bool goRight_ = false;
    int turnsTaken_ = 0;
    int piecesEntered_ = 0;
};

}  // namespace tests
