/*
 * Sets the runner up, puts it back at the start of a run, and answers the basic questions its
 * movement rests on: lane positions, ground contact, path and model. Initialize looks up the
 * shared run objects once and subscribes this character to their events, while Restart rewinds the
 * per-run state and can be repeated for each run. The lookups found by Initialize may be null, so
 * the lane, carrier and controller helpers each have a fallback that works without them.
 * Subscriptions are collected in one holder that OnDestroy empties, and lane-change routines are
 * stopped whenever a run restarts, a revive happens or the game is left.
 */
#include "game/run/Character.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/Layers.h"
#include "game/profile/Utils.h"
#include "game/progression/TasksManager.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/OnTriggerObject.h"
#include "game/run/Revive.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

Character* Character::instance = nullptr;

namespace {
// Path() returns a reference, so the empty case needs a list that outlives the call.
const std::vector<engine::Vec3> kNoPath;
}  // namespace

// Searches only while no instance is cached. The result can still be null, in which case the next
// call searches again.
Character* Character::Instance() {
    if (!instance) instance = Utils::FindObject<Character>();
    return instance;
}

void Character::Awake() {
    instance = this;
    characterController = GetComponent<engine::CharacterController>();
    canJump = true;
    trainJumpSampleLength = Defaults::trainJumpSampleLength;
    verticalSpeed_jumpTolerance = Defaults::verticalSpeedJumpTolerance;
    currentTrackIndex = 1;
    if (!CamFixedPos) CamFixedPos = transform().Find("CamFixedPos");
    // An assigned transform wins, then a child of that name; only when both are absent is one
    // created, raised and set behind the runner in its local space.
    if (!CamFixedPos) {
        engine::GameObject& fixed = gameObject().scene().CreateObject("CamFixedPos", &transform());
        fixed.transform().SetLocalPosition({0, Defaults::camFixedHeight, -Defaults::camFixedDistance});
        CamFixedPos = &fixed.transform();
    }
    engine::Log::Info("Sa");
}

void Character::Start() { Restart(); }

void OnTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info(gameObject().name + " __" + other.gameObject().name);
}

void Character::OnDestroy() {
    connections_.Clear();
    // Only the registered character clears the pointer, so destroying an older one leaves a newer
    // one that has already taken its place in Awake.
    if (instance == this) instance = nullptr;
}

void Character::Initialize() {
    // A second pass would subscribe every handler again, and each event would then be handled
    // twice.
    if (initialized_) return;
    initialized_ = true;
    Layers::Instance();
    game_ = Game::Instance();
    if (game_) connections_ += game_->IsInGame.OnChange.Add([this](bool inGame) { DelegateIsInGame(inGame); });
    connections_ += squeezeCollider.OnChange.Add([this](bool squeeze) { DelegateSqueeze(squeeze); });
    track_ = Track::Instance();
    running_ = Running::Instance();
    if (Revive* revive = Revive::Instance()) connections_ += revive->OnRevive.Add([this] { HandleRevive(); });

    rendering_ = CharacterRendering::Instance();
    if (rendering_) {
        rendering_->Initialize();
        rendering_->characterController = characterController;
    }
    // The model root comes from the rendering's model when there is one, otherwise from the
    // carrier: its "RunnerModel" child, then its first child, then the carrier itself.
    if (rendering_ && rendering_->CharacterModel()) {
        characterRoot = &rendering_->CharacterModel()->transform();
    } else {
        engine::Transform& carrier = ModelCarrier();
        characterRoot = carrier.Find("RunnerModel");
        if (!characterRoot) characterRoot = carrier.childCount() > 0 ? carrier.GetChild(0) : &carrier;
    }
    if (characterRoot) {
        if (auto* clips = characterRoot->gameObject().GetComponent<engine::Animation>())
            if (!clips->GetClip("introRun")) clips->AddClip(BuildIntroRunClip(), "introRun");
    }
    camera_ = GameCamera::Instance();

    if (rendering_ && rendering_->CharacterModel())
        if (engine::Transform* mount = rendering_->CharacterModel()->BoneTramcar())
            tramcarCapsule_ = mount->gameObject().GetComponent<engine::CapsuleCollider>();
    // The first capsule in the hierarchy that is not the tramcar's becomes the hit capsule, so
    // tramcarCapsule_ has to be resolved before this search. With the order reversed, the
    // tramcar's capsule could be picked as the runner's own.
    characterCollider = nullptr;
    std::vector<engine::CapsuleCollider*> capsules;
    gameObject().GetComponentsInChildren(capsules, true);
    for (engine::CapsuleCollider* c : capsules)
        if (c != tramcarCapsule_) {
            characterCollider = c;
            break;
        }
    // The sizes are recorded as they stand at this moment, so a capsule resized before Initialize
    // would have its changed size stored as the reference.
    if (characterController)
        movementCapsule_ = CapsuleSize{characterController->center(), characterController->height()};
    if (characterCollider) hitCapsule_ = CapsuleSize{characterCollider->center(), characterCollider->height()};
    if (tramcarCapsule_) tramcarCapsuleSize_ = CapsuleSize{tramcarCapsule_->center(), tramcarCapsule_->height()};
    // The capsules' trigger relays bring every volume they meet to the collision rules.
    auto relayOn = [this](engine::Collider* capsule) -> OnTriggerObject* {
        if (!capsule) return nullptr;
        engine::GameObject& o = capsule->gameObject();
        OnTriggerObject* relay = o.GetComponent<OnTriggerObject>();
        // An existing relay is reused, so the object does not end up with two relays reporting the
        // same contact. A missing capsule yields a null relay and no subscriptions.
        if (!relay) relay = &o.AddComponent<OnTriggerObject>();
        connections_ += relay->OnEnter.Add([this](engine::Collider& c) { OnCharacterColliderEnter(c); });
        connections_ += relay->OnExit.Add([this](engine::Collider& c) { OnCharacterColliderExit(c); });
        return relay;
    };
    hitRelay = relayOn(characterCollider);
    CharacterPickupParticleSystem = GetComponentInChildren<PickupParticles>(true);
    tramcarCollider = relayOn(tramcarCapsule_);

    connections_ +=
        OnLanding.Add([](engine::Transform& t) { TasksManager::Instance().OnChangeIsCharacterOnGround(t); });
    // This callback is static and is not held in connections_, so it can outlive the character. It
    // therefore looks the instance up at each call instead of capturing this, and reports 0 when
    // there is none.
    TasksManager::secondsInSameLane = [] {
        Character* c = Character::Instance();
        return c ? engine::Time::time() - c->sameLaneTimeStamp : 0.0f;
    };
    // The turn signals belong to the TrackPiece class, not to one piece, so a single subscription
    // covers pieces laid later as well.
    connections_ += TrackPiece::onDoTurn.Add([this](TrackPiece* tp, int segment) { OnDoTurn(tp, segment); });
    connections_ += TrackPiece::onDoTurnEnd.Add([this](TrackPiece* tp, int segment) { OnDoTurnEnd(tp, segment); });
}

