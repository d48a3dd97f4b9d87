#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// One live particle as the renderer draws it (a camera-facing quad). Positions and velocities are in
/// world space; `age` runs from 0 to `lifetime` seconds.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    Vec4 color;
    float age, lifetime;
};

/// Where particles live once emitted: `Local` ones move with the emitter's transform, `World` ones stay
/// where they were emitted.
enum class ParticleSystemSimulationSpace { Local, World };

/// Emitter shape in the system's local space; particles start in it and fly outwards.
enum class ParticleSystemShapeType {
    Cone,    ///< From a disc of `radius` in the x-y plane, within `angle` degrees of +z.
    Sphere,  ///< From a ball of `radius`, in every direction.
};

/// An emitter of particles, stepped by `ParticleUpdater`.
///
/// Rules:
///  - A cycle lasts `duration` seconds; a looping system starts the next at once, a non-looping one stops
///    emitting at its end. Curve values are read at the cycle position (0 to 1).
///  - `emission.rateOverTime` gives particles per second (drawn anew each step for the two-value modes);
///    fractions carry over, so a constant rate r emits r × t particles over t seconds. Bursts emit their
///    count when the cycle passes their time. Nothing is emitted beyond `maxParticles` live particles.
///  - Each particle draws its lifetime, speed and size from the start values; it moves in a straight line
///    under gravity (`gravityModifier` × 9.81 m/s² downwards, in world space) and dies at its lifetime.
///  - `Play` starts emitting (from the cycle start when it was not emitting); `Stop` stops emitting and
///    the live particles finish their lives; `Clear` removes live particles. `isPlaying` stays true while
///    the system emits or has live particles; `isEmitting` only while it emits.
///  - `Simulate` moves the system on at once by that many seconds (restarting it first by default); it
///    keeps playing afterwards.
///  - With `playOnAwake`, becoming enabled restarts the system.
///  - Draws for jitter come from the system's own `Random`, never from `Random::Shared()`.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0;  ///< Seconds into the cycle.
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        /// When off, particles start at the origin and fly along +z.
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;
        float radius = 1.0f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    bool playOnAwake = true;
    /// Seconds of one cycle.
    float duration = 5.0f;
    bool looping = true;
    /// Seconds a particle lives, drawn per particle.
    MinMaxCurve startLifetime{5.0f};
    /// Units per second along the shape's direction, drawn per particle.
    MinMaxCurve startSpeed{5.0f};
    /// Quad edge length in units, drawn per particle.
    MinMaxCurve startSize{1.0f};
    /// RGBA given to every new particle.
    Vec4 startColor{1.0f};
    /// Multiple of 9.81 units/s² pulling particles down (world -y).
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Multiplies the time that `Step` advances.
    float simulationSpeed = 1.0f;
    /// Live particles at most; emission beyond it is dropped.
    int maxParticles = 1000;
    EmissionModule emission;
    ShapeModule shape;

    /// `withChildren`: also the particle systems on active descendants.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// Emits `count` particles now (the system starts simulating if it was not).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles in world space.
    const std::vector<Particle>& particles() const;
    /// Restarts the jitter sequence (each system is seeded differently at creation).
    void SetRandomSeed(std::uint32_t seed) { random_.Seed(seed); }

    /// Moves the system on by `deltaTime` seconds of game time (times `simulationSpeed`).
    void Step(float deltaTime);

    void OnEnable() override;

    /// Every particle system alive, in creation order.
    static const std::vector<ParticleSystem*>& All() { return Registry(); }

private:
    static std::vector<ParticleSystem*>& Registry();
    /// The systems that were playing when last seen, in creation order: the updater steps these only and
    /// drops those that stopped. A system joins again when it starts playing.
    static std::vector<ParticleSystem*>& Stepping();
    friend class ParticleUpdater;
    void SetPlaying(bool on);
    void Restart();
    void Advance(double seconds);
    void SubStep(double h);
    void Spawn(float cycle, double age, const Vec3& gravity);
    template <class F>
    void ForEach(bool withChildren, F&& f);

    std::vector<Particle> particles_;  // in simulation space
    mutable std::vector<Particle> world_;
    mutable Mat4 worldMatrix_{0.0f};
    mutable std::uint64_t worldVersion_ = ~std::uint64_t{0};
    std::uint64_t version_ = 0;
    Random random_;
    double time_ = 0;
    double emitCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool stepping_ = false;  // listed in Stepping()
    std::uint64_t serial_;
};

}  // namespace engine
