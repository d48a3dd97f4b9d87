#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimationSystem::Step(Scene& scene, float deltaTime) {
    // Events run game code that may add or destroy players, so walk a copy and re-check membership
    // once anything was removed.
    snapshot_ = Animation::Registry();
    const std::uint64_t removals = Animation::RegistryRemovals();
    for (Animation* a : snapshot_) {
        if (Animation::RegistryRemovals() != removals) {
            const auto& live = Animation::Registry();
            if (std::find(live.begin(), live.end(), a) == live.end()) continue;
        }
        if (&a->gameObject().scene() != &scene || !a->isActiveAndEnabled()) continue;
        a->Advance(deltaTime, samplePoses);
    }
}

}  // namespace engine
