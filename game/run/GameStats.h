#pragma once
#include "engine/core/Event.h"

namespace game {

/// Statistics of the current run: distance, pickups and the power-up timers. One per application,
/// reset at the start of each run.
class GameStats {
public:
    static GameStats& Instance();

    float duration = 0;
    float meters = 0;
    float metersRunLeftTrack = 0, metersRunCenterTrack = 0, metersRunRightTrack = 0;
    float metersFly = 0, metersRunGround = 0, metersRunUpside = 0;
    int trackChanges = 0;
    int coins = 0;
    int gems = 0;
    int score = 0;
    int sprintPickups = 0;
    int chestPickups = 0;
    int coinMagnetsPickups = 0;
    int doubleMultiplierPickups = 0;
    bool characterDayEventActivated = false;
    /// The pre-run score booster is on for this run (adds 5 to the score multiplier).
    bool scoreBoosterActivated = false;
    bool pausePowerups = false;

    engine::Event<void()> OnCoinsChanged;
    engine::Event<void()> OnScoreChanged;

    /// Back to a fresh run.
    void Reset();
    /// Ends every active power-up timer.
    void ClearPowerups();
    /// Ticks the active power-up timers by the frame's step (not while paused).
    void UpdatePowerupTimes(float deltaTime);
    void RemoveHoverHelmPowerup() {}
    void RemoveShieldPowerup() {}
    int resets() const { return resets_; }

private:
    int resets_ = 0;
};

}  // namespace game
