#pragma once
#include <concepts>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/Variable.h"
#include "game/profile/VariableBool.h"

namespace engine {
class Animation;
class AnimationClip;
struct Bounds;
class CapsuleCollider;
class CharacterController;
class Collider;
struct ControllerColliderHit;
}  // namespace engine

namespace game {

class CharacterRendering;
class Game;
class IPickup;
class PickupParticles;
class OnTriggerObject;
class GameCamera;
class Running;
class Track;
class TrackPiece;

/// The runner. Its transform travels along the centre line of the current track piece's path; the
/// player's steering is a sideways offset (`NextCharPos`, within ±40) applied to the model's carrier and
/// to the movement capsule's centre. Forward distance along the chain is `z`. Lanes are numbered 0, 1, 2
/// from the left and lie at `x` = lane spacing × lane.
///
/// It has no per-frame step of its own: the current character state calls, in this order,
/// `ApplyGravity`, `MoveForwardMixture`, the camera step and `CheckInAirJump`. It tells the rest of the
/// game what it does through the events below.
///
/// The class is split by concern: set-up, events and small operations (Character.cpp), the movement
/// step and lanes (CharacterMovement.cpp), the walk along the chain of pieces (CharacterTrack.cpp), jump,
/// roll and gravity (CharacterJump.cpp), turns and junctions (CharacterTurns.cpp), collisions, stumble and
/// death (CharacterCollision.cpp).
class Character final : public engine::Component {
public:
    /// The runner's scene values, in one place. The movement capsule stands on the transform's point:
    /// its bottom is at the transform's height.
    struct Defaults {
        static constexpr float gravity = 200;
        static constexpr float jumpHeightNormal = 20;
        static constexpr float verticalFallSpeedLimit = -1;
        static constexpr float verticalSpeedJumpTolerance = -30;
        static constexpr float characterAngle = 45;
        static constexpr float colliderTrackWidth = 17;
        static constexpr float stumbleCornerTolerance = 15;
        static constexpr float stumbleDecayTime = 5;
        static constexpr float turnSmoothRotationSpeed = 4;
        static constexpr int initialTrackIndex = 1;
        static constexpr float trainJumpSampleLength = 10;
        /// Movement capsule: height 50 around a centre 25 up (12.5 and 25 while squeezed).
        static constexpr float capsuleHeight = 50;
        static constexpr float capsuleCenterY = 25;
        static constexpr float capsuleRadius = 6;
        /// Hit capsule (a trigger): from 2 up to the movement capsule's top, a little narrower.
        static constexpr float hitCapsuleHeight = 48;
        static constexpr float hitCapsuleCenterY = 26;
        static constexpr float hitCapsuleRadius = 5;
        /// Highest ledge the runner steps onto without jumping.
        static constexpr float capsuleStepOffset = 4;
        /// Where the camera stands while the runner is dead, relative to the runner.
        static constexpr float camFixedHeight = 110;
        static constexpr float camFixedDistance = 110;
        /// Length of the "introRun" clip: the run intro lasts this long.
        static constexpr float introRunLength = 1.0f;
        /// Lane spacing used when the scene has no track (the track's `trackSpacing` otherwise).
        static constexpr float laneSpacing = 30;
        /// Steering: offset speed in units per second and the bound its length stays below.
        static constexpr float steerSpeed = 100;
        static constexpr float steerLimit = 40;
        /// Sideways offset per lane number of `SetNewPos`.
        static constexpr int laneOffset = 30;
    };

    /// Height above the path within which the runner counts as on it where no capsule decides.
    static constexpr float kGroundTolerance = 0.68f;

    // ---- enumerations (members in declared order, values from 0) ----
    enum class ObstacleType { JumpTrain, RollBarrier, JumpBarrier, None };
    enum class CriticalHitType { Scene = 0, Gear = 1, MovingTrain = 2, Fall = 3, None = 4 };
    enum class DeathAnimationType { HitMoving, Trigger, One, Two, Three };
    enum class StumbleType { Normal, Bush, Side };
    enum class StumbleHorizontalHit { Left, LeftCorner, Center, RightCorner, Right };
    enum class StumbleVerticalHit { Upper, Middle, Lower };
    enum class ImpactX { Left, Middle, Right };
    enum class ImpactY { Upper, Middle, Lower };
    enum class ImpactZ { Before, Middle, After };
    enum class DeathType { Normal, Bush, Side };
    enum class OnChangeTrackDirection { Left, Right };

