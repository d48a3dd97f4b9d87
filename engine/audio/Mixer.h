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

    /// Overwrites `out` (2 × frames floats, left then right) with the mix of the next `frames` frames.
    /// The output is not clipped: loud mixes can exceed [-1, 1] (the device clamps).
    void Render(float* out, int frames);
    /// Moves every playing source on by `frames` frames without producing sound (a muted device).
    void Advance(int frames);

private:
    void Mix(float* out, int frames);
    std::vector<float> scratch_;
};

}  // namespace engine
