/*
 * Steps a float from a start to an end value and hands each value to a callback. The public calls
 * differ only in range and clock; one shared coroutine does the work and raises the completion
 * event for game-time tweens.
 */
#include "game/profile/myTween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace game {
namespace {

// Parameters are taken by value: the coroutine frame keeps its own copies for the tween's whole life.
engine::Routine Run(float duration, float startValue, float endValue, myTween::Callback callback, bool realtime) {
    auto now = [realtime] { return realtime ? engine::Time::realtimeSinceStartup() : engine::Time::time(); };
    const float t0 = now();
    const float endTime = t0 + duration;
    // A duration of 0 or less puts endTime at or before t0, so the loop and its division are
    // skipped and the end value goes out at once.
    for (float t = t0; t < endTime; t = now()) {
        const float k = std::clamp((t - t0) / duration, 0.0f, 1.0f);
        if (callback) callback(startValue + (endValue - startValue) * k);
        co_yield 0;
    }
    if (callback) callback(endValue);
    if (!realtime) myTween::complete.Raise();
}

}  // namespace

engine::Event<void()> myTween::complete;

engine::Routine myTween::To(float duration, Callback callback) {
    return Run(duration, 0.0f, 1.0f, std::move(callback), false);
}

engine::Routine myTween::To(float duration, float startValue, float endValue, Callback callback) {
    return Run(duration, startValue, endValue, std::move(callback), false);
}

engine::Routine myTween::RealtimeTo(float duration, float startValue, float endValue, Callback callback) {
    return Run(duration, startValue, endValue, std::move(callback), true);
}

}  // namespace game
