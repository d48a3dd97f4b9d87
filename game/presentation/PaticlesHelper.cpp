/*
 * Captures particle systems and their emission rates once in Awake, so later calls act on that
 * fixed group.
 */
#include "game/presentation/PaticlesHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void PaticlesHelper::Awake() {
    particles_.clear();
    gameObject().GetComponentsInChildren<engine::ParticleSystem>(particles_, false);
    rates_.clear();
    for (const engine::ParticleSystem* p : particles_) rates_.push_back(p->emission.rateOverTime);
}

void PaticlesHelper::Play() {
    for (engine::ParticleSystem* p : particles_) p->Play(false);
}

void PaticlesHelper::Stop() {
    for (engine::ParticleSystem* p : particles_) p->Stop(false);
}

void PaticlesHelper::SetEmission(float factor) {
    // Both vectors share one index. Scaling the captured rate means 0.5 followed by 1 restores the
    // full rate.
    for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i]->emission.rateOverTime = rates_[i].Scaled(factor);
}

}  // namespace game
