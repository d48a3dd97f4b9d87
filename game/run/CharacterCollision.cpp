// Everything the runner touches: special volumes, caves, pickups, obstacle triggers, stumbles and deaths.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/profile/Layers.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"
#include "game/track/Track.h"

namespace game {

namespace {

/// Contacts of the movement capsule with objects on this layer are not collisions.
constexpr int kNoContactLayer = 22;

bool InSprintMode(const Game* g) { return g && g->IsInSprintMode(); }

/// No death and no stumble in the sprint, the jetpack, or while no state is current (intro, death,
/// glide back).
bool Untouchable(const Game* g) { return !g || g->IsInSprintMode() || g->IsInFlypackMode() || g->IsInSpringJumpMode(); }

}  // namespace

// ---- classification ----

Character::ObstacleType Character::ObstacleTypeByTag(std::string_view tag) {
    if (tag == "RollBarrier") return ObstacleType::RollBarrier;
    if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
    if (tag == "JumpTrain") return ObstacleType::JumpTrain;
    return ObstacleType::None;
}

// Sorts the tag of the last obstacle into a kind of hit for OnCriticalHit. Three different tags
// share Gear and two share Fall; an unlisted or empty tag gives None.
Character::CriticalHitType Character::CriticalHitTypeByTag(std::string_view tag) {
    if (tag == "HitReal") return CriticalHitType::Scene;
    if (tag == "HitOne" || tag == "HitTwo" || tag == "HitThree") return CriticalHitType::Gear;
    if (tag == "HitMovingTrain") return CriticalHitType::MovingTrain;
    if (tag == "FallCliff" || tag == "FallSide") return CriticalHitType::Fall;
    return CriticalHitType::None;
}

Character::DeathAnimationType Character::DeathTypeByTag(std::string_view tag) {
    if (tag == "HitMovingTrain") return DeathAnimationType::HitMoving;
    if (tag == "DeathOne") return DeathAnimationType::One;
    if (tag == "DeathTwo") return DeathAnimationType::Two;
    if (tag == "DeathThree") return DeathAnimationType::Three;
    // An unlisted tag still needs an animation, so it gets the same one as DeathTwo.
    return DeathAnimationType::Two;
}

bool Character::IsShieldActive() const {
    return game_ && game_->attachment && game_->attachment->IsActive(*Shield::Instance());
}

// ---- entering and leaving ----

void Character::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // Contacts of the movement capsule join the collider path here, so solid hits follow the same
    // rules as triggers.
    if (hit.collider && hit.collider->gameObject().layer() != kNoContactLayer) OnCharacterColliderEnter(*hit.collider);
}

// Acts on volumes known by object name rather than by tag. The caller goes on with the same
// collider afterwards, so a return here ends only the name handling.
void Character::EnterNamedVolume(const std::string& name) {
    const bool sprint = InSprintMode(game_);
    // Tested before the sprint check, so the mine flag is cleared even when the runner leaves the
    // mine sprinting.
    if (name == "EndTramcar") {
        if (game_) game_->isInMine = false;
        OnNotLean.Raise();
        return;
    }
    if (sprint || !game_) return;
    if (name == "runhuaCollider") {
        game_->isRunHua = true;
        // On track 1 the listeners of OnEnterRunHua are told; on the other tracks the controller
        // is switched on instead.
        if (currentTrackIndex != 1)
            SetControllerEnabled(true);
        else
            OnEnterRunHua.Raise(true);
    } else if (name == "exitrunhua") {
        OnEnterRunHua.Raise(false);
    } else if (name == "runSideCollider") {
        // Runs made before the tutorial is completed are not counted. A missing key reads as 0, so
        // the first counted one stores 1.
        if (PlayerInfo::Instance().tutorialCompleted()) {
            engine::KeyValueStore& store = engine::KeyValueStore::Instance();
            store.SetInt("SideCount", store.GetInt("SideCount", 0) + 1);
        }
        game_->userSideAnimation = game_->isRunSide = true;
    } else if (name == "runSideFall") {
        game_->checkSideFall = true;
        if (!game_->isLeftSide && !game_->isRightSide) SetControllerEnabled(true);
    } else if (name == "exitrunside") {
        game_->checkSideFall = false;
        OnEnterRunSide.Raise(false, 0);
    }
}