// Rewinds the per-run state without touching the subscriptions made by Initialize. Lane index,
// target, fractional position and x are all set from the same initial lane so that they agree.
void Character::Restart() {
    // A lane change left over from the previous run must not carry on into this one.
    if (laneChange_) StopRoutine(laneChange_);
    laneChange_ = {};
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = static_cast<float>(initialTrackIndex);
    x = LaneX(initialTrackIndex);
    z = 0;
    currentDirection = {0, 0, 1};
    IsOverGround = true;
    trackMovement = trackMovementNext = 0;
    characterRotation = 0;
    squeezeCollider.Clear();
    transform().SetPosition({0, 1, 0});
    // Facing along the world forward with the direction, and the model's lane-change yaw undone.
    transform().SetRotation(engine::Quat(1, 0, 0, 0));
    if (characterRoot) characterRoot->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    ClearTurnFlags();
    // Both positions are read after the move to the start, so the distance between them begins at
    // zero instead of spanning the jump back from where the last run ended.
    currentPosition = transform().position();
    lastcharacterPosition = transform().position();
    verticalSpeed = 0;
    moveBack = inAirJump = IsJumping = IsRolling = IsFalling = false;
    backToCheckPointZ.reset();
    startedJumpFromGround = false;
    jumpHeight = jumpHeightNormal;
    IsGrounded.SetValue(false);
    lastGroundedY = 0;
    isTurning = false;
    dirctionFlag = 1;
    sameLaneTimeStamp = engine::Time::time();
    // Volumes of the last chain must not outlive it.
    caveColliders.clear();
    underpassColliders.clear();
    isInsideCave = isInsideUnderpass = false;
    lastHitTag.clear();
    lastObstacleTriggerType = ObstacleType::None;
    // Until a new piece is assigned, Path() returns the empty list.
    currentTrackPiece = nullptr;
    // The segment belongs to the piece: a new chain starts at its root's first segment.
    CurrentSegment = 0;
    // Comes last, once the lane, piece and segment have been reset.
    SetNewPos(0);
}

void Character::HandleRevive() {
    StopAllRoutines();
    // StopAllRoutines ends the lane change too, so its handle is emptied to keep Restart from
    // stopping a routine that is already gone.
    laneChange_ = {};
    IsOverGround = true;
    IsFalling = false;
}

void Character::DelegateIsInGame(bool isInGame) {
    // Entering the game needs nothing here; the cleanup is for leaving it. A routine stopped
    // midway runs no further steps, so the immunity, the controller and the collision flag are put
    // back directly.
    if (isInGame) return;
    StopAllRoutines();
    laneChange_ = {};
    immuneToCriticalHit = false;
    SetControllerEnabled(true);
    stopColliding = false;
}