    /// The stumble event. Listeners that ignore the stumble's details may subscribe without arguments.
    class StumbleEvent
        : public engine::Event<void(StumbleType, StumbleHorizontalHit, StumbleVerticalHit, std::string)> {
    public:
        using Event::Add;
        template <class F>
        requires(std::invocable<F&> &&
                 !std::invocable<F&, StumbleType, StumbleHorizontalHit, StumbleVerticalHit, std::string>)
            [[nodiscard]] engine::Connection Add(F f) {
            return Event::Add([f = std::move(f)](StumbleType, StumbleHorizontalHit, StumbleVerticalHit,
                                                 std::string) mutable { f(); });
        }
    };

    // ---- callback types of the events ----
    using OnTurnDelegate = engine::Event<void(bool)>;
    using OnChangeTrackDelegate = engine::Event<void(OnChangeTrackDirection)>;
    using OnCriticalHitDelegate = engine::Event<void(CriticalHitType)>;
    using OnHangtimeDelegate = engine::Event<void()>;
    using OnJumpDelegate = engine::Event<void()>;
    using OnSlopeDelegate = engine::Event<void(float)>;
    using OnJumpOverTrainDelegate = engine::Event<void()>;
    using OnLandingDelegate = engine::Event<void(engine::Transform&)>;
    using OnPassedObstacleDelegate = engine::Event<void(ObstacleType)>;
    using OnRollDelegate = engine::Event<void()>;
    using OnRollGuardDelegate = engine::Event<void()>;
    using OnStumbleDelegate = StumbleEvent;
    using OnDeathDelegate = engine::Event<void(DeathAnimationType, std::string)>;
    using OnStopStumbleDelegate = engine::Event<void()>;
    using OnTutorialMoveBackToCheckPointDelegate = engine::Event<void(float)>;
    using OnTutorialStartFromCheckPointDelegate = engine::Event<void()>;
    using OnChangeOnTrackPieceDelegate = engine::Event<void(TrackPiece*, TrackPiece*)>;
    using OnLeanDelegate = engine::Event<void()>;
    using OnEnterRunHuaDelegate = engine::Event<void(bool)>;
    using OnEnterRunSideDelegate = engine::Event<void(bool, int)>;

    /// The scene's runner, found on first use and kept until it is destroyed.
    static Character* Instance();

    // ---- references (taken at creation and at `Initialize`) ----
    /// Root of the visible model; turned about the vertical axis by a lane change.
    engine::Transform* characterRoot = nullptr;
    /// The movement capsule on the runner's own object; none in scenes without physics.
    engine::CharacterController* characterController = nullptr;
    /// The hit capsule (a capsule collider under the runner), when the scene has one.
    engine::CapsuleCollider* characterCollider = nullptr;
    /// Where the follow camera stands while the runner is dead.
    engine::Transform* CamFixedPos = nullptr;

    // ---- tuning ----
    float characterAngle = Defaults::characterAngle;
    float ColliderTrackWidth = Defaults::colliderTrackWidth;
    float gravity = Defaults::gravity;
    float jumpHeightNormal = Defaults::jumpHeightNormal;
    float verticalFallSpeedLimit = Defaults::verticalFallSpeedLimit;
    float stumbleCornerTolerance = Defaults::stumbleCornerTolerance;
    float stumbleDecayTime = Defaults::stumbleDecayTime;
    float turnSmoothRotationSpeed = Defaults::turnSmoothRotationSpeed;
    int initialTrackIndex = Defaults::initialTrackIndex;