// Decides what one contact means, and the order of the tests is the rule: named volumes, then
// underpasses and caves, then pickups, then Default-layer triggers, and last the obstacles. Each
// group returns before the next can misread it.
void Character::OnCharacterColliderEnter(engine::Collider& collider) {
    engine::GameObject& object = collider.gameObject();
    // Comes before the in-game check, so named volumes take effect even while IsInGame is false.
    EnterNamedVolume(object.name);
    if (!game_ || !game_->IsInGame.Value()) return;

    // Underpasses and caves are recorded before stopColliding is looked at. A runner gliding back
    // to a checkpoint therefore still has correct inside flags when contacts count again.
    if (object.CompareTag("Underpass")) {
        EnterVolume(underpassColliders, isInsideUnderpass, collider);
        return;
    }
    if (object.CompareTag("Cave")) {
        EnterVolume(caveColliders, isInsideCave, collider);
        return;
    }
    if (stopColliding) return;
    const Layers& layers = Layers::Instance();
    if (object.layer() == layers.KeepOnHelmet) return;
    if (IPickup* pickup = object.GetComponentInChildren<IPickup>(true)) {
        NotifyPickup(pickup);
        return;
    }
    // Unlike a pickup, the cart does not end the handling: its collider still goes through the
    // layer tests below.
    if (TramcarPickup* cart = object.GetComponentInChildren<TramcarPickup>(true)) cart->NotifyTake();

    if (object.layer() == layers.Default) {
        // Solid objects on the Default layer stop here, so touching them can neither stumble nor
        // kill the runner.
        if (!collider.isTrigger()) return;
        if (ControllerGrounded()) IsGrounded.SetValue(true);
        const ObstacleType type = ObstacleTypeByTag(object.tag);
        if (type != ObstacleType::None) {
            // Type and lane are kept together so that OnCharacterColliderExit can tell whether the
            // runner left the same kind of obstacle in the lane where it was met.
            lastObstacleTriggerType = type;
            lastObstacleTriggerTrackIndex = trackIndex;
        }
        return;
    }

    // An obstacle.
    if (InSprintMode(game_)) return;
    // Must be stored before any HandleDeath below, because NotifyCriticalHit reads the kind of hit
    // from this tag and not from an argument.
    lastHitTag = object.tag;
    const std::string& name = object.name;
    if (collider.isTrigger()) {
        // The falls are tested ahead of the shield, so an active shield does not absorb them. Fire
        // and stumbles come after it and are absorbed.
        if (name == "fall" || name == "fallIntoWater") {
            // Off the road first: a hoverboard that takes the fall puts the runner back on it.
            IsOverGround = false;
            HandleDeath(DeathAnimationType::Trigger, name);
        } else if (name == "fallInMine") {
            HandleDeath(DeathAnimationType::Trigger, name);
        } else if (IsShieldActive()) {
            // The trigger uses up the shield: it is told to stop, and the remaining branches are
            // skipped for this contact.
            Shield::Instance()->stop = CharacterAttachment::STOP;
        } else if (name == "fire") {
            HandleDeath(DeathAnimationType::Trigger, name);
        } else if (object.CompareTag("Stumble")) {
            // A second stumble before StumbleDecay has cleared the flag counts as a death; the
            // first one only starts the timer.
            if (IsStumbling)
                HandleDeath(DeathAnimationType::One, "");
            else
                HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
        }
        return;
    }
    if (IsShieldActive()) {
        // A solid obstacle needs more than stopping the shield, since the runner would still be
        // standing against it. The displacement takes the runner under, over or past it.
        HandleShieldDisplace(collider);
        if (IngameScreen* hud = IngameScreen::instance; hud && hud->inSkillTime) hud->EndDoubleShield();
        return;
    }
    HandleDeath(DeathTypeByTag(object.tag), name);
}

void Character::OnCharacterColliderExit(engine::Collider& collider) {
    engine::GameObject& object = collider.gameObject();
    // Leaving the side-run volume switches the controller off, the reverse of what entering
    // runSideFall may do. In sprint this is skipped and the later tests still run.
    if (object.name == "runSideCollider" && !InSprintMode(game_)) {
        SetControllerEnabled(false);
        return;
    }
    if (object.CompareTag("Underpass")) {
        LeaveVolume(underpassColliders, isInsideUnderpass, collider);
        return;
    }
    if (object.CompareTag("Cave")) {
        LeaveVolume(caveColliders, isInsideCave, collider);
        return;
    }
    const ObstacleType type = ObstacleTypeByTag(object.tag);
    // trackIndex changes only when a lane change has finished, so a runner who completes one
    // between entry and exit does not raise the event.
    if (type == lastObstacleTriggerType && trackIndex == lastObstacleTriggerTrackIndex) OnPassedObstacle.Raise(type);
    // Raised for any roll barrier that is left, whichever lane the runner is in.
    if (type == ObstacleType::RollBarrier) OnRollGuard.Raise();
}

