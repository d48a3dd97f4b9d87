#include "engine/core/Random.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

/// Yaw smoothing of the camera on square pieces (a quick snap after the corner).
constexpr float kSquarePieceRotationSpeed = 15;

}  // namespace

void Character::ChooseNextTrackPiece(TrackPiece* piece) {
    TrackPiece* old = currentTrackPiece;
    currentTrackPiece = piece;
    OnChangeOnTrackPiece.Raise(old, piece);
    if (piece) {
        if (!camera_) camera_ = GameCamera::Instance();
        if (camera_)
            camera_->SmoothRotationSpeed = piece->IsSquare() ? kSquarePieceRotationSpeed : turnSmoothRotationSpeed;
        if (piece->IsSlope())
            SetControllerEnabled(false);
        else if (!(game_ && game_->IsInSprintMode()))
            SetControllerEnabled(true);
        if (piece->IsJunction() && game_ && game_->IsInFlypackMode() && isCharacterInMidTrack()) {
            // The shared generator: a seeded run flies the same way every time.
            StartLaneChange(engine::Random::RangeInt(0, 100) < 60 ? -1 : 1, LaneChangeDuration());
        }
    }
    if (track_) track_->CleanupTrackPieces(z);
}

void Character::ChangeOnTrackPiece(TrackPiece* piece) {
    if (!piece || piece == currentTrackPiece) return;
    OnChangeOnTrackPiece.Raise(currentTrackPiece, piece);
    currentTrackPiece = piece;
}

bool Character::EnterNextPiece() {
    TrackPiece* from = currentTrackPiece;
    if (!from) return false;
    TrackPiece* next = from->UseAlternaterGeneratedPath ? from->Alternate_NextTrackPiece : from->NextTrackPiece;
    // Without a successor the runner waits on its piece: the walk lays one and the next frame goes on.
    if (!next) return false;
    CurrentSegment = 0;
    ClearTurnFlags();
    ChooseNextTrackPiece(next);
    next->EnsurePath();
    return currentTrackPiece == next && next->PathInUse().size() >= 2;
}

bool Character::EnterPreviousPiece() {
    TrackPiece* from = currentTrackPiece;
    if (!from || !from->PreviousTrackPiece) return false;
    TrackPiece* previous = from->PreviousTrackPiece;
    ClearTurnFlags();
    ChooseNextTrackPiece(previous);
    previous->EnsurePath();
    const int points = static_cast<int>(previous->PathInUse().size());
    if (currentTrackPiece != previous || points < 2) return false;
    // Running backwards the runner enters the previous piece at its end, on its last segment.
    CurrentSegment = points - 2;
    return true;
}

void Character::WriteSegment(int segment) {
    CurrentSegment = segment;
    if (currentTrackPiece) currentTrackPiece->SetCurrentSegment(segment);
}

void Character::MoveCharacterToRevivePosition() {
    TrackPiece* piece = currentTrackPiece;
    if (!piece) return;
    if (piece->CheckPoints.empty() && piece->lastZ - z < 20 && piece->NextTrackPiece) piece = piece->NextTrackPiece;

    // Checkpoint lanes 0, 1, 2 stand for the offsets -30, 0, +30 from the path line; the runner keeps the
    // middle lane's index so that the camera and the fork rule see it on the path line.
    const std::optional<float> lane = piece->GetNextCheckPoint_Type("TrackNumber", z);
    const std::optional<float> checkpointZ = piece->GetNextCheckPoint_Type("Z", z);
    trackIndex = trackIndexTarget = 1;
    trackIndexPosition = 1;
    trackMovement = trackMovementNext = 0;
    x = LaneX(1);
    SetNewPos(lane ? static_cast<int>(*lane) - 1 : 0);

    // Without a checkpoint the runner is put back on the path where it is.
    const float placeZ = checkpointZ ? *checkpointZ + piece->lastZ - piece->EstimateLength : z;
    if (piece != currentTrackPiece) ChooseNextTrackPiece(piece);
    const engine::Vec4 placed = piece->GetPosition(0, placeZ, &transform(), piece->UseAlternaterGeneratedPath);
    const engine::Vec3 onPath(placed);
    const engine::Vec3 position = onPath + engine::Vec3(0, 3, 0);
    transform().SetPosition(position);
    currentPosition = onPath;
    currentDirection = transform().forward();
    WriteSegment(static_cast<int>(placed.w));

    z += glm::dot(position - lastcharacterPosition, transform().forward());
    lastcharacterPosition = position;
    if (track_ && game_) track_->LayEmptyPieces(z, game_->currentSpeed);
}

}  // namespace game