    // ---- position on the track ----
    /// Piece whose path the runner follows; none after `Restart` until the track hands over its root.
    TrackPiece* currentTrackPiece = nullptr;
    /// Index of the path point that starts the segment the runner is on.
    int CurrentSegment = 0;
    /// Point on the path centre line for this frame.
    engine::Vec3 currentPosition{0.0f};
    /// Unit forward direction along the path, times `dirctionFlag`.
    engine::Vec3 currentDirection{0, 0, 1};
    engine::Vec3 previousPosition{0.0f};
    /// Transform position at the end of the last movement step.
    engine::Vec3 lastcharacterPosition{0.0f};
    /// Distance run along the chain: the source of meters and of every runner distance of the track.
    float z = 0;
    /// +1, or -1 when a square turn sends the runner along the piece's path against its sense.
    int dirctionFlag = 1;
    /// The runner turns smoothly with the path; recomputed by every forward step.
    bool autoTurn = true;
    /// The runner is over the track; false after falling into a gap (no path projection, no turns).
    bool IsOverGround = true;
    /// The movement step runs backwards along the path (glide back to a checkpoint).
    bool moveBack = false;

    // ---- steering and lanes ----
    /// Target sideways offset of the model: only x is used.
    engine::Vec3 NextCharPos{0.0f};
    /// Lane reached and lane aimed at.
    int trackIndex = Defaults::initialTrackIndex;
    int trackIndexTarget = Defaults::initialTrackIndex;
    /// Lane index interpolated during a lane change.
    float trackIndexPosition = static_cast<float>(Defaults::initialTrackIndex);
    /// Lane step under way (-1, 0, +1) and a queued next step.
    int trackMovement = 0;
    int trackMovementNext = 0;
    /// Lane x = lane index × the track's lane spacing (read by the camera).
    float x = 0;
    /// Model yaw during a lane change, degrees.
    float characterRotation = 0;
    float currentTrackIndex = 1;
    /// Lane given by a square turn (always 1).
    int afterTurnTrackIndex = 1;
    /// Time of the last `Restart`.
    float sameLaneTimeStamp = 0;
    bool immuneToCriticalHit = false;
    bool stopColliding = false;
    bool rTor = false;
    bool lTol = false;

    // ---- vertical motion ----
    float jumpHeight = Defaults::jumpHeightNormal;
    /// Units per second, up positive.
    float verticalSpeed = 0;
    /// Lowest vertical speed at which a late jump is still accepted.
    float verticalSpeed_jumpTolerance = Defaults::verticalSpeedJumpTolerance;
    bool canJump = true;
    bool IsJumping = false;
    bool IsFalling = false;
    bool IsRolling = false;
    bool IsStumbling = false;
    /// A jump requested in the air, performed on the next grounded frame.
    bool inAirJump = false;
    /// The runner stands on ground (false from `Restart` until the first landing).
    Variable<bool> IsGrounded{false};
    /// Transform height when last grounded.
    float lastGroundedY = 0;
    bool startedJumpFromGround = false;
    bool trainJump = false;
    float trainJumpSampleZ = 0;
    float trainJumpSampleLength = Defaults::trainJumpSampleLength;
    /// True while any holder squeezes the capsules (the roll is one holder).
    VariableBool squeezeCollider;

    // ---- turns ----
    bool DoTurnLeftNextSegment = false;
    bool DoTurnRightNextSegment = false;
    /// A square turn is armed and waits for the corner.
    bool canTurnAtSqureTurn = false;
    /// A fork turn is under way; cleared at the end of the turn piece.
    bool isTurning = false;

    // ---- collisions (kept by the collision rules) ----
    /// A volume the runner is inside, with its object's id: a volume that is destroyed, switched off or
    /// unloaded never reports the runner leaving, so entries are checked against the scene.
    struct Volume {
        engine::Collider* collider = nullptr;
        std::uint64_t objectId = 0;
    };
    /// Volumes tagged "Cave" and "Underpass" the runner is inside.
    std::vector<Volume> caveColliders;
    std::vector<Volume> underpassColliders;
    bool isInsideCave = false;
    bool isInsideUnderpass = false;
    /// Top of the last cave or underpass volume entered, minus 3.
    float caveMaxY = 0;
    /// Tag of the last collider touched on an obstacle layer; decides the critical-hit type.
    std::string lastHitTag;
    /// Type and lane of the last obstacle trigger entered on the default layer.
    ObstacleType lastObstacleTriggerType = ObstacleType::None;
    int lastObstacleTriggerTrackIndex = 0;
    /// The trigger relays of the hit capsule and of the mine-cart capsule (none when the scene has none).
    OnTriggerObject* hitRelay = nullptr;
    OnTriggerObject* tramcarCollider = nullptr;
    /// The runner's pickup effects, handed to every pickup it takes (none when the scene has none).
    PickupParticles* CharacterPickupParticleSystem = nullptr;

