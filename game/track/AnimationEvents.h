#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/presentation/AudioClipInfo.h"

namespace engine {
class Animation;
class AnimationClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class Game;

/// The receiver of an animated object's frame events "PlaySound", "Shake" and "PlayParticles" (sent by
/// name by its clips), raised again as events for the trigger zones that animate it.
class AnimationEvents final : public engine::Component {
public:
    engine::Event<void()> OnPlaySound;
    engine::Event<void()> OnShake;
    engine::Event<void()> OnPlayParticles;

    void PlaySound(int /*ignored*/ = 0) { Fire(OnPlaySound); }
    void Shake() { Fire(OnShake); }
    void PlayParticles() { Fire(OnPlayParticles); }
    /// Drops every subscriber of the three events.
    void Clear();
    bool OnMessage(std::string_view operation) override;

private:
    static void Fire(engine::Event<void()>& e) {
        if (!e.Empty()) e.Raise();
    }
};

/// A clip that a trigger zone plays, and the sound, camera shake and particles it fires at chosen frames.
struct TriggerClip {
    std::string animClip;
    /// Seconds between the clip's end and the runner's arrival.
    float delay = 0.5f;
    AudioClipInfo sound;
    int soundFrames = 0;
    std::vector<engine::ParticleSystem*> pses;
    int particlesFrames = 0;
    bool shake = false;
    int shakeFrames = 0;
    float intensity = 0;
    float shakeDuration = 0;

    /// One-shot of `sound` (none when empty).
    void PlaySoundNow() const;
    /// The follow camera's shake (only with `shake`).
    void ShakeNow() const;
    /// Every particle system of `pses`.
    void PlayParticlesNow() const;
    /// Subscribes the three handlers to `events` / drops them.
    void Register(AnimationEvents& events);
    void UnRegister();

    /// The clip's "PlaySound", "Shake" and "PlayParticles" events at their frames, each only when `all` or
    /// when it has something to do; the clip's other events are cleared first.
    void ResetFrameEvents(engine::AnimationClip& clip, bool all) const;

private:
    engine::ConnectionSet connections_;
};

namespace trigger_zone {

/// Shows the clip's first frame: plays it, samples time 0 and leaves the state stopped.
void Rewind(engine::Animation& anim, const std::string& clip);
/// How far ahead of its object a zone goes so that a clip of `seconds` (at the speed-scaled rate) ends
/// `delay` before the runner arrives: seconds × the ramp's minimum + speed × delay, on the side of `z0`.
float Distance(const Game* game, float z0, float seconds, float delay);
/// The game's speed relative to the ramp's minimum (1 without a game).
float NormalizedSpeed(const Game* game);

}  // namespace trigger_zone

}  // namespace game
