/*
 * Each step turns the runner's position and movement mode into a focus point, then into eased
 * angles and a distance that place the camera behind and above that point. `OnLateUpdate` drives
 * this: `setFocusTargetPosition` places the focus and calls `computeCameraOffsets`, which picks
 * the mode's values and adds the track piece's own offsets. The eased position is then held over
 * the road, shaken and turned towards `NewObjFocus`. Most quantities exist as an `mTarget...` and
 * an `mCurrent...` pair; a step eases the second towards the first, and the resets copy one into
 * the other, so targets must be computed before a reset copies them. During the intro the
 * "startPan" clip built here moves the camera instead.
 */
#include "game/run/GameCamera.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceData.h"

namespace game {

GameCamera* GameCamera::instance = nullptr;

namespace {

constexpr engine::Vec3 kUp(0, 1, 0);
constexpr float kRadToDeg = 57.29578f;
/// The menu pose of the camera under the rig.
constexpr engine::Vec3 kMenuPosition(0, 161, -120);
// Shared by the pan's first key and the start pose, so the pan begins exactly where
// `SetCamReset(true)` leaves the camera.
constexpr float kMenuPitchStart = 21.5f;
constexpr float kMenuPitch = 26.5f;
/// Followers: the camera and its target at 12, the look-at point at 10 when far (squared distance above
/// 10), else 25.
constexpr float kFollowSpeed = 12;
constexpr float kLookFarSpeed = 10;
constexpr float kLookNearSpeed = 25;
constexpr float kLookFarSquared = 10;

/// How far to the side of the route the camera may stand: over the outer lane, well inside the hedges
/// (52 out). Following the runner in the outer lane keeps it within 30; on a curve the camera, trailing
/// the runner's heading, would swing out over the hedge and the scenery beyond.
constexpr float kRoadSideReach = 36;

Game* TheGame() { return Game::Instance(); }

/// `p` pulled in sideways to within `kRoadSideReach` of the route in use of the runner's piece and the
/// piece before it; its height stays. The route's two ends run on as lines: a camera behind the route's
/// start (the intro) or past its end is measured sideways only.
engine::Vec3 KeepOverTheRoad(const Character* character, engine::Vec3 p) {
    if (!character || !character->currentTrackPiece) return p;
    const TrackPiece* current = character->currentTrackPiece;
    const std::vector<engine::Vec3>* paths[2] = {current->PreviousTrackPiece ? &current->PreviousTrackPiece->PathInUse() : nullptr,
                                                 &current->PathInUse()};
    // Both paths are read as one run of points. With 4 points on the previous piece and 3 on the
    // current one, index 5 is the current piece's point 1, and the segment from 3 to 4 joins the
    // pieces. Without a previous piece `first` is 0 and every index falls in the current path.
    const std::size_t first = paths[0] ? paths[0]->size() : 0, count = first + paths[1]->size();
    auto point = [&](std::size_t i) {
        const engine::Vec3& at = i < first ? (*paths[0])[i] : (*paths[1])[i - first];
        return glm::vec2(at.x, at.z);
    };
    // Distances are measured on the ground plane, so the `y` of these 2D vectors holds world z.
    const glm::vec2 q(p.x, p.z);
    float best = std::numeric_limits<float>::max();
    glm::vec2 nearest(0.0f);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec2 a = point(i), ab = point(i + 1) - a;
        const float length2 = glm::dot(ab, ab);
        // Coincident points, such as a joint that both pieces list, give no direction and would
        // divide by zero below.
        if (length2 < 1e-6f) continue;
        float t = glm::dot(q - a, ab) / length2;
        // Only inner ends are clamped. The first segment may take t below 0 and the last one t
        // above 1, which is what extends the route as a line at both ends.
        if (i > 0) t = std::max(t, 0.0f);
        if (i + 2 < count) t = std::min(t, 1.0f);
        const glm::vec2 on = a + ab * t;
        const float d = glm::length(q - on);
        if (d < best) {
            best = d;
            nearest = on;
        }
    }
    // `best` is still the maximum when no segment had any length; there is then no route to pull
    // towards.
    if (!(best > kRoadSideReach) || best == std::numeric_limits<float>::max()) return p;
    // Scales the sideways vector to the allowed reach: at 48 out the factor is 36 / 48 = 0.75,
    // which leaves the point exactly 36 out on the same side.
    const glm::vec2 pulled = nearest + (q - nearest) * (kRoadSideReach / best);
    return {pulled.x, p.y, pulled.y};
}

float LaneSpacing() {
    Track* t = Track::Instance();
    return t ? t->trackSpacing : Character::Defaults::laneSpacing;
}

}  // namespace

