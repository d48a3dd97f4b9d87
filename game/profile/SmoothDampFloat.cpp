#include "game/profile/SmoothDampFloat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

SmoothDampFloat::SmoothDampFloat(float value, float smoothTime) : value(value), target(value), smoothTime(smoothTime) {}

float SmoothDampFloat::Step(float current, float target, float& velocity, float smoothTime, float dt) {
    // A paused frame must not touch the speed: the overshoot rule below would divide by it and leave a
    // NaN speed that freezes the value for good.
    if (!(dt > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

void SmoothDampFloat::Update() {
    float speed = valueSpeed;
    const float next = Step(value, target, speed, smoothTime, engine::Time::deltaTime());
    if (std::isnan(next) || std::isnan(speed)) return;
    value = next;
    valueSpeed = speed;
}

}  // namespace game
