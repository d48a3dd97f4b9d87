#pragma once
#include "engine/app/Devices.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// An audio device without output: each `Update` moves every playing source on by the frame's time, so
/// clips end and `isPlaying` clears as with sound. For headless runs (where `NullAudioDevice` would
/// leave every started clip playing forever) and the no-sound-card fallback of `SdlAudioDevice`.
class MutedAudioDevice final : public AudioDevice {
public:
    /// `deltaTime` is unscaled real time (fixed-step in headless runs).
    void Update(float deltaTime) override;

private:
    Mixer mixer_;
    double carry_ = 0;  // fraction of a frame not yet advanced
};

}  // namespace engine
