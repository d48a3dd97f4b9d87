#include "engine/particles/ParticleUpdater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticleUpdater::Step(Scene& scene, float deltaTime) {
    for (ParticleSystem* p : ParticleSystem::Registry())
        if (&p->gameObject().scene() == &scene && p->isActiveAndEnabled()) p->Step(deltaTime);
}

}  // namespace engine
