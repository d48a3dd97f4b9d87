/*
 * Carries frame events from an animated object to the effects of a trigger zone.
 * `ResetFrameEvents` writes named events into a clip, `OnMessage` turns each name back into one of
 * three events, and the handlers added by `Register` play the sound, shake the camera or start the
 * particles. The functions at the end pose a clip at its start and work out speed and distance for
 * a zone.
 */
#include "game/track/AnimationEvents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/SoundManager.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"

namespace game {

void AnimationEvents::Clear() {
    OnPlaySound.Clear();
    OnShake.Clear();
    OnPlayParticles.Clear();
}

bool AnimationEvents::OnMessage(std::string_view operation) {
    if (operation == "PlaySound") {
        PlaySound();
    } else if (operation == "Shake") {
        Shake();
    } else if (operation == "PlayParticles") {
        PlayParticles();
    } else {
        return false;
    }
    return true;
}

void TriggerClip::PlaySoundNow() const {
    if (sound.Clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlayAudioClip(sound);
}

void TriggerClip::ShakeNow() const {
    if (!shake) return;
    if (GameCamera* camera = GameCamera::Instance()) camera->Shake(intensity, shakeDuration, 1, 0);
}

void TriggerClip::PlayParticlesNow() const {
    for (engine::ParticleSystem* p : pses)
        if (p) p->Play();
}

void TriggerClip::Register(AnimationEvents& events) {
    // The handlers hold `this`, so the clip must not move in memory (as in a growing vector) while
    // registered. A second call without `UnRegister` adds another set, and each effect then fires
    // twice.
    connections_ += events.OnPlaySound.Add([this] { PlaySoundNow(); });
    connections_ += events.OnShake.Add([this] { ShakeNow(); });
    connections_ += events.OnPlayParticles.Add([this] { PlayParticlesNow(); });
}

void TriggerClip::UnRegister() { connections_.Clear(); }

void TriggerClip::ResetFrameEvents(engine::AnimationClip& clip, bool all) const {
    clip.ClearEvents();
    const float rate = clip.frameRate > 0 ? clip.frameRate : 30.0f;
    auto add = [&](int frames, const char* name) {
        engine::AnimationEvent e;
        // Frames become seconds: frame 15 at 30 frames per second lands at 0.5 s.
        e.time = static_cast<float>(frames) / rate;
        e.functionName = name;
        clip.AddEvent(std::move(e));
    };
    if (all || !sound.Clip.empty()) add(soundFrames, "PlaySound");
    if (all || shake) add(shakeFrames, "Shake");
    if (all || !pses.empty()) add(particlesFrames, "PlayParticles");
}

namespace trigger_zone {

void Rewind(engine::Animation& anim, const std::string& clip) {
    if (!anim.GetClip(clip)) return;
    anim.Play(clip);
    engine::AnimationState* state = anim.GetState(clip);
    if (!state) return;
    // The state is enabled just for the sample at time 0, then switched off so that the pose does
    // not run on.
    state->enabled = true;
    state->time = 0;
    anim.Sample();
    state->enabled = false;
}

float NormalizedSpeed(const Game* game) { return game ? game->NormalizedGameSpeed() : 1.0f; }

float Distance(const Game* game, float z0, float seconds, float delay) {
    // seconds / n × speed is seconds × the ramp's minimum; written so, it stays finite while the game
    // stands still.
    const float minimum = game ? game->speed.min : 0.0f;
    const float speed = game ? game->currentSpeed : 0.0f;
    // With 2 s, a minimum of 10, a speed of 20 and a delay of 0.5 s this is 2 × 10 + 20 × 0.5 =
    // 30, or −30 when `z0` is negative.
    const float d = seconds * minimum + speed * delay;
    return z0 < 0 ? -d : d;
}

}  // namespace trigger_zone

}  // namespace game
