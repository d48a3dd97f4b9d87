#pragma once
#include "engine/particles/ParticleSystem.h"

namespace game {

/// A one-shot puff of sparks from a small ball, played by whoever starts it.
struct SparkBurst {
    float duration = 1.0f;
    int count = 24;
    float radius = 2;
    engine::Vec2 lifetime{0.5f, 0.8f};  // seconds, least and most
    engine::Vec2 speed{20, 40};
    engine::Vec2 size{2, 4};
    engine::Vec4 colour{1.0f};
    int maxParticles = 32;
};

/// Sets `ps` up as `burst`: not playing by itself, no flow, one burst at its start.
inline void MakeSparkBurst(engine::ParticleSystem& ps, const SparkBurst& burst) {
    ps.playOnAwake = false;
    ps.looping = false;
    ps.duration = burst.duration;
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, burst.count}};
    ps.shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps.shape.radius = burst.radius;
    ps.startLifetime = engine::MinMaxCurve(burst.lifetime.x, burst.lifetime.y);
    ps.startSpeed = engine::MinMaxCurve(burst.speed.x, burst.speed.y);
    ps.startSize = engine::MinMaxCurve(burst.size.x, burst.size.y);
    ps.startColor = burst.colour;
    ps.maxParticles = burst.maxParticles;
}

}  // namespace game
