/*
 * Carries the runner along the points of the track pieces and between the lanes.
 * MoveForwardMixture is the step: it finds the next point on the path, forwards or back, moves the
 * body there together with the vertical speed, turns it and tells the track the new z. Lane
 * changes run beside this as a routine that blends x, lane position and yaw, while free steering
 * changes NextCharPos. The return to a checkpoint joins both: it sets moveBack and a target z,
 * which the backward step obeys until ResumeFromCheckPoint clears them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/myTween.h"
#include "game/profile/pMath.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

constexpr engine::Vec3 kUp(0, 1, 0);

/// One segment of a path and where a point lies along it.
struct SegmentProjection {
    engine::Vec3 a{0.0f};
    engine::Vec3 n{0, 0, 1};
    float length = 0;
    float d = 0;
};

/// Measures `point` along the segment from `from` to `to`. A segment of no length keeps `fallback` as its
/// direction and counts as passed.
SegmentProjection Project(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& point,
                          const engine::Vec3& fallback) {
    SegmentProjection s;
    s.a = from;
    const engine::Vec3 ab = to - from;
    s.length = glm::length(ab);
    // Dividing by a length near zero would give an unusable direction, so the caller's direction
    // is used, or straight ahead if that has no length either.
    if (s.length > 1e-6f) {
        s.n = ab / s.length;
    } else {
        const float f = glm::length(fallback);
        s.n = f > 1e-6f ? fallback / f : engine::Vec3(0, 0, 1);
    }
    // Distance along the segment, which may lie outside it. From z 0 to z 10, a point at x 3 and z
    // 12 gives 12: it is 2 past the end, and its sideways distance is ignored.
    s.d = glm::dot(point - s.a, s.n);
    return s;
}

// A path of n points has n - 1 segments, so segment i is usable only while i + 1 is below this
// count.
int PointCount(const TrackPiece& piece) { return static_cast<int>(piece.PathInUse().size()); }

}  // namespace

void Character::MoveForwardMixture() {
    if (!caveColliders.empty() || !underpassColliders.empty()) PruneVolumes();
    if (currentTrackPiece && currentTrackPiece->IsSingleChain() && rendering_) rendering_->ChangeToSingleChain(true);
    // Must be saved before the calculation below overwrites currentPosition; its height is the
    // path height that the step starts from.
    previousPosition = currentPosition;
    const float previousPathY = previousPosition.y;
    const bool moved = moveBack ? CalcPointBackAlongTrackPiece(previousPathY) : CalcPointAlongTrackPiece(previousPathY);
    // At the end of the laid track the step is given up, and neither the body nor z changes.
    if (!moved || !currentTrackPiece) return;

    const float dt = engine::Time::deltaTime();
    ApplyVerticalAndHorizontal(previousPathY);

    // The lane offset goes to the carrier of the model. When that is the runner's own transform it
    // is skipped, as it would overwrite the position on the path. At 0.02 s the blend covers 0.4
    // of the remaining way.
    engine::Transform& carrier = ModelCarrier();
    if (&carrier != &transform())
        carrier.SetLocalPosition(FollowMath::Lerp(carrier.localPosition(), NextCharPos, dt * 20));
    // The capsule stands on the runner's feet at whatever height it has now: a roll in the cart keeps the
    // full height, and a lowered centre would put half a capsule under the road.
    if (characterController) characterController->SetCenter({NextCharPos.x, characterController->height() * 0.5f, 0});

    // Taken before the turn, because the track needs the forward vector from before and after it.
    const engine::Vec3 oldForward = transform().forward();
    if (autoTurn && glm::length(currentDirection) > 1e-6f)
        transform().SetRotation(
            FollowMath::Slerp(transform().rotation(), engine::Transform::LookRotation(currentDirection), dt * 15));
    // Follows from the new path position, so it has to come after the move and before the track is
    // told.
    z = currentTrackPiece->GetCharacterZ(currentPosition);
    if (track_) track_->MoveCharacterOriginPoint(oldForward, transform().forward(), z);
    lastcharacterPosition = transform().position();
}

void Character::ApplyVerticalAndHorizontal(float previousPathY) {
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 position = transform().position();
    const engine::Vec3 vertical = kUp * (verticalSpeed * dt);
    // Measured from where the body really is, not from the last path point, so a body that was
    // pushed aside is brought back to the path.
    const engine::Vec3 horizontal(currentPosition.x - position.x, 0, currentPosition.z - position.z);
    if (ControllerEnabled()) {
        characterController->Move(vertical + horizontal);
        if (characterController->isGrounded()) lastGroundedY = transform().position().y;
        return;
    }
    engine::Vec3 target = currentPosition;
    // Without the capsule, the jump also follows the rise of the path. At speed 50 and 0.02 s, on
    // a path that rose by 2, the height grows by 1 + 2 = 3.
    if (IsJumping) target.y = position.y + verticalSpeed * dt + (currentPosition.y - previousPathY);
    transform().SetPosition(target);
    if (target.y <= currentPosition.y + kGroundTolerance) lastGroundedY = transform().position().y;
}

// Moves a point ahead by speed and frame time and puts it back on the path, crossing as many
// segments and pieces as the step needs. A false result means that no next piece could be entered;
// currentPosition and currentDirection then keep their values.
bool Character::CalcPointAlongTrackPiece(float previousPathY) {
    TrackPiece* piece = currentTrackPiece;
    if (!piece) return false;
    if (track_) track_->LayTrackChunks(piece, z, track_->aheadDistance, 0, 0);
    piece->EnsurePath();
    // With 5 points the last segment is 3, so segment 4 already belongs to the next piece.
    if (CurrentSegment + 1 >= PointCount(*piece)) {
        if (!EnterNextPiece()) return false;
        piece = currentTrackPiece;
    }

    const float dt = engine::Time::deltaTime();
    const float speed = game_ ? game_->currentSpeed : 0;
    engine::Vec3 direction = currentDirection;
    const engine::Vec3 position = transform().position();
    // Takes x and z from the body but the height from the path, so a jump does not disturb the
    // measuring along a segment.
    engine::Vec3 point = engine::Vec3(position.x, previousPathY, position.z) + direction * (speed * dt);
    autoTurn = ComputeAutoTurn(*piece);

    if (IsOverGround) {
        // Reads the piece and CurrentSegment anew on each call, so the same helper works after
        // either has changed inside the loop.
        auto project = [&] {
            const auto& path = piece->PathInUse();
            return Project(path[static_cast<std::size_t>(CurrentSegment)],
                           path[static_cast<std::size_t>(CurrentSegment) + 1], point, direction);
        };
        SegmentProjection s = project();
        // The point stays fixed while the segments move on under it. On a straight path with
        // segments of 10, a distance of 12 becomes 2 on the next one.
        while (s.d > s.length) {
            const int before = CurrentSegment;
            const TrackPiece* pieceBefore = piece;
            int next = before + 1;
            if (next + 1 >= PointCount(*piece)) {
                if (!EnterNextPiece()) return false;
                piece = currentTrackPiece;
                next = 0;
            }
            WriteSegment(next);
            // A turn handler may have set the segment back: the runner then runs on along this segment's
            // line. Comparing with the segment before this advance (not the loop's first) also ends the
            // loop when several segments were crossed in one frame.
            if (piece == pieceBefore && CurrentSegment == before) {
                engine::Log::Info("Break for same segment: " + std::to_string(CurrentSegment));
                s = project();
                break;
            }
            s = project();
        }
        direction = static_cast<float>(dirctionFlag) * s.n;
        // Puts the point on the segment's line, which removes any sideways distance.
        point = s.a + s.d * s.n;
    }
    // Comes after the projection because it is handed the point and direction, and before both are
    // stored below.
    if (!autoTurn && canTurnAtSqureTurn) CheckSquareTurn(point, direction);
    currentPosition = point;
    currentDirection = direction;
    return true;
}

// The mirror of the forward step for moveBack: the runner goes against its direction but goes on
// facing forward.
bool Character::CalcPointBackAlongTrackPiece(float previousPathY) {
    TrackPiece* piece = currentTrackPiece;
    if (!piece) return false;
    piece->EnsurePath();
    if (CurrentSegment + 1 >= PointCount(*piece)) {
        if (!EnterPreviousPiece()) return false;
        piece = currentTrackPiece;
    }

    const float dt = engine::Time::deltaTime();
    // With a target set, the step is the smaller of the glide step and the distance left. At a
    // glide speed of 300 and 0.02 s the step is 6; with 5 left the speed becomes 250, which lands
    // on the target. A frame of no time gives 0 instead of a division by zero.
    float speed = game_ ? game_->currentSpeed : 0;
    // A glide back to a checkpoint goes just as far as the checkpoint.
    if (backToCheckPointZ) speed = dt > 0 ? std::clamp(z - *backToCheckPointZ, 0.0f, glideBackSpeed_ * dt) / dt : 0.0f;
    engine::Vec3 direction = currentDirection;
    const engine::Vec3 position = transform().position();
    engine::Vec3 point = engine::Vec3(position.x, previousPathY, position.z) - direction * (speed * dt);
    autoTurn = !piece->IsJunction() || EffectiveTrackIndex() != 1;

    if (IsOverGround) {
        auto project = [&] {
            const auto& path = piece->PathInUse();
            // The ends are swapped, so the distance grows towards the segment's start and passing
            // it means going back one segment.
            return Project(path[static_cast<std::size_t>(CurrentSegment) + 1],
                           path[static_cast<std::size_t>(CurrentSegment)], point, -direction);
        };
        SegmentProjection s = project();
        while (s.d > s.length) {
            int next = CurrentSegment - 1;
            if (next < 0) {
                if (!EnterPreviousPiece()) return false;
                piece = currentTrackPiece;
                // EnterPreviousPiece has already chosen the segment to go on from, so its value is
                // used as it stands.
                next = CurrentSegment;
            }
            WriteSegment(next);
            s = project();
        }
        // The projection points backwards; turning it round keeps currentDirection facing forward
        // for the rotation and for the next step.
        direction = -s.n;
        point = s.a + s.d * s.n;
    }
    currentPosition = point;
    currentDirection = direction;
    return true;
}

void Character::ChangeTrack(int movement, float) {
    if (game_ && game_->isPaused()) return;
    const engine::Vec3 candidate =
        NextCharPos +
        engine::Vec3(1, 0, 0) * (engine::Time::deltaTime() * static_cast<float>(movement) * Defaults::steerSpeed);
    // A step beyond the limit is dropped whole and not cut to fit, so the offset stays strictly
    // inside it.
    if (glm::length(candidate) < Defaults::steerLimit) NextCharPos = candidate;
}

void Character::SetNewPos(int trackId) {
    // Counted from the middle: 0 is the path line, and negative ids lie on the other side of it.
    const float offset = static_cast<float>(trackId * Defaults::laneOffset);
    engine::Transform& carrier = ModelCarrier();
    // Set at once, without the blending of MoveForwardMixture, so model, capsule and target offset
    // agree immediately.
    if (&carrier != &transform()) carrier.SetLocalPosition({offset, 0, 0});
    if (characterController) characterController->SetCenter({offset, Defaults::capsuleCenterY, 0});
    NextCharPos = {offset, 0, 0};
}

void Character::SetX(float xOffset) { x = FollowMath::Lerp(x, xOffset, engine::Time::deltaTime() * 5); }

void Character::ForceChangeTrack(int movement, float duration) {
    StopAllRoutines();
    // StopAllRoutines has already ended the lane change, so the handle is emptied to keep
    // StartLaneChange from stopping it a second time.
    laneChange_ = {};
    StartLaneChange(movement, duration);
}

engine::Routine Character::ChangeTrackForCar(float duration) {
    StopAllRoutines();
    laneChange_ = {};
    // Leads to lane 1 from either side: from lane 0 the move is +1, from lane 2 it is -1. The
    // routine is returned, not started, so the caller has to run it.
    return ChangeTrackCoroutine(1 - trackIndexTarget, duration);
}

void Character::StartLaneChange(int move, float duration) {
    if (laneChange_) StopRoutine(laneChange_);
    laneChange_ = StartRoutine(ChangeTrackCoroutine(move, duration), "ChangeTrackCoroutine");
}

// Blends the runner from wherever it is now to a neighbouring lane. It starts from the current
// position and yaw, so a change that cuts another one short goes on without a jump.
engine::Routine Character::ChangeTrackCoroutine(int move, float duration) {
    trackMovement = move;
    trackMovementNext = 0;
    const int newLane = trackIndexTarget + move;
    const float startIndex = trackIndexPosition;
    const float startX = x;
    const float endX = LaneX(newLane);
    const float direction = static_cast<float>((newLane > trackIndexTarget) - (newLane < trackIndexTarget));
    const float startYaw = characterRotation;
    if (newLane < 0 || newLane >= LaneCount()) co_return;

    OnChangeTrack.Raise(move >= 0 ? OnChangeTrackDirection::Right : OnChangeTrackDirection::Left);
    trackIndexTarget = newLane;
    // The duration is meant per lane, so a change that starts part of the way takes less time:
    // from 0.5 to lane 1 with 0.2 s takes 0.1 s. No distance gives 0, and the loop below ends in
    // one step.
    const float moveDuration = std::abs(static_cast<float>(newLane) - startIndex) * duration;
    float progress = 0;
    for (;;) {
        progress = moveDuration > 0 ? progress + engine::Time::deltaTime() / moveDuration : 1.0f;
        // Sums of a fixed step fall a rounding short of 1 where the duration is a whole number of frames.
        if (progress > 1.0f - 1e-5f) progress = 1.0f;
        trackIndexPosition = FollowMath::Lerp(startIndex, static_cast<float>(newLane), progress);
        x = FollowMath::Lerp(startX, endX, progress);
        characterRotation =
            pMath::Bell(progress) * direction * characterAngle + FollowMath::Lerp(startYaw, 0, progress);
        if (characterRoot) characterRoot->SetLocalRotation(glm::angleAxis(glm::radians(characterRotation), kUp));
        // The yield comes before the end test, so the final position is held for a frame before
        // trackIndex names the new lane.
        co_yield 0;
        if (progress >= 1) break;
    }
    // trackIndexTarget changed at the start, but trackIndex changes only on arrival. Between the
    // two, the runner counts as being in the old lane.
    trackIndex = newLane;
    trackMovement = 0;
    if (trackMovementNext != 0) {
        // Copied first, because the routine started below sets trackMovementNext to 0.
        const int queued = trackMovementNext;
        co_await ChangeTrackCoroutine(queued, duration);
    }
}

bool Character::isCharacterInMidTrack() const {
    // A runner already heading for the middle lane counts as being in it; one standing there and
    // leaving no longer does.
    return (trackIndex == 1 && trackMovement == 0) || trackIndexTarget == 1;
}

// The lane numbers jump to the starting lane at once, while x and the steering offset get there
// gradually in the glide.
void Character::SetBackToCheckPoint(float zoomTime) {
    currentTrackIndex = 1;
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = static_cast<float>(initialTrackIndex);
    trackMovement = trackMovementNext = 0;
    StartRoutine(GlideBackToCheckPoint(zoomTime), "GlideBackToCheckPoint");
}

engine::Routine Character::GlideBackToCheckPoint(float zoomTime) {
    // With no state current, stumbles and deaths are refused for the whole glide.
    if (game_) game_->ChangeState(nullptr);
    immuneToCriticalHit = moveBack = stopColliding = true;
    SetControllerEnabled(false);
    OnTutorialMoveBackToCheckPoint.Raise(zoomTime);
    // As written the glide runs back at the run's speed for its time, which overshoots the checkpoint (or
    // stops short of it): it goes to the checkpoint, in the middle lane, in that time.
    if (!backToCheckPointZ && track_) backToCheckPointZ = track_->GetLastCheckPoint(z);
    // The speed is 5 percent above what the distance needs, so rounding cannot leave the runner
    // short: 300 units in 1.5 s give 210 instead of 200. The backward step cuts the last move to
    // the distance left.
    if (backToCheckPointZ) glideBackSpeed_ = zoomTime > 0 ? std::max(z - *backToCheckPointZ, 0.0f) / zoomTime * 1.05f : 0.0f;
    const float startX = x;
    const float endX = LaneX(initialTrackIndex);
    const float startOffset = NextCharPos.x;
    co_await myTween::To(zoomTime, [this, startX, endX, startOffset](float t) {
        x = FollowMath::SmoothStep(startX, endX, t);
        NextCharPos.x = FollowMath::SmoothStep(startOffset, 0.0f, t);
    });
    StartRoutine(ResumeFromCheckPoint(), "ResumeFromCheckPoint");
}

engine::Routine Character::ResumeFromCheckPoint() {
    co_await engine::WaitSeconds{0.3f};
    // Kept through the wait so that the runner stays held at the checkpoint; without it, the
    // backward step would use the run's speed while moveBack is still set.
    backToCheckPointZ.reset();
    immuneToCriticalHit = moveBack = false;
    SetControllerEnabled(true);
    OnTutorialStartFromCheckPoint.Raise();
    // Contacts count again only after the controller is on and the listeners have been told of the
    // restart.
    stopColliding = false;
    if (game_) {
        game_->ChangeState(running_);
        game_->isRunSide = game_->checkSideFall = game_->userSideAnimation = false;
    }
}

engine::Routine Character::MoveCharacterToPosition(float time) {
    if (game_) game_->ChangeState(nullptr);
    immuneToCriticalHit = stopColliding = true;
    SetControllerEnabled(false);
    // The empty step makes this a plain wait of the given time, with contacts ignored and the
    // controller off until it ends.
    co_await myTween::To(time, [](float) {});
    immuneToCriticalHit = stopColliding = false;
    SetControllerEnabled(true);
    if (game_) game_->ChangeState(running_);
}

}  // namespace game