    // ---- events ----
    OnTurnDelegate OnTurn;
    OnChangeTrackDelegate OnChangeTrack;
    OnCriticalHitDelegate OnCriticalHit;
    OnHangtimeDelegate OnHangtime;
    OnJumpDelegate OnJump;
    OnSlopeDelegate OnSlope;
    OnJumpOverTrainDelegate OnJumpOverTrain;
    OnLandingDelegate OnLanding;
    OnPassedObstacleDelegate OnPassedObstacle;
    OnRollDelegate OnRoll;
    OnRollGuardDelegate OnRollGuard;
    OnStumbleDelegate OnStumble;
    OnDeathDelegate OnDeath;
    OnStopStumbleDelegate OnStopStumble;
    OnTutorialMoveBackToCheckPointDelegate OnTutorialMoveBackToCheckPoint;
    OnTutorialStartFromCheckPointDelegate OnTutorialStartFromCheckPoint;
    OnChangeOnTrackPieceDelegate OnChangeOnTrackPiece;
    OnLeanDelegate OnLeftLean;
    OnLeanDelegate OnRightLean;
    OnLeanDelegate OnNotLean;
    OnEnterRunHuaDelegate OnEnterRunHua;
    OnEnterRunSideDelegate OnEnterRunSide;

    // ---- engine callbacks ----
    /// Creation: takes the movement capsule, makes `CamFixedPos` when the scene has none, logs "Sa".
    void Awake() override;
    /// Calls `Restart`.
    void Start() override;
    void OnDestroy() override;

    // ---- set-up and resets ----
    /// Called once by the game's creation step, after the runner's own: takes the neighbouring singletons,
    /// initialises the character rendering, takes the model root, keeps the capsules' sizes and subscribes
    /// to the game, the squeeze value, the revive and the track pieces' turn events.
    void Initialize();
    /// Back to the start of a chain: middle lane, no steering, no vertical motion, no piece.
    void Restart();
    /// On the revive: routines stopped, over ground again, falling cleared.
    void HandleRevive();
    /// When the game leaves the in-game state: routines stopped, capsule enabled, collisions back on.
    void DelegateIsInGame(bool isInGame);

    // ---- movement (CharacterMovement.cpp) ----
    /// The movement step, once per frame: along the current piece's path at the game's current speed,
    /// with the vertical motion, the steering offset, the facing, `z` and the track's origin point.
    /// Does nothing for the frame without a current piece or when the track yields no next piece.
    void MoveForwardMixture();
    /// Lean steering: moves the offset by 100 units per second in `movement`'s sense (-1 left, +1 right)
    /// while its length stays below 40; nothing while the game is paused. `duration` has no effect.
    void ChangeTrack(int movement, float duration);
    /// The sideways offset at `trackId` × 30 at once (model carrier, capsule centre and target).
    void SetNewPos(int trackId);
    /// Moves `x` towards `xOffset` by the factor delta time × 5.
    void SetX(float xOffset);
    /// Stops the runner's routines and starts a lane change of `movement` lanes, each taking `duration`.
    void ForceChangeTrack(int movement, float duration);
    /// Stops the runner's routines and answers (for the caller to run) the lane change to lane 1.
    engine::Routine ChangeTrackForCar(float duration);
    /// The lane-change routine: lane index and `x` follow linearly, the model yaws by the bell curve.
    engine::Routine ChangeTrackCoroutine(int move, float duration);
    /// In lane 1 with no step under way, or heading for lane 1.
    bool isCharacterInMidTrack() const;
    /// Revive placement at the next checkpoint of the current (or next) piece.
    void MoveCharacterToRevivePosition();
    /// Glide back to the last checkpoint on the tutorial track over `zoomTime` seconds.
    void SetBackToCheckPoint(float zoomTime);
    /// Track z the glide back ends at: the last checkpoint before the crash (the game notes it when the
    /// crash happens; none: the checkpoint before the runner when the glide starts).
    std::optional<float> backToCheckPointZ;
    /// A routine that holds the runner out of play for `time` seconds (no caller in the game).
    engine::Routine MoveCharacterToPosition(float time);
    /// Makes `piece` current (ignores none and the current piece), raising `OnChangeOnTrackPiece`.
    void ChangeOnTrackPiece(TrackPiece* piece);

