// The runner's clip sets (running, jetpack, hoverboard, mine cart), the binding of the board and cart
// models, the cart's lean and the sprint's flashing material.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Sprint.h"
#include "game/powerups/Tramcar.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/HelmetRendering.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"

namespace game {

// Rewrites the shared clip set from the default lists. A switch to the jetpack replaces just the
// run, dodge and turn entries in the same set, so this has to run before the runner is on foot
// again, or those five would go on playing flight clips.
void CharacterRendering::BindRunning() {
    const AnimationClipLists& d = defaultAnimations;
    animations.RUN = InitializeClips(d.run);
    animations.LAND = InitializeClips(d.landing);
    animations.JUMP = InitializeClips(d.jump);
    animations.HANGTIME = InitializeClips(d.hangtime);
    animations.ROLL = InitializeClips(d.roll);
    animations.DODGE_LEFT = InitializeClips(d.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(d.dodgeRight);
    animations.TURN_LEFT = InitializeClips(d.turnLeft);
    animations.TURN_RIGHT = InitializeClips(d.turnRight);
    animations.LEAN_LEFT = InitializeClips(d.slopeLeft);
    animations.LEAN_RIGHT = InitializeClips(d.slopeRight);
    animations.HIT_ONE = InitializeClips(d.hitOne);
    animations.HIT_TWO = InitializeClips(d.hitTwo);
    animations.HIT_THREE = InitializeClips(d.hitThree);
    animations.HIT_MOVING = InitializeClips(d.hitMoving);
    animations.RUN_HUA = InitializeClips(d.runHua);
    animations.RUN_PH = InitializeClips(d.runPh);
    animations.RUN_SIDE_Left = InitializeClips(d.runSideLeft);
    animations.RUN_SIDE_Right = InitializeClips(d.runSideRight);
}

// Rebinds the clips and drops the board and the cart, but starts no clip itself. The caller has to
// begin one afterwards, as FlypackOnStop does with OnHangtime and OnExitTramcar with its fade to
// RUN.
void CharacterRendering::OnSwitchToRunning() {
    BindRunning();
    if (currentHelmet) ToggleCustomHelmet(nullptr, {});
    if (tramcarRendering) ToggleCustomTramcar(nullptr);
}

// Replaces five entries of the clip set; landing, jump, hang time and roll keep whatever was bound
// before. The board in currentHelmet is left alone, so FlypackOnStop can mount it again.
void CharacterRendering::OnSwitchToFlypack(bool) {
    // Stop comes before the pointer is cleared, because afterwards nothing here could reach the
    // cart's animation.
    if (tramcarAnimation) tramcarAnimation->Stop();
    tramcarAnimation = nullptr;
    animations.RUN = InitializeClips(jetpackAnimations.run);
    animations.DODGE_LEFT = InitializeClips(jetpackAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(jetpackAnimations.dodgeRight);
    animations.TURN_LEFT = InitializeClips(jetpackAnimations.turnLeft);
    animations.TURN_RIGHT = InitializeClips(jetpackAnimations.turnRight);
    if (characterModel_) characterModel_->ShowFlypack(true);
    // The name is drawn once and given to both runner and wings. Two separate draws could pick
    // different clips and put the flames out of step with the body.
    const std::string r = Random(ClipList::RUN);
    const float fade = ClipsOf(RunEvent::JetpackStart).now.fade;
    if (characterAnimation) characterAnimation->CrossFade(r, fade);
    if (wingAnimation) wingAnimation->CrossFade(r, fade);
}

// When the hoverboard is still active, the same board and abilities are passed back in, which
// restarts the get-on sequence without destroying the model. Otherwise the runner falls back to
// the running set and hangs in the air.
void CharacterRendering::FlypackOnStop() {
    if (characterModel_) characterModel_->ShowFlypack(false);
    if (Helmet::Instance()->isActive) {
        OnSwitchToHelmet(currentHelmet, currentHelmAbilities);
    } else {
        OnSwitchToRunning();
        OnHangtime();
    }
}

// Plays a get-on clip and then the clip that follows it, on the runner and the board together. The
// board is bound first because the fades below play on the helmetAnimation that the binding sets.
// With a null board the runner's clips still play and the board's are skipped.
void CharacterRendering::OnSwitchToHelmet(engine::GameObject* helmet, const std::vector<Helmet::HelmAbility>& abilities) {
    ToggleCustomHelmet(helmet, abilities);
    const std::string g = Random(ClipList::GET_ON_BOARD);
    const bool inAir = character_ && (character_->IsFalling || character_->IsJumping);
    const RunEventClip& row = ClipsOf(inAir ? RunEvent::BoardStartInAir : RunEvent::BoardStart);
    // The get-on fade comes from the BoardStart row even in the air; the BoardStartInAir row
    // supplies just the fade into the hang time.
    const float getOn = ClipsOf(RunEvent::BoardStart).now.fade;
    if (characterAnimation) characterAnimation->CrossFade(g, getOn);
    // The board's clip name is derived from the runner's drawn name, so both play a matching pair.
    if (helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(g), getOn);
    // Drawn on the ground as well, where it is not played here but kept in the field.
    hangtimeAnimation = Random(ClipList::HANGTIME);
    if (inAir) {
        // In the air the hang time takes over the runner at once; the board finishes its get-on first.
        if (characterAnimation) characterAnimation->CrossFade(hangtimeAnimation, row.now.fade);
        if (helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(hangtimeAnimation), row.now.fade);
    } else {
        const std::string r = Random(ClipList::RUN);
        // Queued, so the run waits for the get-on clip to finish instead of cutting it off.
        if (characterAnimation) characterAnimation->CrossFadeQueued(r, row.then.fade);
        if (helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(r), row.then.fade);
    }
}

void CharacterRendering::ToggleCustomHelmet(engine::GameObject* newHelmet,
                                            const std::vector<Helmet::HelmAbility>& abilities) {
    // The outgoing board is destroyed here, so callers must not use it after a change. Passing the
    // current board again fails the second test and keeps it, and the destroyed() test prevents a
    // second Destroy on one that is already gone.
    if (currentHelmet && currentHelmet != newHelmet && !currentHelmet->destroyed())
        currentHelmet->scene().Destroy(*currentHelmet);
    currentHelmet = newHelmet;
    // The argument may be currentHelmAbilities itself, as when FlypackOnStop passes it back;
    // assigning the list to itself leaves it unchanged.
    currentHelmAbilities = abilities;
    // One empty slot per helm model. ResetCharacter skips null slots, so a renderer keeps its
    // material until a slot is filled.
    currentCustomHelmetModelMaterials.assign(characterModel_ ? characterModel_->currentModuleHelmModels.size() : 0,
                                            nullptr);
    if (!newHelmet) {
        helmetAnimation = nullptr;
        helmetRendering = nullptr;
        return;
    }
    if (characterModel_) characterModel_->ShowHelmetMount(true);
    helmetAnimation = newHelmet->GetComponentInChildren<engine::Animation>(true);
    helmetRendering = newHelmet->GetComponentInChildren<HelmetRendering>(true);
    // A board without its own HelmetRendering uses the default one, so its clips are still set up.
    if (!helmetRendering) helmetRendering = defaultHelmetRendering;
    if (helmetRendering && characterAnimation)
        helmetRendering->Initialize(*characterAnimation, helmetAnimation, defaultHelmetAnimationList,
                                    addedAnimClipsNames, abilities, animations);
}

// Sets isInMine, which OnExitTramcar clears again; CloseTramcar leaves it set. The result is the
// climb time from OnSwitchToTramcar.
float CharacterRendering::OnEnterTramcar(engine::GameObject* tramcar) {
    if (game_) game_->isInMine = true;
    if (IngameScreen* screen = IngameScreen::instance) screen->ShowLeanTip();
    return OnSwitchToTramcar(tramcar);
}

// Returns -1 when the runner enters from the air, 0 when he gets in at once or the climb clip has
// no running state, and otherwise the climb's duration in seconds. Callers must tell -1 apart from
// 0.
float CharacterRendering::OnSwitchToTramcar(engine::GameObject* tramcar) {
    ToggleCustomTramcar(tramcar);
    if (character_ && (character_->IsFalling || character_->IsJumping)) {
        const ClipStep& step = ClipsOf(RunEvent::CartEnterInAir).now;
        CrossFade(Random(step.list), step.fade);
        return -1;
    }
    const float d = tramcar && character_
                        ? glm::distance(tramcar->transform().position(), character_->transform().position())
                        : 0.0f;
    const std::string c = Random(ClipList::GET_ON_CAR);
    // The climb is timed to end as the cart arrives: faster the nearer it is. A cart already at (or
    // within) the runner's reach would need an endless or backward speed; the runner then gets in at once.
    const float normalized = game_ ? game_->NormalizedGameSpeed() : 1.0f;
    // At normalized speed 1 and a distance of 36.8, this gives 66 / 33 = 2, so a one-second clip
    // takes half a second. A missing cart or runner leaves d at 0, which gives speed 0 and the
    // immediate entry below.
    const float speed = d > 3.8f ? normalized / (d - 3.8f) * 66.0f : 0.0f;
    const RunEventClip& row = ClipsOf(RunEvent::CartEnter);
    // Also covers a game speed of zero, and a quotient that overflows when d is barely above 3.8.
    if (speed <= 0 || !std::isfinite(speed)) {
        CrossFade(Random(row.then.list), row.then.fade);
        return 0;
    }
    SetSpeed(c, speed);
    Play(c);
    CrossFadeQueued(Random(row.then.list), row.then.fade);
    engine::AnimationState* state = characterAnimation ? characterAnimation->GetState(c) : nullptr;
    return state && state->speed > 0 ? state->length() / state->speed : 0;
}

// Unlike the board, the cart is not destroyed here; only the references to it are dropped. The
// lean is switched off first, while tramcarRendering still points to the cart.
void CharacterRendering::ToggleCustomTramcar(engine::GameObject* tramcar) {
    if (!tramcar) {
        if (tramcarRendering && characterAnimation) tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
        tramcarRendering = nullptr;
        tramcarAnimation = nullptr;
        return;
    }
    tramcarRendering = tramcar->GetComponentInChildren<TramcarRendering>(true);
    if (!tramcarRendering || !characterAnimation) return;
    tramcarAnimation = tramcarRendering->tramcarAnimation;
    tramcarRendering->Initialize(*characterAnimation, &addedAnimClipsNames, animations);
    // Every lean switched on here has to be switched off again with false, as the null path above,
    // OnExitTramcar and CloseTramcar do.
    tramcarRendering->SetLeanAnimationClip(*characterAnimation, true);
}

void CharacterRendering::OnExitTramcar() {
    // Done here because the board branch below never reaches ToggleCustomTramcar(nullptr), and the
    // lean would stay on under the hoverboard.
    if (tramcarRendering && characterAnimation) tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
    if (game_) game_->isInMine = false;
    if (tramcarAnimation) tramcarAnimation->Stop();
    tramcarAnimation = nullptr;
    if (Helmet::Instance()->isActive)
        OnSwitchToHelmet(currentHelmet, currentHelmAbilities);
    else
        OnSwitchToRunning();
    // Runs after the rebinding so that it fades to a clip for the new mode, not a cart clip.
    if (characterAnimation) characterAnimation->CrossFade(Random(ClipList::RUN), ClipsOf(RunEvent::CartExit).now.fade);
    if (character_) {
        character_->Slope(0);
        character_->Jump();
    }
}

// Ends the lean alone: the cart stays bound and isInMine stays set until OnExitTramcar.
void CharacterRendering::CloseTramcar() {
    if (tramcarRendering && characterAnimation) tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
}

void CharacterRendering::OnSlop(float x) {
    if (!Tramcar::IsActive() || !characterAnimation) return;
    // Each name is drawn once per call, so runner and cart get their weights on corresponding
    // clips.
    const std::string l = Random(ClipList::LEAN_LEFT), r = Random(ClipList::LEAN_RIGHT);
    const float wl = std::clamp(-x, 0.0f, 1.0f), wr = std::clamp(x, 0.0f, 1.0f);
    if (engine::AnimationState* s = characterAnimation->GetState(l)) s->weight = wl;
    if (engine::AnimationState* s = characterAnimation->GetState(r)) s->weight = wr;
    if (!tramcarAnimation) return;
    if (engine::AnimationState* s = tramcarAnimation->GetState(GetTramcarAnimationName(l))) s->weight = wl;
    if (engine::AnimationState* s = tramcarAnimation->GetState(GetTramcarAnimationName(r))) s->weight = wr;
}

// ---- the sprint's flash ----

float CharacterRendering::FlashGrey(float t) {
    // A triangle wave of period 1.1 that climbs to 0.55 and falls back. Times 0.3, 0.8 and 1.4 all
    // give a grey of about 0.3, and a negative time counts as 0.
    const float m = std::fmod(std::max(t, 0.0f), 1.1f);
    return m <= 0.55f ? m : 1.1f - m;
}

void CharacterRendering::OnSprintStart() {
    if (sprintParticle) {
        sprintParticle->Play();
        // The system runs but emits nothing until SetSprintParticleRate gives it a rate.
        sprintParticle->SetEmission(0);
    }
    if (characterModel_) characterModel_->DoFlash(flashMat, true);
    // A sprint started during another would otherwise leave two routines writing to the same
    // material.
    StopRoutine("Flash");
    StartRoutine(FlashRoutine(), "Flash");
}

engine::Routine CharacterRendering::FlashRoutine() {
    isFlashing = true;
    float t = 0;
    while (isFlashing && flashMat) {
        const float step = engine::Time::deltaTime() * flashSpeed;
        // The clock speeds up in stages. With a step of 0.02 it advances 0.02 at first, 0.04 once
        // past 3, and 0.08 when inColding is set as well, so a full flash then passes in a quarter
        // of the time.
        t += step;
        if (t > 3) t += step;
        if (sprint_ && sprint_->inColding) t += 2 * step;
        const float g = FlashGrey(t);
        flashMat->SetColor({g, g, g, 1});
        co_yield 0;
    }
    if (flashMat) flashMat->SetColor({1, 1, 1, 1});
}

void CharacterRendering::OnSprintEnd() {
    isFlashing = false;
    if (sprintParticle) sprintParticle->Stop();
    StopRoutine("Flash");
    // StopRoutine can end the coroutine before it reaches its own reset, so white is restored here
    // too.
    if (flashMat) flashMat->SetColor({1, 1, 1, 1});
    if (characterModel_) characterModel_->DoFlash(flashMat, false);
}

void CharacterRendering::SetSprintParticleRate(float rate) {
    // The rate is remembered even when there is no particle system to receive it.
    sprintParticleRate = rate;
    if (sprintParticle) sprintParticle->SetEmission(rate);
}

void CharacterRendering::ResetCharacter() {
    if (!characterModel_) return;
    characterModel_->ShowHelmetMount(true);
    if (characterModel_->currentRender) characterModel_->currentRender->SetEnabled(true);
    const auto& renderers = characterModel_->currentModuleHelmModelsRenderes;
    // The two lists are bounded separately because the material slots are sized from the helm
    // models, not from this renderer list.
    for (std::size_t i = 0; i < renderers.size() && i < currentCustomHelmetModelMaterials.size(); ++i)
        if (renderers[i] && currentCustomHelmetModelMaterials[i])
            renderers[i]->SetSharedMaterial(currentCustomHelmetModelMaterials[i]);
    characterModel_->transform().SetLocalScale({1, 1, 1});
}

}  // namespace game