GameCamera* GameCamera::Instance() {
    // Covers calls made before `Awake` has run or after `OnDestroy` has cleared the pointer; the
    // result can still be null when the lookup finds nothing.
    if (!instance) instance = Utils::FindObject<GameCamera>();
    return instance;
}

void GameCamera::Awake() {
    instance = this;
    character_ = Character::Instance();
    if (!targetObject && character_) targetObject = &character_->transform();
    camera_ = GetComponent<engine::Camera>();
    if (engine::Transform* parent = transform().parent())
        animation_ = parent->gameObject().GetComponent<engine::Animation>();
    if (!animation_) animation_ = GetComponent<engine::Animation>();
    if (animation_) {
        // The pan moves this object under the rig (the rig itself when the animation is this object's).
        const std::string panPath = &animation_->gameObject() == &gameObject() ? "" : gameObject().name;
        // A clip that is already present under the name is kept, so the built ones are only a
        // fallback.
        if (!animation_->GetClip("startPan"))
            animation_->AddClip(BuildStartPanClip(panPath, kMenuPosition, {kMenuPitchStart, 0, 0}), "startPan");
        if (!animation_->GetClip("menuIdle")) animation_->AddClip(BuildMenuIdleClip(), "menuIdle");
    }
    state = TopMenu;

    engine::Scene& scene = gameObject().scene();
    // The focus object has to exist before its children are looked up or created under it.
    if (!FocusObject) FocusObject = &scene.CreateObject("CameraFocus").transform();
    newflow = FocusObject->Find("newFollow");
    newfocus = FocusObject->Find("newFocus");
    if (!newflow) {
        newflow = &scene.CreateObject("newFollow", FocusObject).transform();
        // Local to the focus object: with the default run values this is 80 above and 160 behind
        // it, the same framing the yaw and pitch path arrives at.
        newflow->SetLocalPosition({0, mRunFollowHeight, -mRunFollowDistance});
    }
    if (!newfocus) newfocus = &scene.CreateObject("newFocus", FocusObject).transform();
    if (!NewObjFocus) NewObjFocus = &scene.CreateObject("CameraLookAt").transform();
}

void GameCamera::Start() {
    mTargetFocusXOffset = mFocusHeight = mFocusDistance = mFollowHeight = mFollowDistance = 0;
    SetCamReset(true);
}

void GameCamera::OnDestroy() {
    // Another camera's `Awake` may have taken over the pointer, and that one must not be cleared.
    if (instance == this) instance = nullptr;
}

