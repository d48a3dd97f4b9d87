#include "game/presentation/PaticlesHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void PaticlesHelper::Awake() {
    particles.clear();
    rates.clear();
    gameObject().GetComponentsInChildren(particles, false);
    for (engine::ParticleSystem* p : particles) rates.push_back(p->emission.rateOverTime);
}

void PaticlesHelper::Play() {
    for (engine::ParticleSystem* p : particles) p->Play(false);
}

void PaticlesHelper::Stop() {
    for (engine::ParticleSystem* p : particles) p->Stop(false);
}

void PaticlesHelper::SetEmission(float factor) {
    for (std::size_t i = 0; i < particles.size() && i < rates.size(); ++i)
        particles[i]->emission.rateOverTime = rates[i].Scaled(factor);
}

}  // namespace game