bool Character::ControllerEnabled() const { return characterController && characterController->isActiveAndEnabled(); }

void Character::SetControllerEnabled(bool on) {
    if (characterController) characterController->SetEnabled(on);
}

// With the controller missing or disabled, the height over the path decides, with a small
// tolerance so that slight offsets still count as standing.
bool Character::ControllerGrounded() const {
    if (ControllerEnabled()) return characterController->isGrounded();
    return transform().position().y <= PathHeight() + kGroundTolerance;
}

void Character::MoveController(const engine::Vec3& displacement) {
    if (ControllerEnabled()) {
        characterController->Move(displacement);
        return;
    }
    // A downward move stops at the path but never lifts a runner already below it. With the path
    // at 0, moving -5 from 2 gives -3, raised to 0; moving -1 from -4 gives -5, held at -4. Upward
    // moves are not limited.
    engine::Vec3 p = transform().position() + displacement;
    // Without a capsule the path is the ground.
    if (displacement.y < 0) p.y = std::max(p.y, std::min(PathHeight(), transform().position().y));
    transform().SetPosition(p);
}

void Character::SetColliderEnabled(bool on) {
    if (characterCollider) characterCollider->SetEnabled(on);
}

bool Character::IsInTramcar() const { return Tramcar::IsActive(); }

// Measures world height, not height over the path or the ground beneath, and exactly 20 does not
// count.
bool Character::IsAboveGround() const { return transform().position().y > 20; }

// No value means the ray met nothing within its range, which differs from hitting an object whose
// tag is empty.
std::optional<std::string> Character::GroundTagBelow() const {
    const engine::Transform& root = characterRoot ? *characterRoot : transform();
    // Cast from inside the runner's own capsule, which a ray never hits from within.
    const engine::Vec3 origin = root.position() + engine::Vec3(0, 1, 0);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, {0, -1, 0}, 10000.0f, engine::LayerMask::kDefaultRaycastLayers, hit) ||
        !hit.collider)
        return std::nullopt;
    return hit.collider->gameObject().tag;
}

// The list is empty when there is no current piece, so check its size before indexing. The
// reference belongs to the piece and should not be kept after the piece changes.
const std::vector<engine::Vec3>& Character::Path() const {
    return currentTrackPiece ? currentTrackPiece->PathInUse() : kNoPath;
}

engine::Transform& Character::ModelCarrier() const {
    if (rendering_ && rendering_->NewPar) return *rendering_->NewPar;
    if (rendering_) return rendering_->transform();
    engine::Transform* carrier = transform().Find("NewPar");
    return carrier ? *carrier : transform();
}

// Without a track, lanes are spaced evenly from lane 0 at x = 0, so lane 2 lies two spacings
// across.
float Character::LaneX(int lane) const {
    return track_ ? track_->GetTrackX(lane) : Defaults::laneSpacing * static_cast<float>(lane);
}

int Character::LaneCount() const { return track_ ? track_->numberOfTracks : 3; }

float Character::LaneSpacing() const { return track_ ? track_->trackSpacing : Defaults::laneSpacing; }

// A lane change covers a fixed forward distance, so it gets quicker as the run speeds up: with the
// fallback length of 30, a speed of 120 gives 0.25 seconds and 240 gives 0.125. A standing runner
// gets 0, which also avoids dividing by zero.
float Character::LaneChangeDuration() const {
    const float speed = game_ ? game_->currentSpeed : 0;
    const float length = running_ ? running_->characterChangeTrackLength : 30;
    return speed > 0 ? length / speed : 0;
}

void Character::ClearTurnFlags() {
    DoTurnLeftNextSegment = DoTurnRightNextSegment = false;
    canTurnAtSqureTurn = false;
}

std::shared_ptr<engine::AnimationClip> Character::BuildIntroRunClip() {
    auto clip = std::make_shared<engine::AnimationClip>("introRun");
    clip->wrapMode = engine::WrapMode::Once;
    const float l = Defaults::introRunLength;
    // A run-up on the spot: two strides of the model root, then back at rest.
    clip->AddPositionKey("", 0, {0, 0, 0});
    // The two peaks fall at a quarter and three quarters of the clip, so a length of 2 would lift
    // the root by 2.5 at 0.5 and 1.5. Starting and ending at zero leaves no offset on the model
    // once the clip has played out.
    clip->AddPositionKey("", l * 0.25f, {0, 2.5f, 0});
    clip->AddPositionKey("", l * 0.5f, {0, 0, 0});
    clip->AddPositionKey("", l * 0.75f, {0, 2.5f, 0});
    clip->AddPositionKey("", l, {0, 0, 0});
    clip->SetLength(l);
    return clip;
}

}  // namespace game
