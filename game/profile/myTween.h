#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace game {

/// Value tweens: each call answers a routine that, once per step, calls back with the value for the time
/// elapsed since its first step (linear, clamped), and on the step at or after the end calls back with
/// exactly the end value and finishes. The caller runs it (`Component::StartRoutine`, or `Step()` once per
/// frame). A duration of 0 or less calls back the end value on the first step.
class myTween {
public:
    using Callback = std::function<void(float)>;

    /// Raised after each game-time tween has called back its end value.
    static engine::Event<void()> complete;

    /// From 0 to 1 over `duration` seconds of game time (stands still while the time scale is 0).
    static engine::Routine To(float duration, Callback callback);
    /// From `startValue` to `endValue` over `duration` seconds of game time.
    static engine::Routine To(float duration, float startValue, float endValue, Callback callback);
    /// As `To`, on real time since start-up (runs on while the game is paused); raises no `complete`.
    static engine::Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback);
};

}  // namespace game
