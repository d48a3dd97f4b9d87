#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {

void AudioLowPassFilter::Process(float* stereo, int frames, int sampleRate) {
    const double nyquist = 0.5 * sampleRate;
    const double fc = std::clamp<double>(cutoffFrequency, 10.0, nyquist * 0.99);
    const double q = std::max(0.1f, lowpassResonanceQ);
    const double w0 = 2.0 * std::numbers::pi * fc / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double cosw = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const float b0 = static_cast<float>((1.0 - cosw) * 0.5 / a0);
    const float b1 = static_cast<float>((1.0 - cosw) / a0);
    const float b2 = b0;
    const float a1 = static_cast<float>(-2.0 * cosw / a0);
    const float a2 = static_cast<float>((1.0 - alpha) / a0);
    // Both channels in one pass: two independent recursions keep the processor busy.
    float l1 = z1_[0], l2 = z2_[0], r1 = z1_[1], r2 = z2_[1];
    for (float* frame = stereo; frame != stereo + static_cast<std::ptrdiff_t>(frames) * 2; frame += 2) {
        // Transposed direct form II: two state values per channel.
        const float xl = frame[0], xr = frame[1];
        const float yl = b0 * xl + l1, yr = b0 * xr + r1;
        l1 = b1 * xl - a1 * yl + l2;
        r1 = b1 * xr - a1 * yr + r2;
        l2 = b2 * xl - a2 * yl;
        r2 = b2 * xr - a2 * yr;
        frame[0] = yl;
        frame[1] = yr;
    }
    // Flush denormals so a silent tail costs nothing.
    auto flush = [](float v) { return std::fabs(v) < 1e-15f ? 0.0f : v; };
    z1_[0] = flush(l1);
    z2_[0] = flush(l2);
    z1_[1] = flush(r1);
    z2_[1] = flush(r2);
}

}  // namespace engine
