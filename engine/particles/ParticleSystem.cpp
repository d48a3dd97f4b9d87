/*
 * Simulates particles in small sub-steps and hands them out in world space. Starting a system puts
 * it in the `Stepping` list; from then on `Step` and `Simulate` both go through `Advance`, which
 * cuts time at cycle ends and calls `SubStep` to age, move and emit, with `Spawn` making each
 * particle. Changes to the particle list raise `version_`, which tells `particles` when its
 * world-space copy is stale. `playing_` says whether time moves at all, `emitting_` whether new
 * particles appear.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Emission curves are read once per sub-step; this keeps long steps and `Simulate` faithful to them.
constexpr double kMaxSubStep = 1.0 / 20.0;
// Sub-steps that land this close to a cycle end count as reaching it.
constexpr double kTimeEpsilon = 1e-9;
constexpr float kGravity = 9.81f;

std::uint64_t NextSerial() {
    static std::uint64_t made = 0;
    return ++made;
}

// The product wraps as unsigned arithmetic. As the multiplier is odd, no two systems get the same
// starting seed until the counter itself wraps.
std::uint32_t NextSeed() {
    static std::uint32_t created = 0;
    return 0x51ED5EEDu + 0x9E3779B9u * ++created;
}
}  // namespace

std::vector<ParticleSystem*>& ParticleSystem::Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

std::vector<ParticleSystem*>& ParticleSystem::Stepping() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

ParticleSystem::ParticleSystem() : random_(NextSeed()), serial_(NextSerial()) { Registry().push_back(this); }

ParticleSystem::~ParticleSystem() {
    std::erase(Registry(), this);
    // The flag saves searching the list for a system that is not in it.
    if (stepping_) std::erase(Stepping(), this);
}

// Switching off only clears the flag and leaves the list entry in place, so a system that restarts
// while still listed is not entered twice.
void ParticleSystem::SetPlaying(bool on) {
    playing_ = on;
    if (!on || stepping_) return;
    // In creation order, as the registry.
    std::vector<ParticleSystem*>& list = Stepping();
    // Serials rise with creation, so the search keeps the list sorted: serial 7 joining 2, 5, 9
    // goes before 9.
    list.insert(std::upper_bound(list.begin(), list.end(), serial_,
                                 [](std::uint64_t serial, const ParticleSystem* p) { return serial < p->serial_; }),
                this);
    stepping_ = true;
}

// Runs `f` on this system first, then gathers the systems below into a list before touching any of
// them.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    std::vector<ParticleSystem*> below;
    for (Transform* child : transform().children()) child->gameObject().GetComponentsInChildren(below);
    for (ParticleSystem* p : below) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // A system that is already emitting is left alone. One that has stopped begins a new cycle
        // but keeps its live particles, unlike `Restart`.
        if (p.emitting_) return;
        p.time_ = 0;
        p.emitCarry_ = 0;
        p.emitting_ = true;
        p.SetPlaying(true);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.emitting_ = false;
        // With live particles left, the system goes on playing until `Advance` finds the last one
        // gone.
        p.SetPlaying(!p.particles_.empty());
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.particles_.clear();
        ++p.version_;
        if (!p.emitting_) p.playing_ = false;
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& p) {
        // A system that is not playing is restarted even when `restart` is false, since `Advance`
        // does nothing unless `playing_` is set. The seconds are taken as they are, without
        // `simulationSpeed`.
        if (restart || !p.playing_) p.Restart();
        p.Advance(std::max(0.0f, seconds));
    });
}

void ParticleSystem::Restart() {
    particles_.clear();
    ++version_;
    time_ = 0;
    emitCarry_ = 0;
    emitting_ = true;
    SetPlaying(true);
}

void ParticleSystem::Emit(int count) {
    const Vec3 gravity = simulationSpace == ParticleSystemSimulationSpace::Local
                             ? transform().InverseTransformDirection(Vec3(0, -kGravity * gravityModifier, 0))
                             : Vec3(0, -kGravity * gravityModifier, 0);
    const float cycle = static_cast<float>(time_ / std::max(1e-3f, duration));
    for (int i = 0; i < count; ++i) Spawn(cycle, 0.0, gravity);
    // Only `playing_` is switched on, not `emitting_`: a stopped system moves this batch until it
    // dies and then comes to rest.
    if (!particles_.empty()) SetPlaying(true);
    ++version_;
}

void ParticleSystem::Step(float deltaTime) {
    // Negative times and speeds count as 0, so time never runs backwards.
    if (playing_) Advance(static_cast<double>(std::max(0.0f, deltaTime)) * std::max(0.0f, simulationSpeed));
}

// Splits the time so that no sub-step crosses a cycle end. A looping system with a duration of
// 0.12 advanced by 0.2 takes 0.05, 0.05 and 0.02, starts again at 0, then takes 0.05 and 0.03. The
// floor on the duration keeps a zero or negative one from stalling the loop.
void ParticleSystem::Advance(double seconds) {
    const double cycle = std::max(1e-3f, duration);
    auto endCycleIfDue = [&] {
        if (!emitting_ || time_ < cycle - kTimeEpsilon) return;
        if (looping)
            time_ = 0;
        else
            emitting_ = false;
    };
    while (seconds > kTimeEpsilon && playing_) {
        // Needed before the step too: if `duration` was lowered below `time_` in the meantime,
        // `cycle - time_` would be negative and time would run back.
        endCycleIfDue();
        double h = std::min(seconds, kMaxSubStep);
        if (emitting_) h = std::min(h, cycle - time_);
        SubStep(h);
        seconds -= h;
        endCycleIfDue();
        if (!emitting_ && particles_.empty()) playing_ = false;
    }
}

// The order matters: existing particles age, expire and move before new ones are spawned, because
// `Spawn` already places a newcomer where it belongs at the end of the sub-step.
void ParticleSystem::SubStep(double h) {
    const Vec3 worldGravity(0, -kGravity * gravityModifier, 0);
    const Vec3 g = simulationSpace == ParticleSystemSimulationSpace::Local
                       ? transform().InverseTransformDirection(worldGravity)
                       : worldGravity;
    const float hf = static_cast<float>(h);
    for (Particle& p : particles_) p.age += hf;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        // Uses the velocity from before this step, so it must come before the velocity update.
        // With the squared term the path under constant gravity does not depend on the step size,
        // rounding aside.
        p.position += p.velocity * hf + 0.5f * g * (hf * hf);
        p.velocity += g * hf;
    }
    ++version_;
    if (!emitting_) return;

    const double cycleLength = std::max(1e-3f, duration);
    const float cycle = static_cast<float>(time_ / cycleLength);
    if (emission.enabled) {
        // Read at the middle of the sub-step, so rising and falling rate curves are met on average.
        const float middle = static_cast<float>((time_ + 0.5 * h) / cycleLength);
        const double rate = std::max(0.0f, emission.rateOverTime.Evaluate(middle, random_.Value()));
        // With a carry of 0.7, a rate of 30 and a step of 0.05, the sum is 2.2: two particles are
        // due, at 0.01 and about 0.043 into the step, so they start aged 0.04 and about 0.007, and
        // 0.2 carries over. The epsilon counts a sum that rounding left just short of a whole
        // number. At rate 0 the carry stays below one, so the division is not reached.
        const double carry = emitCarry_ + rate * h;
        const int due = static_cast<int>(std::floor(carry + kTimeEpsilon));
        for (int j = 1; j <= due; ++j) {
            // The j-th particle fell due this far into the sub-step; it has aged for the rest of it.
            const double at = (j - emitCarry_) / rate;
            Spawn(cycle, std::max(0.0, h - at), g);
        }
        // The epsilon can make `due` slightly larger than `carry`; the clamp keeps that from
        // leaving a negative carry.
        emitCarry_ = std::max(0.0, carry - due);
        for (const Burst& b : emission.bursts)
            if (b.time >= time_ && b.time < time_ + h)
                for (int i = 0; i < b.count; ++i) Spawn(cycle, time_ + h - b.time, g);
    }
    time_ += h;
}

// All random numbers are drawn before the particle can be rejected, so hitting `maxParticles` does
// not shift the values that later particles get.
void ParticleSystem::Spawn(float cycle, double age, const Vec3& g) {
    const float life = startLifetime.Evaluate(cycle, random_.Value());
    const float speed = startSpeed.Evaluate(cycle, random_.Value());
    const float size = startSize.Evaluate(cycle, random_.Value());
    Vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    if (shape.enabled) {
        // All three are drawn for either shape, though the cone does not use `w`, so the shape
        // type does not alter the sequence.
        const float u = random_.Value(), v = random_.Value(), w = random_.Value();
        const float phi = 2.0f * std::numbers::pi_v<float> * v;
        if (shape.shapeType == ParticleSystemShapeType::Cone) {
            // Particles further out on the disc lean further out, as in a cone of light.
            const float radial = std::sqrt(u);
            const float tilt = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * radial;
            pos = Vec3(std::cos(phi), std::sin(phi), 0.0f) * (shape.radius * radial);
            dir = Vec3(std::cos(phi) * std::sin(tilt), std::sin(phi) * std::sin(tilt), std::cos(tilt));
        } else {
            // An even spread in `z` gives an even spread of directions over the sphere, and the
            // cube root below fills the ball evenly: `w` = 0.125 lies at half the radius.
            const float z = 2.0f * u - 1.0f;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = Vec3(ring * std::cos(phi), ring * std::sin(phi), z);
            pos = dir * (shape.radius * std::cbrt(w));
        }
    }
    // Also drops a particle whose whole life would have passed within the sub-step that created
    // it.
    if (life <= 0.0f || age >= life || static_cast<int>(particles_.size()) >= maxParticles) return;
    Vec3 velocity = dir * speed;
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        pos = transform().TransformPoint(pos);
        velocity = transform().TransformDirection(velocity);
    }
    const float a = static_cast<float>(age);
    // Moves the newcomer ahead by its age with the formula that `SubStep` uses; at speed 5 and age
    // 0.04 it starts 0.2 units out.
    particles_.push_back(
        Particle{pos + velocity * a + 0.5f * g * (a * a), velocity + g * a, size, startColor, a, life});
}

// World-space particles are returned as stored. Local ones are converted into a cached copy,
// redone only when the particles or the transform changed, so code that alters `particles_` must
// also raise `version_`. The reference shows later changes; it is not a snapshot.
const std::vector<Particle>& ParticleSystem::particles() const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return particles_;
    const Mat4 m = transform().localToWorldMatrix();
    if (worldVersion_ != version_ || m != worldMatrix_) {
        world_ = particles_;
        for (Particle& p : world_) {
            // A fourth component of 1 lets the matrix's translation act on positions; 0 keeps it
            // out of velocities.
            p.position = Vec3(m * Vec4(p.position, 1.0f));
            p.velocity = Vec3(m * Vec4(p.velocity, 0.0f));
        }
        worldMatrix_ = m;
        worldVersion_ = version_;
    }
    return world_;
}

void ParticleSystem::OnEnable() {
    // Discards live particles and affects this system only, not those on its children.
    if (playOnAwake) Restart();
}

}  // namespace engine
