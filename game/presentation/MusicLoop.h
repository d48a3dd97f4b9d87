#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/presentation/SoundLoop.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A music loop or jingle played from one clip of the clip library on its own 2D source.
class MusicLoop final : public engine::Component, public SoundLoop {
public:
    MusicLoop(std::string clip, bool looping, float volume = 0.6f)
        : clipName(std::move(clip)), loop(looping), volume(volume) {}

    std::string clipName;
    bool loop;
    float volume;

    void Awake() override;
    void Play() override;
    void Stop() override;
    bool isPlaying() const;

private:
    engine::AudioSource* source_ = nullptr;
};

}  // namespace game
