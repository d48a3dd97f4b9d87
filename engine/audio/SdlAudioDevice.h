#pragma once
#include <cstdint>
#include <vector>

#include "engine/app/Devices.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MutedAudioDevice.h"

namespace engine {

/// The sound card: opens the default output (48 kHz stereo float) and, in `Update` on the main thread,
/// tops up the device queue with about 50 ms (at least 2.5 frames) of audio rendered by its `Mixer`
/// and kept below full scale by a `Limiter`.
/// Nothing of the game runs on the audio thread.
///
/// When no device opens (no sound card, no audio driver), it logs one info line and runs muted: `Update`
/// still moves the sources on in real time, so one-shots end and `isPlaying` clears as they would.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// `deltaTime` is unscaled real time since the last call (used while muted).
    void Update(float deltaTime) override;
    bool isOpen() const { return device_ != 0; }
    Mixer& mixer() { return mixer_; }

private:
    Mixer mixer_;
    Limiter limiter_;
    std::uint32_t device_ = 0;
    bool sdlStarted_ = false;
    MutedAudioDevice muted_;
    std::vector<float> buffer_;
};

}  // namespace engine
