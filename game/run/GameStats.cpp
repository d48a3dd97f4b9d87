#include "game/run/GameStats.h"

#include "engine/core/Services.h"

namespace game {

GameStats& GameStats::Instance() { return engine::Services::Get<GameStats>(); }

void GameStats::Reset() {
    duration = 0;
    meters = 0;
    metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = 0;
    metersFly = metersRunGround = metersRunUpside = 0;
    trackChanges = 0;
    coins = gems = score = 0;
    sprintPickups = chestPickups = coinMagnetsPickups = doubleMultiplierPickups = 0;
    ++resets_;
}

void GameStats::ClearPowerups() {}

void GameStats::UpdatePowerupTimes(float) {}

}  // namespace game
