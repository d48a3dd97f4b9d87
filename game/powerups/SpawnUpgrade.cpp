/*
 * Passes each spawn point's draw on to the one shared SpawnUpgradeManager.
 */
#include "game/powerups/SpawnUpgrade.h"

#include "game/powerups/SpawnUpgradeManager.h"

namespace game {

void SpawnUpgrade::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    SpawnUpgradeManager::Instance().PerformSelection(*this, objects);
}

}  // namespace game
