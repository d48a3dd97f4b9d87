#include "game/powerups/SpawnUpgrade.h"

#include "engine/scene/GameObject.h"

namespace game {

void SpawnUpgrade::PerformRandomizer(std::vector<engine::GameObject*>& /*objects*/) {
    for (engine::GameObject* candidate :
         {dailyLetter, doubleScoreMultiplier, sprintPickup, shield, magnetBooster, gem, mysteryBox})
        if (candidate) candidate->SetActive(false);
}

}  // namespace game
