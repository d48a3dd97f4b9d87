#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/presentation/SoundLoop.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A long-running sound on a source of its own, started and stopped by the sound manager: the base of
/// the jingles and the power-up loops. `Stop` stops the source when it plays.
class ClipPlayer : public engine::Component, public SoundLoop {
public:
    /// Name of the clip in the clip library.
    std::string clip;
    float volume = 1;
    engine::AudioSource* source = nullptr;

    void Stop() override;

protected:
    ClipPlayer(std::string clipName, float clipVolume) : clip(std::move(clipName)), volume(clipVolume) {}
    /// Adds the source with the clip (silent when the library lacks it), half 2D, not playing yet.
    void MakeSource(bool loop);
};

}  // namespace game