void Character::NotifyPickup(IPickup* pickup) {
    if (pickup) pickup->NotifyPickup(CharacterPickupParticleSystem);
}

// ---- caves and underpasses ----

void Character::EnterVolume(std::vector<Volume>& set, bool& inside, engine::Collider& collider) {
    // The same collider can be reported again while the runner is inside. It is stored once, so
    // repeated contacts do not make the list grow.
    const bool known = std::any_of(set.begin(), set.end(), [&](const Volume& v) { return v.collider == &collider; });
    // The object's id is stored beside the pointer so that PruneVolumes can look the object up
    // without following a pointer that may have gone stale.
    if (!known) set.push_back({&collider, collider.gameObject().id()});
    inside = !set.empty();
    // The limit lies 3 units under the top of the volume: a top at 40 gives 37. Caves and
    // underpasses share it, so the last one entered decides.
    caveMaxY = collider.bounds().max.y - 3;
}

void Character::LeaveVolume(std::vector<Volume>& set, bool& inside, const engine::Collider& collider) {
    // The match is by address, so a collider that was never stored changes nothing. The flag stays
    // true while another overlapping volume is still in the list.
    std::erase_if(set, [&](const Volume& v) { return v.collider == &collider; });
    inside = !set.empty();
}

void Character::ForceLeaveCave() {
    caveColliders.clear();
    isInsideCave = false;
}

// Drops volumes that went away without an exit contact, for example when their object was
// destroyed or disabled. Without this the inside flags would stay true, and a stale underpass
// would keep Jump refused.
void Character::PruneVolumes() {
    const engine::Scene& scene = gameObject().scene();
    // The pointer is only compared with the object's live components: it may already be freed.
    auto gone = [&](const Volume& v) {
        const engine::GameObject* o = scene.FindById(v.objectId);
        if (!o) return true;
        for (const auto& c : o->components())
            if (c.get() == v.collider) return c->destroyed() || !c->isActiveAndEnabled();
        // The object is alive but no longer has this component, so the volume counts as gone too.
        return true;
    };
    std::erase_if(caveColliders, gone);
    std::erase_if(underpassColliders, gone);
    isInsideCave = !caveColliders.empty();
    isInsideUnderpass = !underpassColliders.empty();
}

// ---- stumble ----

void Character::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                              const std::string& colliderName) {
    if (Untouchable(game_)) return;
    // Listeners hear of the stumble before IsStumbling is set by StartStumble, so during the event
    // the flag still shows the earlier state.
    OnStumble.Raise(type, horizontal, vertical, colliderName);
    StartStumble();
}

// Starts the stumble time, or starts it afresh when one is already running.
void Character::StartStumble() {
    IsStumbling = true;
    if (!(track_ && track_->IsRunningOnTutorialTrack()) && rendering_ && rendering_->CharacterRenderingEffects())
        rendering_->CharacterRenderingEffects()->PlayStumble();
    // The old routine is stopped on the host that started it, so this must come before
    // stumbleHost_ is replaced below.
    if (stumbleHost_ && stumbleDecay_) stumbleHost_->StopRoutine(stumbleDecay_);
    stumbleHost_ = rendering_ && rendering_->CharacterModel() ? static_cast<engine::Component*>(rendering_->CharacterModel())
                                                               : static_cast<engine::Component*>(this);
    stumbleDecay_ = stumbleHost_->StartRoutine(StumbleDecay(), "StumbleDecay");
}

engine::Routine Character::StumbleDecay() {
    co_await engine::WaitSeconds{stumbleDecayTime};
    // The handle is emptied first; otherwise StopStumble would try to stop the very routine that
    // is calling it.
    stumbleDecay_ = {};
    StopStumble();
}

void Character::StopStumble() {
    if (stumbleHost_ && stumbleDecay_) stumbleHost_->StopRoutine(stumbleDecay_);
    stumbleDecay_ = {};
    IsStumbling = false;
    // Raised on each call, even when no stumble was under way, so listeners must accept it at any
    // time.
    OnStopStumble.Raise();
}

// ---- death ----

void Character::HandleDeath(DeathAnimationType type, const std::string& colliderName) {
    if (Untouchable(game_)) return;
    // The death event goes out before the critical hit, so its listeners run while the turn flags
    // and the direction are still as they were at the impact.
    OnDeath.Raise(type, colliderName);
    NotifyCriticalHit();
}