    // ---- the chain (CharacterTrack.cpp) ----
    /// Makes `piece` the current one: raises `OnChangeOnTrackPiece`, sets the camera's yaw smoothing and
    /// the capsule for the piece's kind, picks a lane at a junction in jetpack flight, then drops pieces
    /// far behind. The track calls it with its root.
    void ChooseNextTrackPiece(TrackPiece* piece);

    // ---- jump, roll and gravity (CharacterJump.cpp) ----
    /// Take-off speed of a jump of that height: √(2 × height × gravity); the second form uses `jumpHeight`.
    float CalculateJumpVerticalSpeed(float height) const;
    float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(jumpHeight); }
    /// Forward distance of a jump of that height at that speed: 2 × speed × take-off speed / gravity.
    float JumpLength(float speed, float height) const;
    /// Jumps when on ground or in the late-jump window; buffers it when moving down in the air.
    void Jump();
    /// Performs a buffered jump on the first grounded frame.
    void CheckInAirJump();
    /// Gravity, landing, the train under a ground jump and the start of a fall; once per frame before
    /// the movement step. A runner below `kBelowEveryFallVolume` dies by a fall.
    void ApplyGravity();
    /// Under the deepest fall volume (they reach 300 below the road, whose top lies at -6).
    static constexpr float kBelowEveryFallVolume = -400;
    /// While waiting for a dead runner to land: falls under gravity, never upwards.
    void MoveWithGravity();
    /// Squeezes the capsules and drives the runner down; ignored while rolling.
    void Roll();
    /// When the roll clip ends: the squeeze is released and the capsule moved 2 down.
    void EndRoll();
    /// Listener of the squeeze value: squeezed capsules (unless in the mine) or their stored sizes.
    void DelegateSqueeze(bool squeeze);
    /// Shifts the three capsules sideways by 3 × `amount` from their stored centres.
    void Slope(float amount);
    /// The running state runs on the ground (true without one).
    bool IsRunningOnGround() const;

    // ---- turns (CharacterTurns.cpp) ----
    /// Listener of `TrackPiece::onDoTurn`: chooses the turn or branch at a turn piece's segment 2.
    void OnDoTurn(TrackPiece* piece, int segment);
    /// Listener of `TrackPiece::onDoTurnEnd`: the fork turn is over.
    void OnDoTurnEnd(TrackPiece* piece, int segment);
    /// The player swiped at an announced square corner (after setting the matching flag): arms the turn.
    void doTurnLeft();
    void doTurnRight();
    /// Performs a square turn: facing along the piece's continuation, middle lane, camera at its targets.
    void SqureTurnLeft(TrackPiece& piece);
    void SqureTurnRight(TrackPiece& piece);
    /// The auto-turn rule of the forward step for `piece`.
    bool ComputeAutoTurn(const TrackPiece& piece) const;
    /// The lane that counts for forks: the target while a lane step is under way, else the lane.
    int EffectiveTrackIndex() const { return trackMovement != 0 ? trackIndexTarget : trackIndex; }

