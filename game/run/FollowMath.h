#pragma once
#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace game {

/// The interpolations the runner and the follow camera step once per frame. Every factor is clamped to
/// [0, 1], so a long frame lands on the target instead of overshooting it.
class FollowMath {
public:
    static float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

    static float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
    static engine::Vec3 Lerp(const engine::Vec3& from, const engine::Vec3& to, float t) {
        return from + (to - from) * Clamp01(t);
    }

    /// From `from` to `to` by the cubic ease 3t² - 2t³ of the clamped factor.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }

    /// `value` wrapped into [-180, 180).
    static float WrapDegrees(float value) {
        float r = std::fmod(value + 180.0f, 360.0f);
        if (r < 0) r += 360.0f;
        return r - 180.0f;
    }

    /// Angle interpolation in degrees along the shorter way round.
    static float LerpAngle(float from, float to, float t) {
        float delta = std::fmod(to - from, 360.0f);
        if (delta < 0) delta += 360.0f;
        if (delta > 180.0f) delta -= 360.0f;
        return from + delta * Clamp01(t);
    }

    static engine::Quat Slerp(const engine::Quat& from, const engine::Quat& to, float t) {
        return glm::normalize(glm::slerp(from, to, Clamp01(t)));
    }
};

}  // namespace game
