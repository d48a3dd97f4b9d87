#include "engine/particles/ParticleUpdater.h"

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticleUpdater::Step(Scene& scene, float deltaTime) {
    // A system that is not playing steps to nothing, and most systems of a scene wait to be played. Stepping
    // runs no game code, so the list holds still during the walk.
    std::vector<ParticleSystem*>& stepping = ParticleSystem::Stepping();
    std::size_t kept = 0;
    for (ParticleSystem* p : stepping) {
        if (&p->gameObject().scene() == &scene && p->isActiveAndEnabled()) p->Step(deltaTime);
        if (p->playing_)
            stepping[kept++] = p;
        else
            p->stepping_ = false;
    }
    stepping.resize(kept);
}

}  // namespace engine
