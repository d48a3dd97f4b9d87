#pragma once
#include <vector>

#include "engine/particles/MinMaxCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A group of particle systems played, stopped and scaled as one: the systems on the object and below
/// it (inactive ones excluded) as they stand when the component is created, with their emission rates.
class PaticlesHelper final : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> particles;
    std::vector<engine::MinMaxCurve> rates;

    void Awake() override;
    void Play();
    void Stop();
    /// Every system's emission rate = its remembered rate × factor (calls never compound).
    void SetEmission(float factor);
};

}  // namespace game
