/*
 * Keeps a menu character moving by playing clips in turn on a clip player found on its object or
 * above. A start request sets the mode flags, registers the clips and creates a coroutine, which
 * Update steps once a frame while it plays a clip and counts its length down. Before its first
 * clip the coroutine has events written into the idle clips; these come back through OnMessage and
 * set off the prop or particles of the clip they name. Blinking runs beside this on its own clock
 * times.
 */
#include "game/presentation/AvatarAnimations.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"

namespace game {

// ---- blinking ----

void AvatarEyeAnimation::ScheduleNextBlink() {
    // The wait is drawn anew for each blink. At time 10 with a draw of 2 the eyes close at 12 and,
    // with the default blinkTime of 0.1, open at 12.1.
    waitForBlinkEndTime = engine::Time::time() + engine::Random::RangeFloat(blinkWaitTimeMin, blinkWaitTimeMax);
    blinkEndTime = waitForBlinkEndTime + blinkTime;
}

void AvatarEyeAnimation::StartAnimatingEyes() {
    animating = true;
    ScheduleNextBlink();
}

void AvatarEyeAnimation::StopAnimatingEyes() {
    animating = false;
    if (closedEyes) closedEyes->SetEnabled(false);
}

// Moves the blink window so that it starts now. Update does the showing, so nothing is seen unless
// the eyes are being animated.
void AvatarEyeAnimation::ForceBlink() {
    waitForBlinkEndTime = engine::Time::time();
    blinkEndTime = waitForBlinkEndTime + blinkTime;
}

void AvatarEyeAnimation::ChangeMat(const std::shared_ptr<engine::Material>& material) {
    if (closedEyes) closedEyes->SetSharedMaterial(material);
}

void AvatarEyeAnimation::Update() {
    if (!animating) {
        if (closedEyes && closedEyes->enabled()) closedEyes->SetEnabled(false);
        return;
    }
    if (!closedEyes) return;
    if (blinkWaitTimeMax < blinkWaitTimeMin) {
        engine::Log::Warning("AvatarEyeAnimation: You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin");
        return;
    }
    const float now = engine::Time::time();
    if (now < waitForBlinkEndTime) return;
    if (now < blinkEndTime) {
        closedEyes->SetEnabled(true);
        return;
    }
    // Past the window the mesh is hidden and the next wait starts from this frame. A frame long
    // enough to jump over the whole window skips that blink.
    closedEyes->SetEnabled(false);
    ScheduleNextBlink();
}

// ---- props and particles of the idles ----

void AvatarAnimationHelp::OnStart() {
    if (!animationClip) return;
    if (particleSystem) particleSystem->gameObject().SetActive(false);
    if (otherAnimation) otherAnimation->gameObject().SetActive(false);
}

void AvatarAnimationHelp::Prepare() {
    if (!animationClip) return;
    // Prepare runs at the start of each cycle on the same clip, so the old events go first;
    // otherwise they would pile up and fire several times.
    animationClip->ClearEvents();
    if (particleSystem) {
        particleSystem->gameObject().SetActive(false);
        engine::AnimationEvent e;
        // Event times are in seconds: frame 45 of a clip at 30 frames a second gives 1.5.
        e.time = static_cast<float>(atFramesForParticleSystem) / animationClip->frameRate;
        e.functionName = "PlayParticleSystem";
        e.stringParameter = animationClip->name;
        animationClip->AddEvent(e);
    }
    if (otherAnimation) {
        engine::AnimationEvent e;
        e.time = 0;
        e.functionName = "PlayAnimation";
        e.stringParameter = animationClip->name;
        animationClip->AddEvent(e);
        otherAnimation->gameObject().SetActive(false);
    }
}

void AvatarAnimationHelp::PlayParticle() {
    if (!particleSystem) return;
    particleSystem->gameObject().SetActive(true);
    particleSystem->Play();
}

void AvatarAnimationHelp::PlayAnimation() {
    if (!otherAnimation || !otherClip) return;
    otherAnimation->gameObject().SetActive(true);
    if (!otherAnimation->GetClip(otherClip->name)) otherAnimation->AddClip(otherClip, otherClip->name);
    otherAnimation->Play(otherClip->name);
}

void AvatarAnimationHelp::Finish() {
    if (!animationClip) return;
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->gameObject().SetActive(false);
    }
    // Only the one prop that is put away after its clip; the others stay in the hand.
    if (otherAnimation && otherAnimation->gameObject().name == "@Ninja_idle2_daoju")
        otherAnimation->gameObject().SetActive(false);
}

void AvatarAnimationsAdditions::Awake() {
    for (AvatarAnimationHelp& h : helps) h.OnStart();
}

void AvatarAnimationsAdditions::Before() {
    for (AvatarAnimationHelp& h : helps) h.Prepare();
}

void AvatarAnimationsAdditions::Finish() {
    for (AvatarAnimationHelp& h : helps) h.Finish();
}

void AvatarAnimationsAdditions::PlayAnimation(const std::string& clipName) {
    for (AvatarAnimationHelp& h : helps)
        if (h.animationClip && h.animationClip->name == clipName) h.PlayAnimation();
}

void AvatarAnimationsAdditions::PlayParticleSystem(const std::string& clipName) {
    for (AvatarAnimationHelp& h : helps)
        if (h.animationClip && h.animationClip->name == clipName) h.PlayParticle();
}

