#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/presentation/SoundLoop.h"

namespace engine {
class AudioLowPassFilter;
class AudioSource;
}  // namespace engine

namespace game {

/// The background music: one clip that plays for the whole life of the scene. In a run it plays clear
/// at `ingameMusicVolume`; back in the menus (after the first run) a low-pass filter muffles it at
/// `menuMusicVolume`. Jingles duck it with `MusicFader`. Selected by the sound manager as the `ingame`
/// loop: `Play` is the run's music, `Stop` the menu's.
class IngameLoop final : public engine::Component, public SoundLoop {
public:
    /// Name of the music clip in the clip library.
    std::string bgclip = "ingame";
    float menuMusicVolume = 0.3f;
    /// Above 1 on purpose: the clip is authored quiet enough for it.
    float ingameMusicVolume = 2.0f;
    float fadeDownTime = 0.5f;

    /// Adds the source and its filter and starts the music (no filter, in-run volume) and applies the
    /// sound option to the listener.
    void Awake() override;
    /// The run's music: from its start (except the first run, which keeps it where it is), clear.
    void Play() override;
    /// The menu's music: muffled and quieter; nothing before the first run.
    void Stop() override;

    /// Ducks the music: fades it to 0 over `fadeDownTime`, holds `pauseTime` seconds of game time, then
    /// brings it up to the in-run volume over `fadeupTime`. Run it on the jingle that ducks.
    engine::Routine MusicFader(float fadeupTime, float pauseTime);
    /// The listener volume from the sound option: 1 on, 0 off.
    static void SetGameSoundVolume();
    /// Applies `musicVolume` to the source.
    void UpdateBackgroundMusic();

    float musicVolume = 0;
    bool hasPlayedIntro = false;
    engine::AudioSource* backgroundMusic = nullptr;
    engine::AudioLowPassFilter* filter = nullptr;
};

}  // namespace game