    // ---- collisions, stumble and death (CharacterCollision.cpp) ----
    /// Everything the runner touches: special volumes by name, caves and underpasses by tag, pickups,
    /// obstacle triggers for the passed-obstacle event, then passing, stumbling or dying.
    void OnCharacterColliderEnter(engine::Collider& collider);
    /// Leaving a volume: the side-run capsule, caves and underpasses, passed obstacles and roll guards.
    void OnCharacterColliderExit(engine::Collider& collider);
    /// Solid contacts of the movement capsule go to `OnCharacterColliderEnter` (not those on layer 22).
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    /// Hands a pickup (when there is one) its notification.
    void NotifyPickup(IPickup* pickup);
    /// "RollBarrier", "JumpBarrier", "JumpTrain" name their types; anything else is None.
    static ObstacleType ObstacleTypeByTag(std::string_view tag);
    /// The critical-hit type of an obstacle tag: "HitReal" Scene, "HitOne/Two/Three" Gear,
    /// "HitMovingTrain" MovingTrain, "FallCliff"/"FallSide" Fall, anything else None.
    static CriticalHitType CriticalHitTypeByTag(std::string_view tag);
    /// The death animation of a solid obstacle's tag ("HitMovingTrain" HitMoving, "DeathOne/Two/Three"
    /// One/Two/Three, anything else Two).
    static DeathAnimationType DeathTypeByTag(std::string_view tag);
    /// Nothing in the sprint, the jetpack or without a state; otherwise raises `OnStumble` and starts a
    /// stumble that ends by itself after `stumbleDecayTime`.
    void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                       const std::string& colliderName);
    void StartStumble();
    /// Nothing in the sprint, the jetpack or without a state; otherwise raises `OnDeath`, then
    /// `NotifyCriticalHit`.
    void HandleDeath(DeathAnimationType type, const std::string& colliderName);
    /// Raises `OnCriticalHit` with the type of `lastHitTag` (square-turn flags cleared, direction reset).
    void NotifyCriticalHit();
    /// The shield's answer to a solid obstacle: rolls under an overhead one, jumps over a low one, and
    /// clears the way (or goes to the next checkpoint) at a tall one.
    void HandleShieldDisplace(engine::Collider& collider);
    /// Impact classification of a contact (no caller in the game: the rules decide by tag and name).
    ImpactX GetImpactX(const engine::Bounds& characterBounds, const engine::Bounds& colliderBounds) const;
    ImpactY GetImpactY(const engine::Bounds& characterBounds, const engine::Bounds& colliderBounds) const;
    ImpactZ GetImpactZ(const engine::Bounds& characterBounds, const engine::Bounds& colliderBounds) const;
    /// The shield worn power-up is active.
    bool IsShieldActive() const;

    // ---- lean and stumble notices ----
    /// Raise `OnLeftLean` / `OnRightLean` (nothing in the game calls them).
    void LeftLean() { OnLeftLean.Raise(); }
    void RightLean() { OnRightLean.Raise(); }
    /// The tilt is back to neutral.
    void NotLean() { OnNotLean.Raise(); }
    /// Ends a stumble and raises `OnStopStumble`.
    void StopStumble();
    /// Empties the cave set.
    void ForceLeaveCave();
    /// Drops the cave and underpass entries whose volume no longer exists or is switched off.
    void PruneVolumes();

    // ---- capsule ----
    /// Ground contact: the movement capsule's report while it is enabled; otherwise (disabled, or no
    /// capsule) standing at most 0.68 above the path.
    bool ControllerGrounded() const;
    /// Moves the movement capsule, or without an enabled one the transform, never below the path.
    void MoveController(const engine::Vec3& displacement);
    /// The movement capsule exists and takes part in moves (off on slope pieces and in the glide back).
    bool ControllerEnabled() const;
    void SetControllerEnabled(bool on);
    /// Enables or disables the hit capsule.
    void SetColliderEnabled(bool on);
    /// The mine-cart ride is active.
    bool IsInTramcar() const;
    /// The tag of the collider straight below the model root, or none.
    std::optional<std::string> GroundTagBelow() const;

    // ---- reads ----
    const engine::Vec3& CurrentPosition() const { return currentPosition; }
    const engine::Vec3& CurrentDirection() const { return currentDirection; }
    TrackPiece* OnTrackPiece() const { return currentTrackPiece; }
    int TrackIndex() const { return trackIndex; }
    /// Higher than 20 above the origin (on a train roof, in the air).
    bool IsAboveGround() const;
    /// Height of the runner's feet above the road under it (the path's height there).
    float HeightAboveRoad() const { return transform().position().y - currentPosition.y; }
    bool IsInsideCave() const { return isInsideCave; }
    bool IsInsideUnderpass() const { return isInsideUnderpass; }
    bool CanJump() const { return canJump; }
    VariableBool& SqueezeCollider() { return squeezeCollider; }
    /// The path the runner uses on its current piece (empty without one).
    const std::vector<engine::Vec3>& Path() const;

    // ---- notices that raise their event and nothing else ----
    void NotifyOnJump() { OnJump.Raise(); }
    void NotifyOnLanding() { OnLanding.Raise(transform()); }
    void NotifyOnHangtime() { OnHangtime.Raise(); }
    void NotifyOnJumpOverTrain() { OnJumpOverTrain.Raise(); }
    void NotifyOnRoll() { OnRoll.Raise(); }
    void NotifyOnStumble(StumbleType t, StumbleHorizontalHit h, StumbleVerticalHit v, const std::string& name) {
        OnStumble.Raise(t, h, v, name);
    }
    void NotifyOnDeath(DeathAnimationType t, const std::string& name) { OnDeath.Raise(t, name); }
    void NotifyOnStopStumble() { OnStopStumble.Raise(); }
    void NotifyOnChangeTrack(OnChangeTrackDirection d) { OnChangeTrack.Raise(d); }
    void NotifyOnCriticalHit(CriticalHitType t) { OnCriticalHit.Raise(t); }
    void NotifyOnSlope(float v) { OnSlope.Raise(v); }
    void HandleSlop(float v) { OnSlope.Raise(v); }
    void NotifyOnTutorialMoveBackToCheckPoint(float d) { OnTutorialMoveBackToCheckPoint.Raise(d); }
    void NotifyOnTutorialStartFromCheckPoint() { OnTutorialStartFromCheckPoint.Raise(); }

    /// The runner's "introRun" clip (a short run-up on the model root), built in code.
    static std::shared_ptr<engine::AnimationClip> BuildIntroRunClip();

