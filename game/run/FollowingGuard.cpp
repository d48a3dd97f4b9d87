/*
 * Moves a pursuer behind the runner, replays the runner's jumps, rolls and lane changes on it, and
 * stages the catch and the train crash. `Initialize` must come first, because `OnEnable` and
 * `LateUpdate` do nothing until it has run. Runner events set the vertical speed, mostly after a
 * delay, and start clips; `LateUpdate` turns that speed, the smoothed ground height and the
 * distance into a position. `CatchUp` and `FallBack` tween that distance and the loop's volume,
 * with `closeToCharacter` telling which of the two may run. Routines share these fields, so the
 * larger transitions stop the running ones before starting their own.
 */
#include "game/run/FollowingGuard.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"

namespace game {

FollowingGuard* FollowingGuard::instance = nullptr;

FollowingGuard::FollowingGuard() = default;
FollowingGuard::~FollowingGuard() = default;

// The search runs on the first call and again after the cached guard is destroyed; a search that
// finds nothing is repeated on the next call.
FollowingGuard* FollowingGuard::Instance() {
    if (!instance) instance = Utils::FindObject<FollowingGuard>();
    return instance;
}

// The pause subscription lasts until here, whereas the runner's are dropped each time the
// component is disabled. The cached pointer is cleared only if it is this guard, so destroying
// another one leaves it intact.
void FollowingGuard::OnDestroy() {
    runnerConnections_.Clear();
    pauseConnection_.Reset();
    if (instance == this) instance = nullptr;
}

// ---- set-up ----

void FollowingGuard::Initialize() {
    game = Game::Instance();
    character = Character::Instance();
    characterController = character ? character->characterController : nullptr;
    characterTransform = character ? &character->transform() : nullptr;
    characterRendering = CharacterRendering::Instance();

    enemyRenderers.clear();
    gameObject().GetComponentsInChildren<engine::RenderComponent>(enemyRenderers, true);
    enemiesStartPos.clear();
    // A null entry still gets a slot, so index i means the same model in both lists. The offsets
    // are read from the current pose, so the models must stand at rest here:
    // `ResetModelRootPosition` returns them to these values.
    for (const engine::Transform* enemy : enemies) enemiesStartPos.push_back(enemy ? enemy->localPosition() : engine::Vec3(0.0f));
    x = std::make_unique<SmoothDampFloat>(0.0f, xSmoothTime);
    SetVolume(guardProximityLoopVolume);
    pauseConnection_.Reset();
    if (game) pauseConnection_ = game->OnPauseChange.Add([this](bool pause) { HandleOnPauseChange(pause); });
    PrepareClips();
    initialized_ = true;
}

// Registers the catch clips on both the runner and the guard, since a catch plays a matching pair,
// and then the guard's default clips. A name already present is not added again, so running this
// twice leaves no duplicates.
void FollowingGuard::PrepareClips() {
    engine::Animation* runnerClips = characterRendering ? characterRendering->characterAnimation : nullptr;
    if (!runnerClips && game) runnerClips = game->characterAnimation;
    for (const CatchAnimationSet& set : caughtLeft) {
        if (runnerClips && set.avatar) {
            if (!runnerClips->GetClip(set.avatar->name)) runnerClips->AddClip(set.avatar, set.avatar->name);
            if (engine::AnimationState* state = runnerClips->GetState(set.avatar->name)) {
                // The catch clip stays disabled on its own layer, so that registering it does not
                // affect the runner's pose.
                state->enabled = false;
                state->layer = kAvatarCatchLayer;
            }
        }
        if (guardAnimation && set.guard && !guardAnimation->GetClip(set.guard->name))
            guardAnimation->AddClip(set.guard, set.guard->name);
    }
    if (!guardAnimation) return;
    const DefaultAnimations& d = defaultAnimations;
    for (const Clips* list : {&d.jumpGuard, &d.runGuard, &d.introGuard, &d.dodgeRigthGuard, &d.dodgeLeftGuard,
                              &d.rollGuard, &d.catchupGuard})
        for (const Clip& clip : *list)
            if (clip && !guardAnimation->GetClip(clip->name)) guardAnimation->AddClip(clip, clip->name);
}

// ---- frame ----

void FollowingGuard::OnEnable() {
    if (!initialized_ || !character) return;
    engine::Vec3 forward, right;
    Heading(forward, right);
    // Heights and sideways offset take the runner's values at once and the speeds become zero, so
    // the guard does not drift in from where it stood when last enabled.
    lastGroundedSmooth = y = character->lastGroundedY;
    lastGroundedVelocity = 0;
    x->SetValue(glm::dot(RunnerPosition() - characterTransform->position(), right));
    verticalSpeed = 0;
    closeToCharacter = true;
    distanceToCharacter = distanceToCharacterMin;
    // Replacing the set keeps one subscription of each handler however often the component is enabled.
    runnerConnections_.Clear();
    runnerConnections_ += character->OnJump.Add([this] { OnJump(); });
    runnerConnections_ += character->OnRollGuard.Add([this] { OnRoll(); });
    runnerConnections_ += character->OnRoll.Add([this] { OnRollNoAnimation(); });
    runnerConnections_ += character->OnChangeTrack.Add([this](Character::OnChangeTrackDirection d) { OnChangeTrack(d); });
}

void FollowingGuard::OnDisable() { runnerConnections_.Clear(); }

void FollowingGuard::Heading(engine::Vec3& forward, engine::Vec3& right) const {
    forward = characterTransform ? characterTransform->forward() : engine::Vec3(0, 0, 1);
    forward.y = 0;
    const float length = glm::length(forward);
    forward = length > 1e-6f ? forward / length : engine::Vec3(0, 0, 1);
    // The forward vector turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0), and (1,
    // 0, 0) gives (0, 0, -1). With no usable horizontal part the forward above falls back to +Z,
    // which avoids dividing by zero.
    right = {forward.z, 0, -forward.x};
}

engine::Vec3 FollowingGuard::RunnerPosition() const {
    // `NewPar` is preferred because its position can differ from the runner's transform; that
    // difference is the sideways offset `LateUpdate` follows. Without it the offset comes out as
    // zero.
    if (characterRendering && characterRendering->NewPar) return characterRendering->NewPar->position();
    return characterTransform ? characterTransform->position() : engine::Vec3(0.0f);
}

void FollowingGuard::LateUpdate() {
    if (!initialized_ || !character) return;
    const float dt = engine::Time::deltaTime();
    engine::Vec3 forward, right;
    Heading(forward, right);
    const engine::Vec3 base = characterTransform->position();

    x->SetTarget(glm::dot(RunnerPosition() - base, right));
    x->Update();

    float ground = SmoothDampFloat::Step(lastGroundedSmooth, character->lastGroundedY, lastGroundedVelocity,
                                         lastGroundedSmoothTime, dt);
    if (std::isnan(ground)) {
        ground = 0;
        // A rate that is not a number would keep every later step from being one.
        lastGroundedVelocity = 0;
    }
    lastGroundedSmooth = ground;
    // Gravity acts only above the smoothed ground. With y 1, ground 0, speed -2, gravity 200 and a
    // step of 0.02, the speed becomes -6 and y becomes 0.88.
    if (ground < y) verticalSpeed -= gravity * dt;
    // The maximum stops a fall at the ground however large the step, and lifts the guard when the
    // ground rises under it.
    y = std::max(y + verticalSpeed * dt, lastGroundedSmooth);

    // Out of sight the guard keeps following in its state only: moving the whole figure every frame
    // would cost the run's frame for nothing. The frame it is shown, it stands where it belongs.
    if (!isShowing) return;
    engine::Vec3 at = base + right * x->Value() - forward * distanceToCharacter;
    at.y = y;
    transform().SetPositionAndRotation(at, engine::Transform::LookRotation(forward));
}

// ---- copying the runner ----

float FollowingGuard::Delay() const {
    // The time the guard needs to reach the spot where the runner is now: a distance of 10 at
    // speed 50 gives 0.2 seconds, so it jumps about where the runner jumped.
    const float speed = game ? game->currentSpeed : 0;
    // Standing still the guard would never get there: it copies at once instead of never.
    return speed > 0 ? distanceToCharacter / speed : 0;
}

// An empty list or a null entry yields an empty name, which callers must test before using it as a
// clip.
std::string FollowingGuard::RandomClipName(const Clips& clips) {
    if (clips.empty()) return {};
    const Clip& clip = clips[static_cast<std::size_t>(random_.Range(0, static_cast<int>(clips.size())))];
    return clip ? clip->name : std::string();
}

void FollowingGuard::PlayCrossFade(const std::string& clip, float fade) {
    if (guardAnimation && !clip.empty()) guardAnimation->CrossFade(clip, fade);
}

void FollowingGuard::QueueRun(float fade) {
    const std::string run = RandomClipName(defaultAnimations.runGuard);
    if (guardAnimation && !run.empty()) guardAnimation->CrossFadeQueued(run, fade);
}

void FollowingGuard::OnJump() { Jump(Delay()); }

void FollowingGuard::Jump(float delay) { StartRoutine(DelayedJump(delay), "GuardJump"); }

engine::Routine FollowingGuard::DelayedJump(float delay) {
    co_await engine::WaitSeconds{delay};
    JumpAnimation();
    // The launch speed is read after the wait, not when the runner jumped. At 0.7 of the runner's
    // speed the guard rises to about 0.49 of the height the full speed would give under the same
    // gravity, as height grows with the square of speed.
    if (character) verticalSpeed = 0.7f * character->CalculateJumpVerticalSpeed();
}

void FollowingGuard::JumpAnimation() {
    const std::string jump = RandomClipName(defaultAnimations.jumpGuard);
    if (guardAnimation && !jump.empty()) guardAnimation->Play(jump);
    QueueRun(0.2f);
}

// Only the movement half of a roll: after the delay the guard is driven down at the runner's full
// jump speed, which cuts short a jump still in progress. The clip comes from `OnRoll`, bound to a
// separate event.
void FollowingGuard::OnRollNoAnimation() { StartRoutine(DelayedRollDown(Delay()), "GuardRollDown"); }

engine::Routine FollowingGuard::DelayedRollDown(float delay) {
    co_await engine::WaitSeconds{delay};
    if (character) verticalSpeed = -character->CalculateJumpVerticalSpeed();
}

void FollowingGuard::OnRoll() {
    const std::string roll = RandomClipName(defaultAnimations.rollGuard);
    if (guardAnimation && !roll.empty()) {
        if (engine::AnimationState* state = guardAnimation->GetState(roll)) {
            // The state keeps its time from the last use, so it is rewound to play the roll from
            // its beginning.
            state->time = 0;
            state->speed = 1;
        }
        guardAnimation->CrossFade(roll, 0.1f);
    }
    QueueRun(0.2f);
}

void FollowingGuard::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    // Once the runner is caught, a dodge would replace the catch clip.
    if (caught || !character) return;
    if (character->ControllerGrounded()) {
        const bool right = direction == Character::OnChangeTrackDirection::Right;
        const std::string dodge = RandomClipName(right ? defaultAnimations.dodgeRigthGuard : defaultAnimations.dodgeLeftGuard);
        if (guardAnimation && !dodge.empty()) {
            if (engine::AnimationState* state = guardAnimation->GetState(dodge))
                state->speed = game ? game->NormalizedGameSpeed() : 1;
            guardAnimation->CrossFade(dodge, 0.1f);
        }
    }
    // During a jump nothing is queued here, because `JumpAnimation` has its own run clip queued
    // behind the jump.
    if (!character->IsJumping) QueueRun(0.1f);
}

