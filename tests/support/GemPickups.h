#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/Pickups.h"

namespace tests {

/// Picks up `count` gems as the runner does on the road (each through a laid gem pickup).
inline void PickUpGems(engine::Scene& scene, int count) {
    auto& gem = scene.CreateObject("Gem").AddComponent<game::GemPickup>();
    for (int i = 0; i < count; ++i) {
        gem.OnActivate();
        gem.NotifyPickup(nullptr);
    }
}

}  // namespace tests
