/*
 * Converts a state's unwrapped time to normalized time and to a time within the clip.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The clip must not be null. Members initialise in declaration order: `wrapMode` reads the
// parameter before it is moved, `memos_` reads the member afterwards.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)), memos_(clip_->tracks().size()) {}

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0 ? static_cast<float>(time / len) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized) { time = static_cast<double>(normalized) * length(); }

WrapMode AnimationState::EffectiveWrapMode() const { return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode; }

float AnimationState::ClipTime() const {
    const double len = length();
    if (len <= 0) return 0.0f;
    switch (EffectiveWrapMode()) {
        case WrapMode::Loop: {
            // `fmod` keeps the sign: -0.5 in a 2 s clip becomes 1.5.
            const double m = std::fmod(time, len);
            return static_cast<float>(m < 0 ? m + len : m);
        }
        case WrapMode::PingPong: {
            double m = std::fmod(time, 2 * len);
            if (m < 0) m += 2 * len;
            // The second half runs backwards: time 3 in a 2 s clip gives 1.
            return static_cast<float>(m <= len ? m : 2 * len - m);
        }
        default:
            return static_cast<float>(std::clamp(time, 0.0, len));
    }
}

}  // namespace engine
