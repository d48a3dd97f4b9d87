#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// A resonant low-pass filter (12 dB per octave) on the `AudioSource` of the same object. It filters
/// while enabled and the source does not bypass its effects; filter memory is kept across mix blocks.
class AudioLowPassFilter final : public Component {
public:
    /// Cut-off in Hz, clamped by the mixer to [10, just under half the output rate].
    float cutoffFrequency = 5000.0f;
    /// Resonance (Q) at the cut-off; 1 is a gentle knee, larger values ring. Clamped to at least 0.1.
    float lowpassResonanceQ = 1.0f;

    /// Filters an interleaved stereo block in place at the given output rate.
    void Process(float* stereo, int frames, int sampleRate);

private:
    float z1_[2] = {0, 0}, z2_[2] = {0, 0};
};

}  // namespace engine