// The message carries only the operation, so the clip name is taken from the animation event being
// delivered. The result says whether the operation is known, even when no help belongs to that
// clip.
bool AvatarAnimationsAdditions::OnMessage(std::string_view operation) {
    const engine::AnimationEvent* e = engine::Animation::CurrentEvent();
    const std::string clip = e ? e->stringParameter : std::string();
    if (operation == "PlayAnimation") {
        PlayAnimation(clip);
        return true;
    }
    if (operation == "PlayParticleSystem") {
        PlayParticleSystem(clip);
        return true;
    }
    return false;
}

// ---- the idle cycle ----

engine::Animation* AvatarAnimations::FindAnimationInParent(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        if (auto* a = t->gameObject().GetComponent<engine::Animation>()) return a;
    return nullptr;
}

void AvatarAnimations::SetUp() {
    if (setUp_) return;
    // Set before the lookups, so a failed search is logged once and not tried again.
    setUp_ = true;
    eyeAnimation = GetComponent<AvatarEyeAnimation>();
    Target = FindAnimationInParent(gameObject());
    if (!Target) {
        engine::Log::Error("AvatarAnimations: No animation component for avatar animations");
        return;
    }
    avatarAdditions = Target->gameObject().GetComponent<AvatarAnimationsAdditions>();
}

void AvatarAnimations::Start() {
    // If one of the start methods did the set-up before this ran, its cycle is already going and
    // must not be restarted here.
    const bool wasSetUp = setUp_;
    SetUp();
    if (wasSetUp || !Target || !PlayIdleAnimations) return;
    if (usePopupIdles)
        StartIdlePopupAnimations();
    else if (useUnlockIdles)
        StartUnlockAnimations();
    else
        StartIdleAnimations();
}

void AvatarAnimations::Register(const Clip& clip) {
    if (clip && Target && !Target->GetClip(clip->name)) Target->AddClip(clip, clip->name);
}

void AvatarAnimations::Begin(Mode mode) {
    SetUp();
    if (!Target) return;
    PlayIdleAnimations = true;
    Paused = false;
    usePopupIdles = mode == Mode::Popup;
    useUnlockIdles = mode == Mode::Unlock;
    useStartClip = false;
    if (mode != Mode::Unlock) Register(Breath);
    if (mode == Mode::Standard && startClip) {
        Register(startClip);
        useStartClip = true;
    }
    for (const Clip& c : mode == Mode::Popup ? IdlesPopup : Idles) Register(c);
    if (eyeAnimation && !eyeAnimation->IsAnimating()) eyeAnimation->StartAnimatingEyes();
    // Replaces any cycle in progress, and steps at once so that the first clip starts without
    // waiting for the next Update.
    routine_.emplace(Cycle());
    routine_->Step();
}

void AvatarAnimations::StartIdleAnimations() { Begin(Mode::Standard); }
void AvatarAnimations::StartIdlePopupAnimations() { Begin(Mode::Popup); }
void AvatarAnimations::StartUnlockAnimations() { Begin(Mode::Unlock); }

void AvatarAnimations::StopIdleAnimations() {
    PlayIdleAnimations = false;
    if (Target) {
        Register(Breath);
        // usePopupIdles still tells which list was played, so those clips are removed. Breath
        // stays, even if an idle has the same name.
        for (const Clip& c : CurrentIdles())
            if (c && (!Breath || c->name != Breath->name)) Target->RemoveClip(c->name);
    }
    if (eyeAnimation && eyeAnimation->IsAnimating()) eyeAnimation->StopAnimatingEyes();
    routine_.reset();
}

engine::Routine AvatarAnimations::Cycle() {
    // Plays a clip and waits for its length, counted down by the frames' time.
    auto play = [this](const Clip& clip) {
        Target->Play(clip->name);
        nextTime = clip->length();
    };
    if (avatarAdditions) avatarAdditions->Before();
    if (useStartClip && startClip) {
        play(startClip);
        // Yields first, then subtracts the resumed frame's time: a 1 s clip with 0.25 s frames
        // ends on the fourth resume. Yielding before the test costs even a zero-length clip one
        // frame, so the endless loop below can't spin within a single step.
        do co_yield 0; while ((nextTime -= engine::Time::deltaTime()) > 0);
        useStartClip = false;
    }
    if (eyeAnimation && !eyeAnimation->IsAnimating()) eyeAnimation->StartAnimatingEyes();
    const bool standard = !usePopupIdles && !useUnlockIdles;
    if (standard && Breath) {
        play(Breath);
        do co_yield 0; while ((nextTime -= engine::Time::deltaTime()) > 0);
    }
    for (;;) {
        if (!PlayIdleAnimations) {
            routine_.reset();
            co_return;
        }
        // Collected anew each round, so null entries are skipped and changes to the list count
        // from the next pick.
        std::vector<Clip> idles;
        for (const Clip& c : CurrentIdles())
            if (IsNotNull(c)) idles.push_back(c);
        if (idles.empty()) co_return;
        // Relies on RangeInt leaving out its upper bound: three idles need an index of 0, 1 or 2.
        // The same idle can come twice running.
        play(idles[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(idles.size())))]);
        do co_yield 0; while ((nextTime -= engine::Time::deltaTime()) > 0);
        if (avatarAdditions) avatarAdditions->Finish();
        if (standard && Breath) {
            play(Breath);
            do co_yield 0; while ((nextTime -= engine::Time::deltaTime()) > 0);
        }
    }
}

void AvatarAnimations::Update() {
    if (PlayIdleAnimations && routine_ && !Paused) routine_->Step();
    // The turn goes on while Paused. A 0.02 s frame adds 1 degree.
    if (useUnlockIdles && PlayIdleAnimations && Target)
        Target->transform().Rotate({0, engine::Time::deltaTime() * 50.0f, 0});
}

}  // namespace game
