#pragma once
#include <vector>

namespace engine {

class AudioSource;

/// Renders every playing `AudioSource` (of any scene) into one interleaved stereo float stream at 48 kHz,
/// placing 3D sources relative to `AudioListener::Active()`. Needs no audio device, so tests and muted
/// runs use it directly. Rendering advances the sources' playback positions. Main thread only.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    Mixer() = default;
    ~Mixer() { SetHeard(false); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Overwrites `out` (2 × frames floats, left then right) with the mix of the next `frames` frames.
    /// The output is not clipped: loud mixes can exceed [-1, 1] (the device clamps).
    void Render(float* out, int frames);
    /// Moves every playing source on by `frames` frames without producing sound (a muted device).
    void Advance(int frames);

    /// Whether what `Render` gives is played or kept (a sound card, a capture), unlike a mixer that only
    /// moves the sources on.
    void SetHeard(bool heard);
    /// Some mixer is heard, so the clips' samples are wanted. While none is, only their lengths are: a
    /// muted run need not synthesise a sound it never plays.
    static bool AnyHeard() { return heardCount_ > 0; }

private:
    void Mix(float* out, int frames);
    std::vector<float> scratch_;
    bool heard_ = false;
    inline static int heardCount_ = 0;
};

}  // namespace engine
