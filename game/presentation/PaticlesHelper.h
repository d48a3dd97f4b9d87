#pragma once
#include <vector>

#include "engine/particles/MinMaxCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A group of particle systems played, stopped and scaled as one: the systems found under its object
/// when it is created (its own included, inactive ones left out), with their emission rates as they were
/// then.
class PaticlesHelper final : public engine::Component {
public:
    void Awake() override;

    void Play();
    void Stop();
    /// Every system's emission rate = its rate seen at creation × factor (calls do not compound).
    void SetEmission(float factor);

    const std::vector<engine::ParticleSystem*>& particles() const { return particles_; }

private:
    std::vector<engine::ParticleSystem*> particles_;
    std::vector<engine::MinMaxCurve> rates_;
};

}  // namespace game