// ---- closing in and falling back ----

void FollowingGuard::CatchUp() { CatchUp(catchUpDuration); }
void FollowingGuard::ResetCatchUp() { ResetCatchUp(resetCatchUpDuration); }

// Closes the distance from wherever it stands, even halfway through a fall back. If the guard
// already counts as close, the call does nothing, so repeated calls do not restart the clips or
// the loop.
void FollowingGuard::CatchUp(float duration) {
    if (closeToCharacter) return;
    const float from = distanceToCharacter;
    ShowEnemies(true);
    // A fall back still running would go on to mute the loop and hide the models, so it must end
    // before the new tween starts. Delayed jumps and rolls are dropped with it.
    StopAllRoutines();
    const std::string catchup = RandomClipName(defaultAnimations.catchupGuard);
    if (guardAnimation) {
        if (!catchup.empty()) guardAnimation->Play(catchup);
        guardAnimation->PlayQueued(kRunClip);
    }
    PlayProximityLoop();
    StartRoutine(myTween::To(duration, [this, from](float t) {
                     // Eased rather than linear: going from 20 to 10, a quarter of the time brings
                     // the distance to about 18.4 and half of it to 15.
                     distanceToCharacter = FollowMath::SmoothStep(from, distanceToCharacterMin, t);
                     SetVolume(FollowMath::SmoothStep(0, guardProximityLoopVolume, t));
                 }),
                 "GuardCatchUp");
    closeToCharacter = true;
}

