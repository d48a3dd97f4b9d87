#pragma once
#include <vector>

#include "game/track/Randomizer.h"

namespace engine {
class GameObject;
}

namespace game {

/// A power-up spawn point on a track piece: one candidate object per kind of pickup, of which at most one
/// stays when the piece is laid. The track's randomizer pass performs spawn points after the rest of the
/// piece is on.
class SpawnUpgrade final : public Randomizer {
public:
    engine::GameObject* dailyLetter = nullptr;
    engine::GameObject* doubleScoreMultiplier = nullptr;
    engine::GameObject* sprintPickup = nullptr;
    engine::GameObject* shield = nullptr;
    engine::GameObject* magnetBooster = nullptr;
    engine::GameObject* mysteryBox = nullptr;
    engine::GameObject* gem = nullptr;
    /// False for spawn points inside tunnels.
    bool outTunnel = true;

    /// The draw for this spawn point, made by the run's power-up spawning.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};

}  // namespace game
