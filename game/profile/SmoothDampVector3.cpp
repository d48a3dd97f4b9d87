/*
 * Moves value toward target in one of three ways, each scaled by the frame's delta time. The two
 * damped forms carry velocity from frame to frame; the linear form neither reads nor changes it.
 */
#include "game/profile/SmoothDampVector3.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/profile/SmoothDampFloat.h"

namespace game {

SmoothDampVector3::SmoothDampVector3(const engine::Vec3& value, float smoothTime)
    : value(value), target(value), smoothTime(smoothTime) {}

engine::Vec3 SmoothDampVector3::Step(const engine::Vec3& current, const engine::Vec3& target,
                                     engine::Vec3& velocity, float smoothTime, float dt) {
    // Written as a negation so that a dt that is not a number also returns here.
    if (!(dt > 0)) return current;
    // Keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Close to exp(-x). With smoothTime 0.2 and dt 0.1, x is 1 and decay about 0.368; from 10
    // toward 0 at rest, the output is about 7.37.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    const engine::Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    engine::Vec3 output = target + (change + temp) * decay;
    // Past the target along the line of approach: stop on it.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = engine::Vec3(0.0f);
    }
    return output;
}

void SmoothDampVector3::MathfSmoothDampUpdate() {
    const float dt = engine::Time::deltaTime();
    for (int i = 0; i < 3; ++i) {
        float speed = velocity[i];
        const float next = SmoothDampFloat::Step(value[i], target[i], speed, smoothTime, dt);
        if (std::isnan(next) || std::isnan(speed)) continue;
        value[i] = next;
        velocity[i] = speed;
    }
}

void SmoothDampVector3::Vector3SmoothDampUpdate() {
    value = Step(value, target, velocity, smoothTime, engine::Time::deltaTime());
}

void SmoothDampVector3::Vector3LerpUpdate() {
    const float dt = engine::Time::deltaTime();
    // A dt of 0.05 with smoothTime 0.2 covers a quarter of the way; a smoothTime of 0 or less
    // jumps to the target.
    const float k = smoothTime > 0 ? std::clamp(dt / smoothTime, 0.0f, 1.0f) : 1.0f;
    value += (target - value) * k;
}

}  // namespace game
