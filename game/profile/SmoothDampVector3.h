#pragma once
#include "engine/scene/Transform.h"

namespace game {

/// A point that glides toward a target. Its owner calls one of the update forms once per frame.
class SmoothDampVector3 {
public:
    /// Value and target start at `value`, velocity zero.
    SmoothDampVector3(const engine::Vec3& value, float smoothTime);

    /// Smooths each component on its own as `SmoothDampFloat` does; a component whose step is not a number
    /// keeps its value and speed.
    void MathfSmoothDampUpdate();
    /// Smooths the whole vector at once: it stops at the target instead of passing it along the line of
    /// approach, not per component.
    void Vector3SmoothDampUpdate();
    /// Moves the value toward the target by the fraction delta time / smooth time, at most all the way.
    void Vector3LerpUpdate();

    /// One whole-vector critically damped step of `dt` seconds, no speed limit; `dt` <= 0 changes nothing.
    static engine::Vec3 Step(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                             float smoothTime, float dt);

    float SmoothTime() const { return smoothTime; }
    void SetSmoothTime(float seconds) { smoothTime = seconds; }
    const engine::Vec3& Target() const { return target; }
    void SetTarget(const engine::Vec3& t) { target = t; }
    const engine::Vec3& Value() const { return value; }
    void SetValue(const engine::Vec3& v) { value = v; }
    const engine::Vec3& Velocity() const { return velocity; }
    void SetVelocity(const engine::Vec3& v) { velocity = v; }

    engine::Vec3 value;
    engine::Vec3 target;
    engine::Vec3 velocity{0.0f};
    float smoothTime;
};

}  // namespace game