void FollowingGuard::ResetCatchUp(float duration) { StartRoutine(FallBack(duration), "GuardFallBack"); }

engine::Routine FollowingGuard::FallBack(float duration) {
    if (!closeToCharacter) co_return;
    const float from = distanceToCharacter;
    // Cleared before the tweens, so that a `CatchUp` during the retreat is accepted and can cancel
    // it.
    closeToCharacter = false;
    StartRoutine(myTween::To(duration,
                             [this, from](float t) {
                                 distanceToCharacter = FollowMath::SmoothStep(from, distanceToCharacterMax, t);
                             }),
                 "GuardFallBackDistance");
    // The sound fades over twice the time of the distance, and the routine waits for this longer
    // tween: with a duration of 1 the guard is at its far distance after 1 second and hidden after
    // 2.
    co_await myTween::To(2 * duration, [this](float t) {
        SetVolume(FollowMath::SmoothStep(guardProximityLoopVolume, 0, t));
    });
    MuteProximityLoop();
    // After the runner's death the models stay in view; hiding them would also clear `caught` and
    // disable their animation.
    if (!game || !game->isDead) ShowEnemies(false);
}

void FollowingGuard::PlayProximityLoop() {
    if (!source) return;
    source->SetTime(random_.Range(0.0f, source->time()));
    source->pitch = random_.Range(0.9f, 1.05f);
    source->Play();
}