float GameCamera::AngleDegree(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& axis) {
    // The lengths of a and b cancel in atan2, so they need not be normalised, and a zero vector
    // gives 0. The result lies within -180 to 180. Example about up: from (0, 0, -1) to (-1, 0, 0)
    // the cross product is (0, 1, 0) and the dot product 0, giving 90.
    return std::atan2(glm::dot(axis, glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

// Refreshes the targets for distance, pitch, focus height and sideways offset. The mode's values
// are copied in anew on every call, which is why the piece offsets can be added to them further
// down without piling up from frame to frame.
void GameCamera::computeCameraOffsets() {
    Game* game = TheGame();
    const bool jumping = character_ && character_->IsJumping;
    const bool rolling = character_ && character_->IsRolling;
    auto take = [this](float fh, float fd, float wh, float wd, float zoom, float xs, float ys, float hs) {
        mFocusHeight = fh;
        mFocusDistance = fd;
        mFollowHeight = wh;
        mFollowDistance = wd;
        SmoothZoomSpeed = zoom;
        SmoothCameraXSpeed = xs;
        SmoothCameraYSpeed = ys;
        SmoothFocusHeightSpeed = hs;
    };
    // The order is the priority: flight and spring jump win over the jumping and rolling flags,
    // and a jump wins over a roll.
    if (game && game->IsInFlypackMode())
        take(mFlyFocusHeight, mFlyFocusDistance, mFlyFollowHeight, mFlyFollowDistance, FlySmoothZoomSpeed,
             FlySmoothCameraXSpeed, FlySmoothCameraYSpeed, FlySmoothFocusHeightSpeed);
    else if (game && game->IsInSpringJumpMode())
        take(mSpringJumpFocusHeight, mSpringJumpFocusDistance, mSpringJumpFollowHeight, mSpringJumpFollowDistance,
             SpringJumpSmoothZoomSpeed, SpringJumpSmoothCameraXSpeed, SpringJumpSmoothCameraYSpeed,
             SpringJumpSmoothFocusHeightSpeed);
    else if (useJumpParameters && jumping)
        take(mJumpFocusHeight, mJumpFocusDistance, mJumpFollowHeight, mJumpFollowDistance, JumpSmoothZoomSpeed,
             JumpSmoothCameraXSpeed, JumpSmoothCameraYSpeed, JumpSmoothFocusHeightSpeed);
    else if (useRollParameters && rolling)
        take(mRollFocusHeight, mRollFocusDistance, mRollFollowHeight, mRollFollowDistance, RollSmoothZoomSpeed,
             RollSmoothCameraXSpeed, RollSmoothCameraYSpeed, RollSmoothFocusHeightSpeed);
    else
        take(mRunFocusHeight, mRunFocusDistance, mRunFollowHeight, mRunFollowDistance, RunSmoothZoomSpeed,
             RunSmoothCameraXSpeed, RunSmoothCameraYSpeed, RunSmoothFocusHeightSpeed);

    const float dt = engine::Time::deltaTime();
    mCurrentFocusHeight = FollowMath::Lerp(mCurrentFocusHeight, mFocusHeight, dt * SmoothFocusHeightSpeed);
    const float laneX = character_ ? character_->x : LaneSpacing();
    // The lane position is measured from x = one lane spacing, and three quarters of the
    // difference is used. With a spacing of 20 and the runner at x = 40 the target is (40 - 20) *
    // 0.75 = 15; without a character it is 0.
    mTargetFocusXOffset = (laneX - LaneSpacing()) * 0.75f;
    mCurrentFocusXOffset = FollowMath::Lerp(mCurrentFocusXOffset, mTargetFocusXOffset, dt * SmoothCameraXSpeed);
    // Must run after the mode was taken and before the pitch and distance are derived, since its
    // offsets change both.
    UpdatePosDirOffsets();
    mFollowHeight += currentPositionOffset.y;
    mFollowDistance += currentPositionOffset.z;
    // Height and distance become an angle and a length, which ease separately. The run's 80 and
    // 160 give a pitch of about 26.6 degrees and a distance of about 178.9; `OnLateUpdate` turns
    // them back into an offset.
    mTargetPitch = std::atan2(mFollowHeight, mFollowDistance) * kRadToDeg;
    mTargetDistance = std::hypot(mFollowHeight, mFollowDistance);
}

// Finds the stretch of the piece's path the runner is on and blends the per-point offsets of its
// two ends. On every early return the previous offsets stay in force, so the framing does not jump
// when a piece has no data.
void GameCamera::UpdatePosDirOffsets() {
    if (!character_ || !character_->currentTrackPiece || !targetObject) return;
    const TrackPiece& piece = *character_->currentTrackPiece;
    if (!piece.pieceData) return;
    const auto& locations = piece.UseAlternaterGeneratedPath ? piece.Alternate_PathLocations : piece.PathLocations;
    if (locations.size() < 2) return;
    const engine::Vec3 runner = targetObject->position();
    std::size_t nearest = 0, second = 1;
    float nearestDistance = FLT_MAX, secondDistance = FLT_MAX;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const float d = glm::length(locations[i]->position() - runner);
        // The former nearest point becomes the second nearest, so after two points the two indices
        // differ.
        if (d < nearestDistance) {
            second = nearest;
            secondDistance = nearestDistance;
            nearest = i;
            nearestDistance = d;
        } else if (d < secondDistance) {
            second = i;
            secondDistance = d;
        }
    }
    // Picks the segment next to the nearest point, on the side where the second nearest lies.
    // Nearest 3 and second 2 give segment 2 to 3; nearest 1 and second 4 give 1 to 2. As the
    // indices differ, `lower + 1` is always a valid point.
    const std::size_t lower = nearest > second ? nearest - 1 : nearest;
    const engine::Vec3 from = locations[lower]->position();
    const float length = glm::length(from - locations[lower + 1]->position());
    // The share of the segment covered, by straight distance from its start. A segment without
    // length counts as fully covered, which avoids dividing by zero.
    const float t = FollowMath::Clamp01(length > std::numeric_limits<float>::denorm_min()
                                            ? glm::length(from - runner) / length
                                            : 1.0f);
    const auto& positions = piece.pieceData->CameraPositionOffsets;
    // A table with fewer entries than the path has points is ignored, because `lower + 1` could
    // lie beyond its end.
    if (positions.size() >= locations.size())
        currentPositionOffset = glm::mix(positions[lower], positions[lower + 1], t);
    const auto& directions = piece.pieceData->CameraDirectionVectors;
    if (directions.size() >= locations.size())
        currentDirectionOffset = glm::mix(directions[lower], directions[lower + 1], t);
}

// Places `FocusObject` for this step and updates all the framing targets on the way, except the
// yaw, which `OnLateUpdate` works out. `reset` drops the eased focus height to the path at once.
void GameCamera::setFocusTargetPosition(bool reset) {
    if (!targetObject || !FocusObject) return;
    Game* game = TheGame();
    const engine::Vec3 runner = targetObject->position();
    const float pathY = character_ ? character_->CurrentPosition().y : runner.y;
    Running* running = game ? game->running : nullptr;
    engine::Vec3 focus = runner;
    if ((game && (game->IsInSpringJumpMode() || game->IsInFlypackMode())) ||
        (running && running->IsInTransitionFromHeight())) {
        // In these modes the focus takes the runner's full height without easing. The height above
        // the path is still recorded, so that easing continues from there afterwards: a runner at
        // 150 over a path at 30 leaves 120.
        mTargetFocusY = mCurrentFocusY = runner.y - pathY;
    } else if (reset) {
        mCurrentFocusY = mTargetFocusY = 0;
    } else {
        if (character_ && character_->currentTrackPiece) {
            if (character_->IsGrounded.Value()) {
                mTargetFocusY = runner.y - pathY;
            } else {
                // In the air the target keeps the last grounded height, so an ordinary jump does
                // not lift the focus. After standing 30 above the path, a rise to 60 leaves the
                // target at 30, and a fall to 20 drops it to 0, the path itself.
                if (runner.y < mTargetFocusY + pathY) mTargetFocusY = 0;
                if (character_->currentTrackPiece->IsSlope()) mTargetFocusY = 0;
            }
        }
        mCurrentFocusY =
            FollowMath::SmoothStep(mCurrentFocusY, mTargetFocusY, engine::Time::deltaTime() * SmoothCameraYSpeed);
        focus.y = pathY + mCurrentFocusY;
    }

    FocusObject->SetPosition(focus);
    // The rotation comes before the shifts, which use the object's own forward and right.
    // `computeCameraOffsets` also has to come first, as it sets the height, distance and sideways
    // offset they apply.
    FocusObject->SetRotation(targetObject->rotation());
    computeCameraOffsets();
    const float steering = character_ ? character_->NextCharPos.x : 0;
    const float laneX = character_ ? character_->x : LaneSpacing();
    FocusObject->Translate(kUp * mCurrentFocusHeight, true);
    FocusObject->Translate(FocusObject->forward() * mFocusDistance, true);
    // With a spacing of 20, x = 40, no steering and the offset settled at 15, the shift along
    // right is 15 - 40 + 20 = -5.
    FocusObject->Translate(FocusObject->right() * (steering + mCurrentFocusXOffset - laneX + LaneSpacing()), true);
}

// True only with an animation present, so callers may use `animation_` once this has returned
// true.
bool GameCamera::StartPanPlaying() const { return animation_ && animation_->IsPlaying("startPan"); }

void GameCamera::OnLateUpdate(bool reset) {
    const float dt = engine::Time::deltaTime();
    Game* game = TheGame();
    if (!targetObject && stopped) {
        // `Stop` loads `interval` with the level speed; here it decays towards 0, so the glide
        // slows down gradually.
        interval = FollowMath::Lerp(interval, 0, dt);
        engine::Vec3 flat = transform().forward();
        flat.y = 0;
        // Looking straight up or down leaves no horizontal direction, and normalising a zero
        // vector would yield NaN.
        if (glm::length(flat) > 1e-6f) transform().Translate(glm::normalize(flat) * (interval * dt), true);
    }

    // After death the focus and the smoothed values stand still. The camera takes the character's
    // fixed position if there is one and looks at the last `newfocus` point without easing.
    if (game && game->isDead) {
        if (NewObjFocus && newfocus) NewObjFocus->SetPosition(newfocus->position());
        if (character_ && character_->CamFixedPos) transform().SetPosition(character_->CamFixedPos->position());
    } else {
        setFocusTargetPosition(false);
        mCurrentDistance = FollowMath::SmoothStep(mCurrentDistance, mTargetDistance, dt * SmoothZoomSpeed);
        engine::Vec3 offset(0, 0, -mCurrentDistance);
        // The unit offset: none at distance 0, whose angle to anything is 0.
        const engine::Vec3 unitOffset = mCurrentDistance != 0 ? engine::Vec3(0, 0, mCurrentDistance < 0 ? 1 : -1)
                                                               : engine::Vec3(0.0f);
        // The angle from straight back (-z) to the runner's own back. A runner facing +x has the
        // back at (-1, 0, 0), which gives 90 and swings the camera round to the -x side.
        if (targetObject) mTargetYaw = FollowMath::WrapDegrees(AngleDegree(unitOffset, -targetObject->forward(), kUp));
        if (reset) {
            // Done before the easing, which then works between equal values and changes nothing.
            mCurrentYaw = mTargetYaw;
            mCurrentPitch = mTargetPitch;
        }
        mCurrentYaw = FollowMath::LerpAngle(mCurrentYaw, mTargetYaw, dt * SmoothRotationSpeed);
        mCurrentPitch = FollowMath::LerpAngle(mCurrentPitch, mTargetPitch, dt * SmoothPitchSpeed);
        // Turns the straight-back offset up by the pitch and round by the yaw. At yaw 0 the run's
        // 26.6 degrees and 178.9 become 80 up and 160 back again.
        offset = engine::Transform::QuatFromEuler({mCurrentPitch, mCurrentYaw, 0}) * offset;
        // While the intro's pan plays the animation owns the camera. The rig rides with the runner so
        // that the pan, keyed relative to the runner, ends at the run's framing wherever the runner is.
        if (game && game->IsInGame.Value() && StartPanPlaying()) {
            // With the animation on this very object, moving it would overwrite the pose the pan
            // has just set.
            if (targetObject && &animation_->gameObject() != &gameObject()) {
                animation_->transform().SetPosition(targetObject->position());
                animation_->transform().SetRotation(targetObject->rotation());
            }
            // Skips placement, shake and look-at, but the values above have already been eased, so
            // the run's framing is up to date when the pan ends.
            return;
        }

        if (NewObjFocus && newfocus) {
            const engine::Vec3 gap = newfocus->position() - NewObjFocus->position();
            // The gap is compared as a square: 4 units give 16 and the slower speed, 3 units give
            // 9 and the faster one.
            const float speed = glm::dot(gap, gap) > kLookFarSquared ? kLookFarSpeed : kLookNearSpeed;
            NewObjFocus->SetPosition(FollowMath::Lerp(NewObjFocus->position(), newfocus->position(), dt * speed));
        }
        if (FocusObject) {
            engine::Vec3 target = FocusObject->position() + offset;
            if (newflow) target = FollowMath::Lerp(target, newflow->position(), dt * kFollowSpeed);
            // The shake rides on top of the smoothed position and never feeds back into it.
            const engine::Vec3 settled = transform().position() - shakeOffset_;
            // The limit applies to the eased position rather than to the target, so the result
            // itself is within reach, and the next step eases on from there.
            const engine::Vec3 placed = KeepOverTheRoad(character_, FollowMath::Lerp(settled, target, dt * kFollowSpeed));
            // Overwrites `shakeOffset_`, so it must follow the subtraction of the old offset and
            // precede the addition of the new one.
            StepShake(dt);
            transform().SetPosition(placed + shakeOffset_);
        }
    }
    // The look-at depends on where the camera stands, so it follows every change of position.
    SetCamRotation();
    ApplyCameraSettings();
}

void GameCamera::StepShake(float dt) {
    if (ShakeAfterDelay) {
        ShakeDelay -= dt;
        if (ShakeDelay <= 0) {
            ShakeAfterDelay = false;
            // Passing a delay of 0 starts the shake at once, and the code below already advances
            // it within this same step.
            Shake(ShakeMagnitudeAfterDelay, ShakeDurationAfterDelay, ShakeFrequencyMultiplierAfterDelay, 0);
        }
    }
    // Cleared first, so that a shake that has ended or never begun leaves no displacement behind.
    shakeOffset_ = engine::Vec3(0.0f);
    if (!IsCameraShaking) return;
    TimeSinceCameraShakeStart += dt;
    // Fades in a straight line: magnitude 2 over 0.5 seconds has a rate of 4, so 1 is left after
    // 0.25 seconds.
    const float magnitude = CameraShakeMagnitude - CameraShakeDamperRate * TimeSinceCameraShakeStart;
    if (magnitude <= 0 || TimeSinceCameraShakeStart >= CameraShakeDuration) {
        IsCameraShaking = false;
        return;
    }
    // Cycles are converted to radians by the factor 2π.
    const float phase =
        TimeSinceCameraShakeStart * Defaults::shakeFrequency * CameraShakeFrequencyMultiplier * 6.2831853f;
    // The vertical wave runs 1.3 times as fast and starts at another phase, so the camera does not
    // move along a single slanted line. With magnitude 1 and scale 20 it reaches at most 20
    // sideways and 12 vertically.
    shakeOffset_ = (transform().right() * std::sin(phase) + transform().up() * (0.6f * std::sin(phase * 1.3f + 1.7f))) *
                   (magnitude * shakeScale);
}

void GameCamera::Shake(float magnitude, float duration, float frequencyMultiplier, float delay) {
    // Written as negated comparisons so that NaN is rejected too; a duration of 0 would otherwise
    // divide by zero below.
    if (!(magnitude > 0) || !(duration > 0)) return;
    // Only one delayed shake can wait, and a newer one replaces it. A shake already running goes
    // on until the delay is over.
    if (delay > 0) {
        ShakeAfterDelay = true;
        ShakeDelay = delay;
        ShakeMagnitudeAfterDelay = magnitude;
        ShakeDurationAfterDelay = duration;
        ShakeFrequencyMultiplierAfterDelay = frequencyMultiplier;
        return;
    }
    IsCameraShaking = true;
    // An immediate shake also cancels a waiting one and restarts the clock of a running one.
    ShakeAfterDelay = false;
    TimeSinceCameraShakeStart = 0;
    CameraShakeMagnitude = magnitude;
    CameraShakeDuration = duration;
    CameraShakeDamperRate = magnitude / duration;
    CameraShakeFrequencyMultiplier = frequencyMultiplier;
}

void GameCamera::SetCamReset(bool IsStartGame) {
    if (NewObjFocus && newfocus) NewObjFocus->SetPosition(newfocus->position());
    // The position is set outright and contains no shake. A leftover offset would be subtracted
    // from it in the next step and shift the camera.
    shakeOffset_ = engine::Vec3(0.0f);
    transform().SetLocalPosition(kMenuPosition);
    transform().SetLocalEulerAngles({IsStartGame ? kMenuPitchStart : kMenuPitch, 0, 0});
    ApplyCameraSettings();
}

// Moves neither the camera nor the look-at point; the new values show from the next
// `OnLateUpdate`. The yaw copied here is the target which the last such step worked out.
void GameCamera::BetweenReset() {
    setFocusTargetPosition(false);
    mCurrentPitch = mTargetPitch;
    mCurrentYaw = mTargetYaw;
    mCurrentDistance = mTargetDistance;
    mCurrentFocusXOffset = mTargetFocusXOffset;
    mCurrentFocusHeight = mFocusHeight;
}

void GameCamera::StartReset() {
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    IsCameraShaking = ShakeAfterDelay = false;
    ShakeDelay = ShakeMagnitudeAfterDelay = ShakeDurationAfterDelay = ShakeFrequencyMultiplierAfterDelay = 0;
    CameraShakeMagnitude = CameraShakeDuration = CameraShakeDamperRate = CameraShakeFrequencyMultiplier = 0;
    TimeSinceCameraShakeStart = 0;
    shakeOffset_ = engine::Vec3(0.0f);
    // Cleared before the targets are computed, since `UpdatePosDirOffsets` keeps the old values
    // when the runner has no piece to read from.
    currentPositionOffset = currentDirectionOffset = engine::Vec3(0.0f);
    stopped = false;
    setFocusTargetPosition(true);
    mCurrentPitch = mTargetPitch;
    mCurrentYaw = mTargetYaw;
    mCurrentFocusY = mTargetFocusY;
    mCurrentDistance = mTargetDistance;
    mCurrentFocusXOffset = mTargetFocusXOffset;
    mCurrentFocusHeight = mFocusHeight;
    // The yaw target is computed only in this step, so it is what brings the yaw up to date. The
    // camera position it produces is then replaced by the menu pose, while the settled smoothing
    // values remain for the run.
    OnLateUpdate(true);
    SetCamReset(true);
}

void GameCamera::SetCamRotation() {
    if (NewObjFocus) transform().LookAt(NewObjFocus->position());
}

void GameCamera::Stop() {
    stopped = true;
    Game* game = TheGame();
    // The starting speed of the glide, which `OnLateUpdate` performs only while there is no
    // `targetObject`.
    interval = game ? game->currentLevelSpeed : 0;
}

void GameCamera::UnStop() {
    // `self` is a parameter because a coroutine keeps copies of its parameters. A captured `this`
    // would live in the temporary lambda, which is gone by the time the wait ends.
    StartRoutine(
        [](GameCamera* self) -> engine::Routine {
            co_await engine::WaitSeconds{0.1f};
            self->stopped = false;
        }(this),
        "UnStop");
}

void GameCamera::PlayClip(const std::string& name, float speed) {
    // Recorded even when there is no animation or no such clip, so `currentClip()` reports the
    // last request and not proof of playback.
    currentClip_ = name;
    if (!animation_) return;
    if (engine::AnimationState* s = animation_->GetState(name)) {
        animation_->Stop(name);
        s->speed = speed;
        animation_->Play(name);
    }
}

void GameCamera::CrossFadeClip(const std::string& name, float seconds) {
    currentClip_ = name;
    if (animation_ && animation_->GetState(name)) animation_->CrossFade(name, seconds);
}

// Falls back to the parent and then to this object, so there is always a transform to return.
engine::Transform& GameCamera::animatedTransform() const {
    if (animation_) return animation_->transform();
    engine::Transform* p = transform().parent();
    return p ? *p : transform();
}

void GameCamera::ApplyCameraSettings() {
    if (camera_) camera_->fieldOfView = fieldOfView;
}

std::shared_ptr<engine::AnimationClip> GameCamera::BuildStartPanClip(const std::string& cameraPath,
                                                                     const engine::Vec3& menuPosition,
                                                                     const engine::Vec3& menuEuler) {
    // Where the run's framing puts the camera relative to the runner: behind and above the focus point,
    // looking at it.
    constexpr Defaults::Mode run = Defaults::run;
    // In the runner's space, with z ahead, the defaults put the focus at (0, 30, 80) and the
    // camera at (0, 110, -80). They come from `Defaults::run`, so changes to the `mRun...` members
    // do not reach the clip.
    const engine::Vec3 focus(0, run.focusHeight, run.focusDistance);
    const engine::Vec3 framing = focus + engine::Vec3(0, run.followHeight, -run.followDistance);

    auto clip = std::make_shared<engine::AnimationClip>("startPan");
    clip->wrapMode = engine::WrapMode::Once;
    const float l = Defaults::startPanLength;
    clip->AddPositionKey(cameraPath, 0, menuPosition);
    clip->AddRotationKey(cameraPath, 0, engine::Transform::QuatFromEuler(menuEuler));
    clip->AddPositionKey(cameraPath, l, framing);
    // Looks along (0, -80, 160), from the camera to the focus, as the run's own look-at does, so
    // the view does not turn abruptly when the pan hands over.
    clip->AddRotationKey(cameraPath, l, engine::Transform::LookRotation(focus - framing));
    clip->SetLength(l);
    return clip;
}

std::shared_ptr<engine::AnimationClip> GameCamera::BuildMenuIdleClip() {
    auto clip = std::make_shared<engine::AnimationClip>("menuIdle");
    clip->wrapMode = engine::WrapMode::Loop;
    const float l = Defaults::menuIdleLength;
    // The empty path addresses the object that carries the animation. First and last keys are
    // equal, so the loop closes without a jump; with a length of 6 the side points fall at 1.5 and
    // 4.5 seconds.
    clip->AddPositionKey("", 0, {0, 0, 0});
    clip->AddPositionKey("", l * 0.25f, {4, 2, 0});
    clip->AddPositionKey("", l * 0.5f, {0, 0, 0});
    clip->AddPositionKey("", l * 0.75f, {-4, 2, 0});
    clip->AddPositionKey("", l, {0, 0, 0});
    clip->SetLength(l);
    return clip;
}

float GameCamera::aspect() const { return camera_ ? camera_->aspect() : 1.0f; }

}  // namespace game
