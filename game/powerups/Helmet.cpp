/*
 * Runs a hoverboard ride as a routine, from spending a board out of the profile to its expiry or
 * crash. Begin drives the steps in order: Prepare equips the board, a loop watches its timer and
 * the stop signal, End takes back what it gave, and DontStopUntil or IfExplose announces the
 * finish and removes the model. SetupAbilitys turns the equipped board's sets into flags and
 * effects, and ResetAbilitys later reads those same flags to know what to undo. Models and sets
 * come from two lookups that SetSelector builds, keyed by board type.
 */
#include "game/powerups/Helmet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/GliderAnimation.h"
#include "game/powerups/HelmetManager.h"
#include "game/powerups/LongMagnet.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/RideLooks.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/track/Track.h"

namespace game {

Helmet* Helmet::Instance() { return &engine::Services::Get<Helmet>(); }

Helmet::Helmet() { SetSelector(DefaultSelector()); }

// Each board gets exactly one set here, its own at index 0. For H::miami that is a single set with
// A::HighSpeed, so with this content SetupAbilitys applies one ability whatever themes are active.
std::vector<Helmet::HelmetSelection> Helmet::DefaultSelector() {
    using H = Helmets::HelmType;
    using A = HelmAbility;
    // Every board the profile can equip has an entry; the ability is its own set's.
    const std::pair<H, A> kBoards[] = {{H::normal, A::None},       {H::bouncer, A::Jumper},   {H::lowrider, A::Lowrider},
                                       {H::snowhelm, A::None},     {H::surfhelm, A::None},    {H::theoriginal, A::None},
                                       {H::miami, A::HighSpeed},   {H::monster, A::DoubleJump}, {H::speedhelm, A::Speed},
                                       {H::rome, A::Teleport},     {H::kitty, A::Vanity},     {H::flamingo, A::Vanity},
                                       {H::gliderhelm, A::Glider}};
    std::vector<HelmetSelection> out;
    for (const auto& [type, ability] : kBoards) {
        HelmetSelection s;
        s.helmType = type;
        s.helmetPrefab = rides::BoardTemplate(type);
        CustomSet own;
        own.ability = ability;
        s.customSets.push_back(own);
        out.push_back(std::move(s));
    }
    return out;
}

// The two lookups hold copies, so a direct edit of HelmetSelector has no effect on them until
// SetSelector runs again. Both are filled together and therefore share the same keys.
void Helmet::SetSelector(std::vector<HelmetSelection> selector) {
    HelmetSelector = std::move(selector);
    // Without clearing first, a type kept from the previous selector would be reported as a
    // duplicate and its new entry dropped.
    helmetThatMatchHelmType_.clear();
    HelmtypeCustomSets_.clear();
    for (const HelmetSelection& s : HelmetSelector) {
        if (helmetThatMatchHelmType_.contains(s.helmType)) {
            engine::Log::Error("There are more helmets assigned to the helmet selection");
            continue;
        }
        helmetThatMatchHelmType_[s.helmType] = s.helmetPrefab;
        HelmtypeCustomSets_[s.helmType] = s.customSets;
    }
}

// The pointer leads into the lookup itself, so it must not be kept across a call to SetSelector.
const std::vector<Helmet::CustomSet>* Helmet::GetCustomSets(Helmets::HelmType type) const {
    const auto it = HelmtypeCustomSets_.find(type);
    return it == HelmtypeCustomSets_.end() ? nullptr : &it->second;
}

Helmets::HelmType Helmet::GetCurrentEquippedHelmet() { return HelmetManager::CurrentlyEquippedHelmet(); }

std::string Helmet::GetHelmet() const {
    const auto it = helmetThatMatchHelmType_.find(GetCurrentEquippedHelmet());
    return it == helmetThatMatchHelmType_.end() ? std::string() : it->second;
}

// An unknown type, a negative index and an index past the end all give an empty string; index 1 on
// a board with a single set is such a case.
std::string Helmet::GetCustomModel(Helmets::HelmType type, int set) const {
    const std::vector<CustomSet>* sets = GetCustomSets(type);
    if (!sets || set < 0 || static_cast<std::size_t>(set) >= sets->size()) return {};
    return (*sets)[static_cast<std::size_t>(set)].modelPrefab;
}

// ---- abilities ----

namespace {

// A thruster of the other style is left alone, so a Super ability never starts a Double thruster.
void InitializeThruster(engine::GameObject* board, helmetThruster::JumpStyle style) {
    if (!board) return;
    if (auto* thruster = board->GetComponentInChildren<helmetThruster>(true); thruster && thruster->jumpStyle() == style)
        thruster->Initialize();
}

}  // namespace

// Set 0 is the board's own, and set i above it belongs to theme slot i - 1. With three sets, only
// the second theme active and its useDefaultmodel false, sets 0 and 1 are skipped and the result
// holds just the ability of set 2.
std::vector<Helmet::HelmAbility> Helmet::SetupAbilitys(engine::GameObject* board) {
    std::vector<HelmAbility> applied;
    const Helmets::HelmType type = GetCurrentEquippedHelmet();
    const std::vector<CustomSet>* sets = GetCustomSets(type);
    if (!sets || sets->empty()) return applied;
    const bool first = HelmetManager::IsCustomSetEquippedForHelm(type, 0);
    const bool second = HelmetManager::IsCustomSetEquippedForHelm(type, 1);
    // The board's own set stays unless an active theme refuses it. A theme counts only if the
    // board has a set for it, and one refusal out of two is enough.
    bool useBase = true;
    if (sets->size() > 1 && first) useBase = (*sets)[1].useDefaultmodel;
    if (sets->size() > 2 && second) useBase = useBase && (*sets)[2].useDefaultmodel;

    CharacterModel* model = worn::Model();
    Character* runner = Character::Instance();
    Game* game = Game::Instance();
    LongMagnet* magnet = LongMagnet::Instance();
    for (std::size_t i = 0; i < sets->size() && i < 3; ++i) {
        if ((i == 0 && !useBase) || (i == 1 && !first) || (i == 2 && !second)) continue;
        const CustomSet& set = (*sets)[i];
        // None is recorded too, so the list has one entry per applied set and can hold the same
        // ability twice.
        applied.push_back(set.ability);
        // Only the add-on models depend on the board object; the flags below are set without it as
        // well.
        if (model && board) {
            model->AddModuleHelmetModel(set.modelPrefab, false, board->transform());
            model->AddModuleHelmetModel(set.VanityFxPrefab, false, board->transform());
        }
        switch (set.ability) {
            case HelmAbility::None: break;
            case HelmAbility::Jumper:
                isJumper = true;
                if (magnet) magnet->Activate();
                InitializeThruster(board, helmetThruster::JumpStyle::Super);
                break;
            case HelmAbility::Lowrider:
                isLowrider = true;
                // The squeeze is registered under this object, and ResetAbilitys has to remove it
                // with the same key.
                if (runner) runner->SqueezeCollider().Add(this);
                break;
            case HelmAbility::HighSpeed:
                OnSpeedStart.Raise();
                isHighSpeedHelm = true;
                if (game) game->ActivateHighSpeed("highSpeedhelm");
                break;
            case HelmAbility::Speed:
                OnSpeedStart.Raise();
                isSpeedHelm = true;
                if (game) game->ActivateHighSpeed("speedhelm");
                break;
            case HelmAbility::DoubleJump:
                isDoubleJump = true;
                InitializeThruster(board, helmetThruster::JumpStyle::Double);
                break;
            case HelmAbility::Glider:
                isGlider = true;
                if (magnet) magnet->Activate();
                // Before the board's start is raised, so the wings hear their own board start.
                if (board)
                    if (auto* wings = board->GetComponentInChildren<GliderAnimation>(true)) wings->AddEvents();
                break;
            case HelmAbility::Teleport: isTeleporter = true; break;
            case HelmAbility::Vanity: isVanity = true; break;
        }
    }
    return applied;
}

// Works from the flags alone, so a second call finds them cleared and merely repeats the model
// deletion.
void Helmet::ResetAbilitys() {
    LongMagnet* magnet = LongMagnet::Instance();
    Game* game = Game::Instance();
    if (isJumper) {
        if (magnet) magnet->DeactivateUnlessNeeded();
        isJumper = false;
    }
    if (isLowrider) {
        if (Character* runner = Character::Instance()) runner->SqueezeCollider().Remove(this);
        isLowrider = false;
    }
    // Both speed flags share one branch, so OnSpeedEnd is raised once even if two sets gave speed.
    if (isHighSpeedHelm || isSpeedHelm) {
        OnSpeedEnd.Raise();
        if (game) game->DeactivateHighSpeed();
        isHighSpeedHelm = isSpeedHelm = false;
    }
    if (isGlider) {
        isGlider = false;
        if (magnet) magnet->DeactivateUnlessNeeded();
    }
    isTeleporter = isDoubleJump = isVanity = false;
    if (CharacterModel* model = worn::Model()) model->DeleteHelmModels();
}

// Puts back the state that Begin requires: allowed and not cooling down.
void Helmet::ResetCooldown() {
    isActive = false;
    isInCooldown = false;
    isAllowed = true;
}

// ---- pause, resume, reset ----

void Helmet::Pause() {
    if (CharacterModel* model = worn::Model()) model->ShowHelmetMount(false);
    if (GetCurrentEquippedHelmet() == Helmets::HelmType::speedhelm)
        if (Game* game = Game::Instance()) game->DeactivateHighSpeed();
}

void Helmet::Resume() {
    if (CharacterModel* model = worn::Model()) model->ShowHelmetMount(true);
    Game* game = Game::Instance();
    if (!game) return;
    // Pause leaves the ability flags untouched, so they still tell which speed set to bring back.
    if (isHighSpeedHelm) game->ActivateHighSpeed("highSpeedhelm");
    if (isSpeedHelm) game->ActivateHighSpeed("speedhelm");
}

void Helmet::Reset() {
    Character* runner = Character::Instance();
    if (runner) {
        runner->immuneToCriticalHit = true;
        runner->SetControllerEnabled(true);
        runner->SetColliderEnabled(true);
    }
    if (CharacterModel* model = worn::Model()) model->ShowHelmetMount(true);
    engine::Time::SetTimeScale(1);
}

// ---- the routine ----

void Helmet::Prepare() {
    // The board is spent here, after Begin's checks, so a refused start costs the player nothing.
    PlayerInfo::Instance().UseUpgrade(PropType::helmet);
    // Begin reads timeLeft through this pointer on every pass, so it must be set before the loop.
    Powerup = GameStats::Instance().RegisterPowerup(PropType::helmet);
    isPaused = false;
    // Set before the abilities are applied, because LongMagnet::ShouldBeActive answers from this
    // flag.
    isActive = true;
    CharacterModel* model = worn::Model();
    if (model) model->ShowHelmetMount(true);
    // Installed only if nothing is there yet. The function asks for the equipped board at each
    // call, so changing boards needs no new hook.
    if (!CharacterModel::equippedBoardTemplate) CharacterModel::equippedBoardTemplate = [] { return Helmet::Instance()->GetHelmet(); };
    helm = model ? model->AddHelmetModel() : nullptr;
    std::vector<HelmAbility> abilities = SetupAbilitys(helm);
    // Raised after SetupAbilitys, so listeners get the finished list and a glider's wings are
    // already hooked up to hear it.
    OnSwitchToHelmet.Raise(helm, abilities);
    if (StartSound.Clip.empty()) StartSound = SoundCatalogue::Info("powerup");
    worn::PlayOnce(StartSound);
    Character* runner = Character::Instance();
    if (runner && runner->CharacterPickupParticleSystem) runner->CharacterPickupParticleSystem->PickedupDefaultPowerUp();
    if (runner) runner->immuneToCriticalHit = true;
    // A stop signal left from the previous ride would otherwise end Begin's loop before its first
    // frame.
    stop = NONE;
    worn::LogStart(*this, Powerup->timeLeft);
}

void Helmet::End() {
    // Has to go before ResetAbilitys: while the flag is set and the glider board is equipped,
    // LongMagnet::ShouldBeActive still answers true.
    isActive = false;
    if (Character* runner = Character::Instance()) runner->immuneToCriticalHit = false;
    // Set for every ending; Begin takes it back at once unless the board crashed.
    isInCooldown = true;
    // Whatever ends the board ends what it gave.
    ResetAbilitys();
    // The abilities are gone by now but the model still stands, since DestroyHelm runs in a later
    // step.
    OnEndHelmet.Raise();
    worn::LogEnd(*this, stop);
}

// The pointer is cleared afterwards, so a repeated call does nothing.
void Helmet::DestroyHelm() {
    if (helm && !helm->destroyed()) helm->scene().Destroy(*helm);
    helm = nullptr;
}

// Serves only a board whose time ran out. On STOP it returns at once and IfExplose supplies the
// sound, the event and the removal of the model.
void Helmet::DontStopUntil() {
    if (stop != NONE) return;
    if (powerDownSound.Clip.empty()) powerDownSound = SoundCatalogue::Info("powerdown");
    worn::PlayOnce(powerDownSound);
    const Character* runner = Character::Instance();
    if (runner && (runner->IsFalling || runner->IsJumping))
        OnJump.Raise();
    else
        OnRun.Raise();
    DestroyHelm();
}

void Helmet::PlayCrashSound() {
    if (CrashSound.Clip.empty()) CrashSound = SoundCatalogue::Info("crash");
    worn::PlayOnce(CrashSound);
}

// OnJump is raised even for a runner on the ground, because Begin throws him into the air next.
void Helmet::IfExplose() {
    // The board bursts with the shield's break effect.
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayShieldCrash();
    PlayCrashSound();
    OnJump.Raise();
    DestroyHelm();
}

engine::Routine Helmet::Begin() {
    if (!isAllowed || isInCooldown) co_return;
    Prepare();
    while (Powerup->timeLeft > 0 && stop == NONE) co_yield 0;
    End();
    DontStopUntil();
    // Without a crash the cool-down set by End is cancelled here, so the next board can start
    // immediately.
    if (stop != STOP) {
        isActive = false;
        isInCooldown = false;
        isAllowed = true;
        co_return;
    }

    // The crash: the board bursts, the road ahead is cleared and the runner bounces on.
    IfExplose();
    // Each pass yields before it subtracts: a delay of 0.5 at 0.25 seconds per frame takes two
    // frames, and a delay of zero takes none.
    for (float wait = WaitForParticlesDelay; wait > 0;) {
        co_yield 0;
        wait -= engine::Time::deltaTime();
    }
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    // Scales both distances with the speed. At 1.5 times the minimum speed, 250 becomes 375
    // cleared and 90 becomes 135 waited. Without a game or a positive minimum the ratio is 1,
    // which also avoids dividing by zero.
    const float ratio = game && game->speed.min > 0 ? game->currentSpeed / game->speed.min : 1.0f;
    // The runner's position is read after the delay, so clearing starts from where he is now.
    if (Track* track = Track::Instance(); track && runner) track->LayEmptyPieces(runner->z, RemoveObstaclesDistance * ratio);
    if (runner) {
        runner->IsJumping = true;
        runner->IsFalling = false;
        runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(10);
    }
    // Counts distance, not seconds: 90 at a level speed of 30 lasts about three seconds. The speed
    // test ends the loop when the run stands still, as d would then never shrink.
    for (float d = slowMotionDistance * ratio; d > 0 && game && game->currentLevelSpeed > 0;) {
        d -= game->currentLevelSpeed * engine::Time::deltaTime();
        co_yield 0;
    }
    // isInCooldown is still true here, so Begin refuses new boards until it is cleared, as
    // ResetCooldown does.
    engine::Log::Info("Hoverboard: the cool-down starts");
}

}  // namespace game