void FollowingGuard::SetVolume(float volume) {
    if (source) source->volume = volume;
}

void FollowingGuard::MuteProximityLoop() {
    if (source) source->Stop();
}

// ---- the catch and the train ----

void FollowingGuard::CatchPlayer(float) {
    // Routines are stopped before the catch begins, so that no tween moves the guard's distance
    // and no delayed jump fires during it. With no catch sets the work ends after `caught` is set,
    // and `OnCatchPlayer` is not raised.
    MuteProximityLoop();
    StopAllRoutines();
    caught = true;
    if (caughtLeft.empty()) return;
    const int count = static_cast<int>(caughtLeft.size());
    // An index within the list forces that set; a negative or too large one leaves the choice to
    // chance.
    const int index = debugCatchAnimationToPlay >= 0 && debugCatchAnimationToPlay < count ? debugCatchAnimationToPlay
                                                                                        : random_.Range(0, count);
    const CatchAnimationSet& set = caughtLeft[static_cast<std::size_t>(index)];
    if (guardAnimation && set.guard) guardAnimation->CrossFade(set.guard->name, 0.2f);
    // Converts a frame offset to seconds: offset 15 at a rate of 30 would give 0.5. The same time
    // goes to the listeners and to the models' approach, so the models arrive as the runner's clip
    // is due.
    const float catchTime = set.catchAvatarAnimationPlayOffset / kCatchFrameRate;
    OnCatchPlayer.Raise(set.avatar ? set.avatar->name : std::string(), catchTime, set.waitTimeBeforeScreen);
    StartRoutine(MoveModelsToRunner(catchTime), "GuardCatch");
}

