#pragma once

namespace game {

/// A value that glides toward a target like a critically damped spring. Its owner calls `Update` once per
/// frame; the target may change at any time.
class SmoothDampFloat {
public:
    /// Value and target start at `value`, at rest.
    SmoothDampFloat(float value, float smoothTime);

    /// One step of the frame's (scaled) delta time toward the target. A step that would give a value that
    /// is not a number leaves value and speed as they were; a step of no time changes nothing.
    void Update();

    /// One critically damped step of `dt` seconds from `current` toward `target`, with no speed limit;
    /// `velocity` carries the rate of change from step to step. It never overshoots the target. With
    /// `dt` <= 0 it answers `current` and leaves `velocity` alone.
    static float Step(float current, float target, float& velocity, float smoothTime, float dt);

    float SmoothTime() const { return smoothTime; }
    void SetSmoothTime(float seconds) { smoothTime = seconds; }
    float Target() const { return target; }
    void SetTarget(float t) { target = t; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }

    float value;
    float target;
    /// Roughly the seconds the value takes to reach the target.
    float smoothTime;
    /// Current rate of change, units per second.
    float valueSpeed = 0;
};

}  // namespace game
