/*
 * Keeps one music source playing from Awake on and changes only its position, volume and effect
 * bypass. Play, Stop and MusicFader all write musicVolume and then push it to the source through
 * UpdateBackgroundMusic, so the last writer decides what is heard. Awake must run first, since it
 * creates the source and the filter.
 */
#include "game/presentation/IngameLoop.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Settings.h"

namespace game {
namespace {

float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases both ends of the fade: t = 0.25 becomes 0.0625 × 2.5 = 0.156, while 0.5 stays 0.5.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace

void IngameLoop::Awake() {
    backgroundMusic = &gameObject().AddComponent<engine::AudioSource>();
    filter = &gameObject().AddComponent<engine::AudioLowPassFilter>();
    backgroundMusic->playOnAwake = false;
    // A clip that is not in the library leaves the music silent rather than failing.
    if (engine::ClipLibrary::Contains(bgclip)) backgroundMusic->clip = engine::ClipLibrary::Get(bgclip);
    musicVolume = ingameMusicVolume;
    UpdateBackgroundMusic();
    backgroundMusic->loop = true;
    backgroundMusic->spatialBlend = 0.5f;
    backgroundMusic->dopplerLevel = 0;
    SetGameSoundVolume();
    backgroundMusic->bypassEffects = true;
    backgroundMusic->Play();
}

void IngameLoop::Play() {
    if (!backgroundMusic) return;
    // Awake has already started the clip, so the first run lets it continue; later runs rewind it.
    if (hasPlayedIntro)
        backgroundMusic->SetTimeSamples(0);
    else
        hasPlayedIntro = true;
    backgroundMusic->bypassEffects = true;
    musicVolume = ingameMusicVolume;
    UpdateBackgroundMusic();
}

void IngameLoop::Stop() {
    if (!backgroundMusic || !hasPlayedIntro) return;
    backgroundMusic->bypassEffects = false;
    musicVolume = menuMusicVolume;
    UpdateBackgroundMusic();
}

void IngameLoop::SetGameSoundVolume() {
    const bool on = Settings::optionSound();
    engine::AudioListener::volume = on ? 1.0f : 0.0f;
    engine::Log::Info(on ? "Sound: on" : "Sound: off (the player's choice)");
}

void IngameLoop::UpdateBackgroundMusic() {
    if (backgroundMusic) backgroundMusic->volume = musicVolume;
}

engine::Routine IngameLoop::MusicFader(float fadeupTime, float pauseTime) {
    // Starting from the current volume avoids a jump when another fade or the menu has already
    // lowered it.
    const float start = musicVolume;
    for (float f = 0; f < 1;) {
        musicVolume = SmoothStep(start, 0, f);
        UpdateBackgroundMusic();
        // The lower bound prevents a division by zero when the fade time is 0. At 0.5 s and 0.02 s
        // frames, f grows by 0.04 a frame.
        f += engine::Time::deltaTime() / std::max(fadeDownTime, 1e-4f);
        co_yield 0;
    }
    // The loop leaves before drawing f = 1, so silence is set explicitly.
    musicVolume = 0;
    UpdateBackgroundMusic();
    co_await engine::WaitSeconds{pauseTime};
    for (float f = 0; f < 1;) {
        f += engine::Time::deltaTime() / std::max(fadeupTime, 1e-4f);
        musicVolume = SmoothStep(0, ingameMusicVolume, f);
        UpdateBackgroundMusic();
        co_yield 0;
    }
    musicVolume = ingameMusicVolume;
    UpdateBackgroundMusic();
}

}  // namespace game
