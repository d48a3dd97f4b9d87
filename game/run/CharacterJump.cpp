/*
 * Turns jumps, rolls and gravity into one shared vertical speed, which the movement code applies
 * to the position. Jump and Roll set that speed, ApplyGravity lowers it every time it runs, and
 * either Land ends the flight or StartFallIfDue marks the start of a fall. A jump pressed too late
 * is remembered and tried again by CheckInAirJump once the controller is grounded. Rolling also
 * asks for smaller capsules, and the sizes are always set from stored originals, so repeated
 * changes do not add up.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Layers.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

constexpr engine::Vec3 kUp(0, 1, 0);
/// Length of the look down for a train under a ground jump.
constexpr float kTrainRayLength = 40;
/// Squeezed sizes: half the height, the hit capsule's centre a little higher than the movement one's.
constexpr float kSqueezedHeight = 25;
constexpr float kSqueezedCenterY = 12.5f;
constexpr float kSqueezedHitCenterY = 12.8f;
/// Downward speed of a roll started while coming down from a height.
constexpr float kRollFromHeightSpeed = -250;

}  // namespace

// The launch speed that gravity uses up exactly at the wanted height: height 20 with gravity 160
// gives the root of 6400, which is 80. Gravity must be positive and the height not negative.
float Character::CalculateJumpVerticalSpeed(float height) const { return std::sqrt(2 * height * gravity); }

float Character::JumpLength(float speed, float height) const {
    // Distance covered while going up and coming down to the same level. Launch speed 80 under
    // gravity 160 lasts 1 second, so a runner at speed 100 covers 100 units.
    return 2 * speed * CalculateJumpVerticalSpeed(height) / gravity;
}

bool Character::IsRunningOnGround() const {
    return !running_ || running_->currentRunPosition == Running::RunPositions::ground;
}

bool Character::InTransitionFromHeight() const { return running_ && running_->IsInTransitionFromHeight(); }

void Character::Jump() {
    if (!canJump || isInsideUnderpass) return;
    // Lets a jump through shortly after the runner has left an edge, while the downward speed is
    // still small. The tolerance has to be negative for this: at -30, a speed of -10 may still
    // jump and -40 may not.
    const bool lateWindow =
        !IsJumping && verticalSpeed <= 0 && verticalSpeed > verticalSpeed_jumpTolerance && !InTransitionFromHeight();
    bool onGround;
    // On slopes, or without a controller, the height above the path decides instead of the
    // controller's ground contact.
    if ((currentTrackPiece && currentTrackPiece->IsSlope()) || !characterController)
        onGround = transform().position().y <= PathHeight() + kGroundTolerance;
    else
        onGround = !(game_ && game_->IsInSprintMode()) && ControllerEnabled() && characterController->isGrounded();

    if (lateWindow || onGround) {
        IsJumping = true;
        IsFalling = false;
        IsGrounded.SetValue(false);
        OnJump.Raise();
        verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
        if (IsRunningOnGround()) {
            startedJumpFromGround = true;
            trainJump = false;
            // The first look for a train comes one sample length after take-off; ApplyGravity does
            // the looking.
            trainJumpSampleZ = z + trainJumpSampleLength;
        }
    } else if (verticalSpeed < 0) {
        // The press came while falling and too late, so it is kept for CheckInAirJump. A press
        // while still rising is dropped.
        inAirJump = true;
    }
}

void Character::CheckInAirJump() {
    if (ControllerGrounded() && inAirJump) {
        Jump();
        // Cleared after the call because a refused Jump may set the flag again; this way one press
        // gets one retry.
        inAirJump = false;
    }
}

void Character::Land() {
    // Read before the next line may clear startedJumpFromGround, or a jump over a train would not
    // be reported.
    if (startedJumpFromGround && IsRunningOnGround() && trainJump) OnJumpOverTrain.Raise();
    if (!running_ || running_->currentRunPosition != Running::RunPositions::air) startedJumpFromGround = false;
    verticalSpeed = 0;
    IsGrounded.SetValue(true);
    // Land also runs in plain running, since gravity makes the speed negative again after each
    // landing. Only a real jump or fall may raise OnLanding.
    if (IsJumping || IsFalling) {
        IsJumping = IsFalling = false;
        IsGrounded.SetValue(true);
        OnLanding.Raise(transform());
    }
}

void Character::ApplyGravity() {
    // A runner who leaves the road in the air at full speed can fly over the fall volumes and drop past
    // them, and would fall for ever: below them all it has fallen, as if it had met one.
    if (transform().position().y < kBelowEveryFallVolume && !(game_ && game_->isDead)) {
        // With this tag NotifyCriticalHit reports a Fall, just as if a cliff volume had been
        // touched.
        lastHitTag = "FallCliff";
        IsOverGround = false;
        HandleDeath(DeathAnimationType::Trigger, "fall");
        return;
    }
    const float dt = engine::Time::deltaTime();
    const bool capsule = ControllerEnabled();
    const bool grounded = capsule ? characterController->isGrounded()
                                  : verticalSpeed < 0 && transform().position().y <= PathHeight() + kGroundTolerance;
    if (verticalSpeed < 0 && grounded) {
        Land();
    } else if (startedJumpFromGround && trainJumpSampleZ < z) {
        const int hitLayer = Layers::Instance().HIT;
        // Shifting by a negative layer number is undefined, so a missing layer falls back to the
        // default mask.
        const int mask = hitLayer >= 0 ? (1 << hitLayer) : engine::LayerMask::kDefaultRaycastLayers;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(transform().position(), -kUp, kTrainRayLength, mask, hit)) {
            if (hit.collider && hit.collider->gameObject().CompareTag("HitTrain")) trainJump = true;
            // The next look is moved on only after the ray has met something; after a miss the ray
            // is sent again on the next call.
            trainJumpSampleZ += trainJumpSampleLength;
        }
    }
    // Also applied right after Land, so the following move presses the capsule down and the
    // controller keeps its ground contact.
    verticalSpeed -= gravity * dt;
    if (capsule ? grounded : !(transform().position().y > PathHeight())) return;
    StartFallIfDue();
}

void Character::StartFallIfDue() {
    // A roll on its way down is not reported as a fall, and small dips stay above the speed limit
    // and raise nothing.
    if (IsFalling || !(verticalSpeed < verticalFallSpeedLimit) || IsRolling) return;
    IsFalling = true;
    OnHangtime.Raise();
    IsGrounded.SetValue(false);
}

void Character::MoveWithGravity() {
    if (!ControllerEnabled()) return;
    // Any upward speed is cut to 0, so this can hold the runner down but never lift it.
    verticalSpeed = std::min(verticalSpeed - gravity * engine::Time::deltaTime(), 0.0f);
    characterController->Move(kUp * (verticalSpeed * engine::Time::deltaTime()));
}

void Character::Roll() {
    if (IsRolling) return;
    // The request is keyed by this object, and EndRoll removes it under the same key. The early
    // return above keeps a second roll from adding it again.
    squeezeCollider.Add(this);
    // In the air this breaks off a jump: the runner is sent down as fast as a normal jump would
    // send it up.
    verticalSpeed = InTransitionFromHeight() ? kRollFromHeightSpeed : -CalculateJumpVerticalSpeed(jumpHeight);
    IsRolling = true;
    OnRoll.Raise();
}

void Character::EndRoll() {
    squeezeCollider.Remove(this);
    // The squeeze request is withdrawn first; the short push down then sets the capsule back on
    // the ground.
    if (ControllerEnabled()) characterController->Move(-kUp * 2.0f);
    IsRolling = false;
}

void Character::DelegateSqueeze(bool squeeze) {
    // The movement capsule stays on the steering offset: back on the path line, it would meet what stands
    // in the middle lane while the runner is in another.
    const float steer = NextCharPos.x;
    if (squeeze && !(game_ && game_->isInMine)) {
        if (characterController && movementCapsule_) {
            // The centre at 12.5 is half of the height 25, so the lowered capsule still starts at
            // the runner's feet.
            characterController->SetCenter({steer, kSqueezedCenterY, movementCapsule_->center.z});
            characterController->SetHeight(kSqueezedHeight);
        }
        if (characterCollider && hitCapsule_) {
            characterCollider->SetHeight(kSqueezedHeight);
            characterCollider->SetCenter({0, kSqueezedHitCenterY, hitCapsule_->center.z});
        }
        if (tramcarCapsule_ && tramcarCapsuleSize_) {
            tramcarCapsule_->SetCenter({0, kSqueezedCenterY, tramcarCapsuleSize_->center.z});
            tramcarCapsule_->SetHeight(kSqueezedHeight);
        }
        return;
    }
    // Reached when the squeeze ends, and also for a squeeze in the mine, where the capsules keep
    // their full size.
    if (characterController && movementCapsule_) {
        characterController->SetCenter(movementCapsule_->center + engine::Vec3(steer, 0, 0));
        characterController->SetHeight(movementCapsule_->height);
    }
    if (characterCollider && hitCapsule_) {
        characterCollider->SetCenter(hitCapsule_->center);
        characterCollider->SetHeight(hitCapsule_->height);
    }
    if (tramcarCapsule_ && tramcarCapsuleSize_) {
        tramcarCapsule_->SetCenter(tramcarCapsuleSize_->center);
        tramcarCapsule_->SetHeight(tramcarCapsuleSize_->height);
    }
}

void Character::Slope(float amount) {
    // Added to the stored centres, not the current ones: an amount of 2 shifts by 6 however often
    // it is called, and 0 takes the shift away.
    const engine::Vec3 shift(3 * amount, 0, 0);
    if (characterController && movementCapsule_) characterController->SetCenter(movementCapsule_->center + shift);
    if (characterCollider && hitCapsule_) characterCollider->SetCenter(hitCapsule_->center + shift);
    if (tramcarCapsule_ && tramcarCapsuleSize_) tramcarCapsule_->SetCenter(tramcarCapsuleSize_->center + shift);
}

}  // namespace game
