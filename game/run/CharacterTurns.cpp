#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/powerups/Flypack.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

/// A square turn fires when the corner is less than this many lane spacings ahead.
constexpr float kSquareTurnReach = 1.1f;

engine::Vec3 Unit(const engine::Vec3& v) {
    const float l = glm::length(v);
    return l > 1e-6f ? v / l : engine::Vec3(0, 0, 1);
}

}  // namespace

bool Character::ComputeAutoTurn(const TrackPiece& piece) const {
    // Carried through the air, the runner has no swipe for a corner (a swipe changes its lane there): it
    // follows the road round by itself, as a sprint does.
    if (game_ && (game_->IsInSprintMode() || game_->IsInFlypackMode() ||
                  (game_->GetCharacterState() && game_->IsInSpringJumpMode())))
        return true;
    if (piece.IsSquare()) return false;
    if (!piece.IsJunction()) return true;
    // Once a branch of the fork is taken the runner follows it round.
    return EffectiveTrackIndex() != 1 || isTurning;
}

void Character::ResetFlightOnBranch() {
    // The flight's stretch was queued along the main route: it is laid again along this one.
    if (game_ && game_->IsInFlypackMode() && game_->GetFlypack()) game_->GetFlypack()->ResetDistance();
}

void Character::doTurnLeft() {
    afterTurnTrackIndex = 1;
    canTurnAtSqureTurn = true;
    currentTrackIndex = 1;
}

void Character::doTurnRight() {
    afterTurnTrackIndex = 1;
    canTurnAtSqureTurn = true;
    currentTrackIndex = 1;
}

void Character::CheckSquareTurn(engine::Vec3& point, engine::Vec3& direction) {
    TrackPiece* piece = currentTrackPiece;
    if (!piece || piece->PathInUse().size() < 4) return;
    const auto& path = piece->PathInUse();
    const engine::Vec3 corner = path[2];
    const engine::Vec3 n = Unit(path[2] - path[1]);
    const engine::Vec3 runner = transform().position();
    if (glm::dot(corner - runner, n) >= kSquareTurnReach * LaneSpacing()) return;

    canTurnAtSqureTurn = false;
    if (DoTurnLeftNextSegment)
        SqureTurnLeft(*piece);
    else if (DoTurnRightNextSegment)
        SqureTurnRight(*piece);
    const auto& turned = piece->PathInUse();
    CurrentSegment = 2;
    if (piece->CurrentSegment() != 2) piece->SetCurrentSegment(2);
    const engine::Vec3 u = Unit(turned[3] - turned[2]);
    point = turned[2] + u * glm::dot(runner - turned[2], u);
    direction = u;
}

void Character::SqureTurnLeft(TrackPiece& piece) {
    engine::Log::Info("Turn Left:" + std::to_string(engine::Time::frameCount()));
    const auto& main = piece.GeneratedPath;
    const engine::Vec3 n = main.size() >= 4 ? Unit(main[3] - main[2]) : currentDirection;
    dirctionFlag = piece.IsTurnLeft() ? 1 : -1;
    FinishSquareTurn(piece, n, true);
}

void Character::SqureTurnRight(TrackPiece& piece) {
    if (!piece.Alternate_GeneratedPath.empty()) {
        piece.UseAlternaterGeneratedPath = true;
        ResetFlightOnBranch();
    }
    const auto& path = piece.PathInUse();
    const engine::Vec3 n = path.size() >= 4 ? Unit(path[3] - path[2]) : currentDirection;
    dirctionFlag = piece.IsTurnRight() ? 1 : -1;
    FinishSquareTurn(piece, n, false);
}

void Character::FinishSquareTurn(TrackPiece&, const engine::Vec3& n, bool left) {
    const engine::Vec3 facing = static_cast<float>(dirctionFlag) * n;
    transform().SetRotation(engine::Transform::LookRotation(facing));
    currentDirection = facing;
    trackIndex = trackIndexTarget = afterTurnTrackIndex;
    trackIndexPosition = static_cast<float>(afterTurnTrackIndex);
    trackMovement = trackMovementNext = 0;
    x = LaneX(trackIndex);
    if (camera_) camera_->BetweenReset();
    OnTurn.Raise(left);
}

void Character::OnDoTurn(TrackPiece* piece, int segment) {
    if (!IsOverGround || !piece) return;
    const bool square = piece->IsSquare();
    const bool junction = piece->IsJunction();
    if (autoTurn && square) {
        if (piece->IsTurnLeft()) {
            DoTurnLeftNextSegment = true;
            DoTurnRightNextSegment = false;
        } else if (piece->IsTurnRight()) {
            DoTurnRightNextSegment = true;
            DoTurnLeftNextSegment = false;
        }
        canTurnAtSqureTurn = true;
        afterTurnTrackIndex = 1;
    } else if (autoTurn) {
        if (engine::Random::RangeInt(0, 100) <= 49) {
            ChangeTrack(1, 0);
            DoTurnRightNextSegment = true;
            DoTurnLeftNextSegment = false;
        } else {
            ChangeTrack(-1, 0);
            DoTurnLeftNextSegment = true;
            DoTurnRightNextSegment = false;
        }
    } else if (!square && junction) {
        const int lane = EffectiveTrackIndex();
        // On foot the runner stays in lane 1 (steering moves only its offset), so a fork would always be
        // run straight past: in the middle lane the side the player steers to picks the branch.
        const bool right = lane == 2 || (lane == 1 && NextCharPos.x >= 0);
        DoTurnRightNextSegment = right;
        DoTurnLeftNextSegment = !right;
    }

    const auto& path = piece->PathInUse();
    if (track_ && segment >= 0 && static_cast<std::size_t>(segment) + 1 < path.size()) {
        // The origin's arithmetic needs a unit forward: the raw segment vector would shift it by the
        // segment's length times z.
        const engine::Vec3 forward =
            Unit(path[static_cast<std::size_t>(segment) + 1] - path[static_cast<std::size_t>(segment)]);
        track_->MoveCharacterOriginPoint(transform().forward(), forward, z);
    }

    if (DoTurnLeftNextSegment) {
        if (!square) {
            DoTurnLeftNextSegment = false;
            isTurning = true;
        }
        if (junction && track_) track_->CleanupWhenTurnOnJunction(piece, true);
    } else if (DoTurnRightNextSegment) {
        if (!square) {
            if (!piece->Alternate_GeneratedPath.empty()) {
                piece->UseAlternaterGeneratedPath = true;
                ResetFlightOnBranch();
            }
            DoTurnRightNextSegment = false;
            isTurning = true;
        }
        if (junction && track_) track_->CleanupWhenTurnOnJunction(piece, false);
    } else if (!autoTurn) {
        engine::Log::Info("DoTurn");
        CurrentSegment = segment - 1;
        piece->SetCurrentSegment(segment - 1);
    }
}

void Character::OnDoTurnEnd(TrackPiece*, int) { isTurning = false; }

}  // namespace game
