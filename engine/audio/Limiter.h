#pragma once

namespace engine {

/// Keeps an interleaved stereo stream inside [-ceiling, ceiling] without hard clipping: when a frame
/// would go over, the gain drops at once to what that frame allows, then recovers to 1 over about
/// `releaseSeconds`. Quiet streams pass unchanged. The audio devices run their output through one.
class Limiter {
public:
    float ceiling = 0.95f;
    float releaseSeconds = 0.1f;

    void Process(float* stereo, int frames, int sampleRate);
    /// The gain applied to the last frame (1 when nothing was too loud lately).
    float gain() const { return gain_; }

private:
    float gain_ = 1.0f;
};

}  // namespace engine
