/*
 * Advances a factor between 0 and 1 by frame time, eases it and hands it to the subclass through
 * `OnUpdate`. The stored factor stays linear, so easing does not affect timing.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {
float Ease(UITweener::Method m, float t) {
    switch (m) {
        case UITweener::Method::Linear: return t;
        case UITweener::Method::EaseIn: return t * t;
        case UITweener::Method::EaseOut: return 1 - (1 - t) * (1 - t);
        case UITweener::Method::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}
}  // namespace

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delayLeft_ = delay;
    Sample(factor_);
}

void UITweener::Sample(float f) { OnUpdate(Ease(method, std::clamp(f, 0.0f, 1.0f))); }

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time beyond the delay counts as play: 0.01 s left in a frame of 0.016 s leaves 0.006 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    // Without a duration, one frame covers the whole way.
    const float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += step * direction_;
    bool finished = false;
    if (style == Style::Loop) {
        // Keeps the overshoot: 1.25 goes on at 0.25, and in reverse -0.25 at 0.75.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Mirrors the overshoot at the end: 1.1 becomes 0.9.
            factor_ = 2 - factor_;
            direction_ = -1;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            direction_ = 1;
        }
    } else if (factor_ >= 1 || factor_ <= 0) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        finished = true;
    }
    Sample(factor_);
    if (finished) {
        // Disabled first, so a handler can start the tweener again.
        SetEnabled(false);
        onFinished.Raise();
    }
}

}  // namespace engine
