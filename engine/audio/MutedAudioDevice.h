#pragma once
#include <vector>

#include "engine/app/Devices.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// An audio device without output: each `Update` moves every playing source on by the frame's time, so
/// clips end and `isPlaying` clears as with sound. For headless runs (where `NullAudioDevice` would
/// leave every started clip playing forever) and the no-sound-card fallback of `SdlAudioDevice`.
class MutedAudioDevice final : public AudioDevice {
public:
    /// `deltaTime` is unscaled real time (fixed-step in headless runs).
    void Update(float deltaTime) override;
    /// From now on each `Update` renders what a sound card would play (limited as a sound card's output
    /// is) and appends it, interleaved stereo at `Mixer::kSampleRate`, to `sink`; none goes back to only
    /// advancing. For tests and tools that listen to a headless game.
    void SetCapture(std::vector<float>* sink) {
        capture_ = sink;
        mixer_.SetHeard(sink != nullptr);
    }

private:
    Mixer mixer_;
    Limiter limiter_;
    std::vector<float>* capture_ = nullptr;
    double carry_ = 0;  // fraction of a frame not yet advanced
};

}  // namespace engine