private:
    struct CapsuleSize {
        engine::Vec3 center{0.0f};
        float height = 0;
    };

    // CharacterMovement.cpp
    /// Forward and backward path points; false when the frame's step must stop.
    bool CalcPointAlongTrackPiece(float previousPathY);
    bool CalcPointBackAlongTrackPiece(float previousPathY);
    /// Moves on to the piece after the current one at segment 0; false when there is none.
    bool EnterNextPiece();
    bool EnterPreviousPiece();
    /// Writes the segment index to the runner and to the current piece (raising the piece's events).
    void WriteSegment(int segment);
    void ApplyVerticalAndHorizontal(float previousPathY);
    void StartLaneChange(int move, float duration);
    engine::Routine GlideBackToCheckPoint(float zoomTime);
    /// While gliding back: the speed that reaches the checkpoint in the glide's time.
    float glideBackSpeed_ = 0;
    engine::Routine ResumeFromCheckPoint();

    // CharacterTurns.cpp
    /// The square-turn check of the forward step.
    void CheckSquareTurn(engine::Vec3& point, engine::Vec3& direction);
    /// In jetpack flight, a turn onto a junction's alternate route lays the flight's stretch again.
    void ResetFlightOnBranch();
    void FinishSquareTurn(TrackPiece& piece, const engine::Vec3& n, bool left);

    // CharacterCollision.cpp
    /// Adds a cave or underpass volume and recomputes its flag and `caveMaxY`.
    void EnterVolume(std::vector<Volume>& set, bool& inside, engine::Collider& collider);
    void LeaveVolume(std::vector<Volume>& set, bool& inside, const engine::Collider& collider);
    engine::Routine StumbleDecay();
    /// The effects of the named volumes (whatever their layer); nothing for any other name.
    void EnterNamedVolume(const std::string& name);

    // CharacterJump.cpp
    bool InTransitionFromHeight() const;
    /// The fall test of the gravity step.
    void StartFallIfDue();
    void Land();

    engine::Transform& ModelCarrier() const;
    float LaneX(int lane) const;
    int LaneCount() const;
    float LaneSpacing() const;
    float PathHeight() const { return currentPosition.y; }
    float LaneChangeDuration() const;
    void ClearTurnFlags();

    Game* game_ = nullptr;
    Track* track_ = nullptr;
    Running* running_ = nullptr;
    CharacterRendering* rendering_ = nullptr;
    GameCamera* camera_ = nullptr;
    std::optional<CapsuleSize> movementCapsule_;
    std::optional<CapsuleSize> hitCapsule_;
    /// The mine-cart capsule on the model's cart mount, when the model has one.
    engine::CapsuleCollider* tramcarCapsule_ = nullptr;
    std::optional<CapsuleSize> tramcarCapsuleSize_;
    engine::RoutineHandle laneChange_;
    /// The stumble's end, on the model component (stopping the runner's own routines must not cancel it).
    engine::Component* stumbleHost_ = nullptr;
    engine::RoutineHandle stumbleDecay_;
    bool initialized_ = false;
    engine::ConnectionSet connections_;
    static Character* instance;
};

}  // namespace game