void Character::NotifyCriticalHit() {
    // Without listeners the method leaves the turn flags and the direction alone as well.
    if (OnCriticalHit.Empty()) return;
    const CriticalHitType type = CriticalHitTypeByTag(lastHitTag);
    ClearTurnFlags();
    // CalcPointAlongTrackPiece multiplies the segment direction by this, so 1 makes the runner
    // face along the path again.
    dirctionFlag = 1;
    OnCriticalHit.Raise(type);
}

// Picks a way past the obstacle from its height above the runner's feet. With the feet at 0, a
// bottom at 7 means rolling under, a top at 60 or more means clearing the way, and a top at 20
// means jumping. The overhead test comes first, so a high-hanging obstacle is rolled under however
// tall it is.
void Character::HandleShieldDisplace(engine::Collider& collider) {
    Shield::Instance()->stop = CharacterAttachment::STOP;
    dirctionFlag = 1;
    ClearTurnFlags();
    const engine::Bounds b = collider.bounds();
    const float y = transform().position().y;
    if (b.min.y > y + 6) {
        // Hanging overhead: under it.
        Roll();
        // Switched off so that the same obstacle cannot be hit again on the way, now that the
        // shield has been told to stop.
        collider.SetEnabled(false);
    } else if (b.max.y >= y + 60) {
        // Too tall to pass: the way is cleared, or the runner goes on from the next checkpoint.
        if (collider.gameObject().CompareTag("HitReal"))
            MoveCharacterToRevivePosition();
        else if (track_)
            track_->LayEmptyPieces(z, game_ ? game_->currentSpeed : 0);
    } else {
        // Low: over it.
        IsJumping = true;
        IsFalling = false;
        IsGrounded.SetValue(false);
        OnJump.Raise();
        // The jump is sized for this obstacle with 15 units to spare: feet at 0 and a top at 20
        // ask for a height of 35.
        verticalSpeed = CalculateJumpVerticalSpeed(b.max.y - y + 15);
        collider.SetEnabled(false);
    }
}

// ---- impact classification ----

Character::ImpactX Character::GetImpactX(const engine::Bounds& character, const engine::Bounds& collider) const {
    // The middle of the shared x range, measured from the collider's low edge, is compared with a
    // margin of 0.33 of a track width. If that width were 20 on a collider 20 wide, the margin
    // would be 6.6: 5 is Left, 10 Middle and 14 Right. Right is tested first, so it wins on a
    // collider too narrow to keep the two margins apart.
    const double lo = std::max(character.min.x, collider.min.x), hi = std::min(character.max.x, collider.max.x);
    const double c = (lo + hi) * 0.5 - collider.min.x;
    const double w = static_cast<double>(ColliderTrackWidth) * 0.33;
    if (c > static_cast<double>(collider.size().x) - w) return ImpactX::Right;
    if (c < w) return ImpactX::Left;
    return ImpactX::Middle;
}

Character::ImpactY Character::GetImpactY(const engine::Bounds& character, const engine::Bounds& collider) const {
    const float lo = std::max(character.min.y, collider.min.y), hi = std::min(character.max.y, collider.max.y);
    const float height = character.size().y;
    // Places the middle of the shared height on a scale from the runner's feet (0) to the head
    // (1). A runner from 0 to 50 and an obstacle from 0 to 20 share a middle of 10, so r is 0.2
    // and the result Lower. A runner without height gives 0 instead of a division by zero.
    const float r = height > 0 ? ((lo + hi) * 0.5f - character.min.y) / height : 0;
    if (r < 0.33f) return ImpactY::Lower;
    if (r < 0.66f) return ImpactY::Middle;
    return ImpactY::Upper;
}

Character::ImpactZ Character::GetImpactZ(const engine::Bounds& character, const engine::Bounds& collider) const {
    // Measured from the runner.
    const float zero = character.center().z;
    const float minZ = collider.min.z - zero, maxZ = collider.max.z - zero;
    const float depth = maxZ - minZ;
    // For depths up to 30 the tolerance is half the depth, so After means that the collider's
    // centre lies behind the runner's. From -20 to 5 the depth is 25, and 5 - 12.5 is below 0:
    // After. Deeper colliders use the fixed corner tolerance.
    const float tolerance = depth <= 30 ? depth * 0.5f : stumbleCornerTolerance;
    if (maxZ - tolerance < 0) return ImpactZ::After;
    // Before also covers a near face that is already behind the runner's centre by less than the
    // corner tolerance.
    if (minZ + stumbleCornerTolerance > 0) return ImpactZ::Before;
    return ImpactZ::Middle;
}

}  // namespace game
