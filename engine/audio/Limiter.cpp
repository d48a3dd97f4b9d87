/*
 * Scales both channels of a frame by one shared gain, which keeps the stereo balance and carries
 * over from block to block.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Limiter::Process(float* stereo, int frames, int sampleRate) {
    const float recover = 1.0f - std::exp(-1.0f / (std::max(1e-3f, releaseSeconds) * static_cast<float>(std::max(1, sampleRate))));
    for (int i = 0; i < frames; ++i) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        gain_ += (1.0f - gain_) * recover;
        const float loudest = std::max(std::fabs(l), std::fabs(r)) * gain_;
        // At gain 1 and ceiling 0.95, a peak of 1.9 halves the gain.
        if (loudest > ceiling) gain_ *= ceiling / loudest;
        l *= gain_;
        r *= gain_;
    }
}

}  // namespace engine