engine::Routine FollowingGuard::MoveModelsToRunner(float duration) {
    co_await myTween::To(duration, [this](float t) {
        const engine::Vec3 target = RunnerPosition();
        // Each step starts from the model's present position, so the approach is faster than
        // linear: steps at t = 0.25 and 0.5 cover 62.5% of the way to a still target. The target
        // is read anew each step, and t = 1 lands on it exactly.
        for (engine::Transform* enemy : enemies)
            if (enemy) enemy->SetPosition(FollowMath::Lerp(enemy->position(), target, t));
    });
}

void FollowingGuard::HitByTrainSequence() {
    MuteProximityLoop();
    StartRoutine(TrainSequence(), "GuardHitByTrain");
}

// The waits add up: the models reach the runner after 0.2 seconds, the runner starts to sink at
// 0.6 and the death clip plays at 0.8.
engine::Routine FollowingGuard::TrainSequence() {
    GameStats& stats = GameStats::Instance();
    stats.SetGuardHitScreen(stats.guardHitScreen() + 1);
    co_await MoveModelsToRunner(0.2f);
    co_await engine::WaitSeconds{0.4f};
    if (characterTransform) {
        const engine::Vec3 p = characterTransform->position();
        // Started without waiting, so the sequence goes on while the runner sinks. The start point
        // is captured once, which makes the descent to y = -5 linear and holds x and z in place.
        StartRoutine(myTween::To(1.0f,
                                 [this, p](float t) {
                                     characterTransform->SetPosition(FollowMath::Lerp(p, engine::Vec3(p.x, -5, p.z), t));
                                 }),
                     "GuardRunnerDrop");
    }
    co_await engine::WaitSeconds{0.2f};
    if (guardAnimation) guardAnimation->Play(kDeathMovingClip);
}

// ---- other operations ----

void FollowingGuard::PlayIntro() {
    // Places the guard 6 units behind the world origin, with the models at their parents' origins
    // and unrotated. The offsets stored by `Initialize` are untouched, so `ResetModelRootPosition`
    // can bring them back.
    transform().SetPosition({0, 0, -6});
    for (engine::Transform* enemy : enemies) {
        if (!enemy) continue;
        enemy->SetLocalPosition(engine::Vec3(0.0f));
        enemy->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    const std::string intro = RandomClipName(defaultAnimations.introGuard);
    if (guardAnimation && !intro.empty()) {
        if (engine::AnimationState* state = guardAnimation->GetState(intro)) {
            state->time = 0;
            state->speed = 1;
        }
        guardAnimation->Play(intro);
    }
    QueueRun(0.2f);
}

void FollowingGuard::Restart(bool close) {
    // Running tweens must stop first, or they would overwrite the distance set here on their next
    // step. The distance jumps without easing; visibility, `caught` and the loop stay as they are.
    StopAllRoutines();
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

void FollowingGuard::ResetModelRootPosition() {
    // Undoes the world-space moves of `MoveModelsToRunner`, which leave the models away from their
    // places under the guard. The double bound covers a list whose length has changed since the
    // offsets were stored.
    for (std::size_t i = 0; i < enemies.size() && i < enemiesStartPos.size(); ++i) {
        if (!enemies[i]) continue;
        enemies[i]->SetLocalPosition(enemiesStartPos[i]);
        enemies[i]->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

void FollowingGuard::ShowEnemies(bool visible) {
    isShowing = visible;
    // Cleared on showing and on hiding alike, so either call ends the caught state and lets lane
    // changes play dodges again.
    caught = false;
    for (engine::RenderComponent* r : enemyRenderers) r->gameObject().SetActive(visible);
    // Hidden models need no pose; the clips played on showing start them afresh.
    if (guardAnimation) guardAnimation->SetEnabled(visible);
}

void FollowingGuard::HandleOnPauseChange(bool pause) {
    if (!source) return;
    if (pause) {
        if (source->isPlaying()) {
            source->Pause();
            // Set only when the loop was sounding. A second pause in a row finds it no longer
            // playing and leaves the flag set, so the resume still works.
            isPaused = true;
        }
        return;
    }
    // Only a loop this pause held comes back: a resume never starts one that was not sounding.
    if (isPaused && source->isPaused()) source->UnPause();
    isPaused = false;
}

}  // namespace game
