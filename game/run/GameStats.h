#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/powerups/PropType.h"
#include "game/progression/AchieveType.h"
#include "game/progression/TaskTarget.h"

namespace game {

/// The timer of one active power-up: its kind, the seconds left (negative once run out) and the game time
/// of its start.
struct ActiveProp {
    PropType type = PropType::_notset;
    float timeLeft = 0;
    float timeActivated = 0;
};

/// Statistics of the current run: score, coins and gems, distance, and counters of what the player did.
/// Every counter's setter reports the event to the task and achievement managers, so they advance while
/// the run goes on. One per application, reset at the start of each run.
///
/// The score is held combined with a mask whose sign bit is set (a stored word is always negative), the
/// coins through the session's in-memory mask; gems are held plainly.
class GameStats {
public:
    static GameStats& Instance();
    GameStats();

    // ---- run figures ----
    /// Length of the run, written when it ends in death.
    float duration = 0;
    /// Displayed distance in whole meters (written by the game's meter count).
    float meters = 0;
    /// Distance breakdown in world units (written by the running state).
    float metersRunLeftTrack = 0, metersRunCenterTrack = 0, metersRunRightTrack = 0;
    float metersFly = 0, metersRunGround = 0, metersRunUpside = 0;
    /// Lane changes (no report).
    int trackChanges = 0;
    /// Never filled: replaced by an empty list at every reset.
    std::vector<std::pair<int, int>> coinsSummerized;
    int _allCoinsInFlypack = 0;
    int _powerJumperPickups = 0;
    /// The power-up timers stand still (a death sets it; a revive and the stage rebuild clear it).
    bool pausePowerups = false;

    // ---- events ----
    engine::Event<void()> OnCoinsChanged;
    engine::Event<void()> OnCoinsIncreased;
    engine::Event<void()> OnScoreChanged;
    engine::Event<void()> OnJumpsChanged;
    engine::Event<void()> OnRollsChanged;
    /// Never raised.
    engine::Event<void()> OnChoinsChangedIngame;

    // ---- counters: each setter reports (see the counter table) ----
    int coins() const;
    void SetCoins(int value);
    int gems() const { return gems_; }
    void SetGems(int value);
    int saveMeSymbolPickup() const { return saveMeSymbolPickup_; }
    void SetSaveMeSymbolPickup(int value);
    int jumps() const { return jumps_; }
    void SetJumps(int value);
    int rolls() const { return rolls_; }
    void SetRolls(int value);
    int rollsLeftTrack() const { return rollsLeftTrack_; }
    void SetRollsLeftTrack(int value);
    int rollsCenterTrack() const { return rollsCenterTrack_; }
    void SetRollsCenterTrack(int value);
    int rollsRightTrack() const { return rollsRightTrack_; }
    void SetRollsRightTrack(int value);
    int gearHit() const { return gearHit_; }
    void SetGearHit(int value);
    int movingTrainHit() const { return movingTrainHit_; }
    void SetMovingTrainHit(int value);
    int fall() const { return fall_; }
    void SetFall(int value);
    int guardHitScreen() const { return guardHitScreen_; }
    void SetGuardHitScreen(int value) { guardHitScreen_ = value; }
    int shieldPickups() const { return shieldPickups_; }
    void SetShieldPickups(int value);
    int coinMagnetsPickups() const { return coinMagnetsPickups_; }
    void SetCoinMagnetsPickups(int value);
    int doubleMultiplierPickups() const { return doubleMultiplierPickups_; }
    void SetDoubleMultiplierPickups(int value);
    int sprintPickups() const { return sprintPickups_; }
    void SetSprintPickups(int value);
    int chestPickups() const { return chestPickups_; }
    void SetChestPickups(int value);
    int superChestPickups() const { return superChestPickups_; }
    void SetSuperChestPickups(int value) { superChestPickups_ = value; }
    int letterPickups() const { return letterPickups_; }
    void SetLetterPickups(int value);
    int pickedUpPowerups() const { return pickedUpPowerups_; }
    void SetPickedUpPowerups(int value);
    int coinsCoinMagnet() const { return coinsCoinMagnet_; }
    void SetCoinsCoinMagnet(int value);
    int coinsCollectedOnLeftTrack() const { return coinsLeft_; }
    void SetCoinsCollectedOnLeftTrack(int value);
    int coinsCollectedOnCenterTrack() const { return coinsCenter_; }
    void SetCoinsCollectedOnCenterTrack(int value);
    int coinsCollectedOnRightTrack() const { return coinsRight_; }
    void SetCoinsCollectedOnRightTrack(int value);
    int coinsInAir() const { return coinsInAir_; }
    void SetCoinsInAir(int value);
    int coinsNotTouchingGround() const { return coinsNotTouchingGround_; }
    void SetCoinsNotTouchingGround(int value) { coinsNotTouchingGround_ = value; }

    // ---- score ----
    /// The unmasked score; 0 for a stored word that is not negative.
    int score() const;
    /// Stores max(value, 0), masked.
    void SetScore(int value);
    /// The distance score, once per frame: the new whole meters times the profile's score multiplier
    /// (plus the pending bonus units); reports the score achievements and tasks and raises
    /// `OnScoreChanged`. Nothing when the meters did not grow.
    void CalculateScore();
    /// 30 × the score multiplier for a shield, magnet, double score or sprint (as a power-up) and for a
    /// mystery box or letter (not as a power-up); nothing for other kinds.
    void AddScoreForPickup(PropType type);
    static int CoinToScoreConversion(int coins);
    static int GemToScoreConversion(int gems);
    void IncreaseAmountNeededToAdjustScoreBy(int amount) { amountLeftToConsume_ += amount; }
    int ConsumeAmountNeededToAdjustScoreBy(int amount);
    void ResetAmountNeededToAdjustScoreBy() { amountLeftToConsume_ = 0; }
    void ResetScore();
    void RemoveSwapCharacter() {}

    /// Each flag's setter tells the profile that the score multiplier changed (+5 for each flag on).
    bool scoreBoosterActivated() const { return scoreBoosterActivated_; }
    void SetScoreBoosterActivated(bool on);
    bool characterDayEventActivated() const { return characterDayEventActivated_; }
    void SetCharacterDayEventActivated(bool on);

    /// The one-of-each bookkeeping: armed kinds (false) turn true when first picked up.
    const std::map<PropType, bool>& TaskEachPowerupPickupStatus() const { return taskEachPowerupPickupStatus_; }

    /// Back to a fresh run (the power-up timers are cleared separately).
    void Reset();

    // ---- power-up timers ----
    /// Registers the timer of a power-up that starts: the profile's duration for the kind (the HUD's
    /// skill time - 1 while its double skill runs; 0 for a head start), replacing a timer of the same
    /// kind. The record is the caller's to keep: it stays valid after it leaves the list.
    std::shared_ptr<ActiveProp> RegisterPowerup(PropType type);
    /// Runs the timers down by deltaTime (nothing while `pausePowerups`); the jetpack's and the sprint's
    /// stay while their state lasts, the hoverboard's through its cool-down, the shield's and the
    /// hoverboard's stand still during the jetpack, the sprint or no state.
    void UpdatePowerupTimes(float deltaTime);
    /// Ends every active power-up timer.
    void ClearPowerups();
    /// Runs out every hoverboard timer (a crash breaks the board).
    void RemoveHoverHelmPowerup();
    /// Runs out every shield timer.
    void RemoveShieldPowerup();
    /// The active power-ups, oldest first.
    const std::vector<std::shared_ptr<ActiveProp>>& GetActivePowerups() const { return activePowerups_; }

private:
    void AddScoreForPickup(bool wasPowerup);
    void ReportOneOfEachPowerupIfApplicable(PropType type);
    /// The setter of a pickup counter of the one-of-each kinds: the task and the three weekly grades
    /// from `weekly1` on.
    void SetPowerupPickups(int& field, int value, PropType type, TaskTarget task, AchieveType weekly1);

    int xoredNumberOfCoins_ = 0;
    int gems_ = 0;
    int saveMeSymbolPickup_ = 0;
    int jumps_ = 0, rolls_ = 0, rollsLeftTrack_ = 0, rollsCenterTrack_ = 0, rollsRightTrack_ = 0;
    int gearHit_ = 0, movingTrainHit_ = 0, fall_ = 0, guardHitScreen_ = 0;
    int shieldPickups_ = 0, coinMagnetsPickups_ = 0, doubleMultiplierPickups_ = 0, sprintPickups_ = 0;
    int chestPickups_ = 0, superChestPickups_ = 0, letterPickups_ = 0, pickedUpPowerups_ = 0;
    int coinsCoinMagnet_ = 0, coinsLeft_ = 0, coinsCenter_ = 0, coinsRight_ = 0, coinsInAir_ = 0;
    int coinsNotTouchingGround_ = 0;
    int score_;
    float meterScore_ = 0;
    float metersLastUsedForScore_ = 0;
    int amountLeftToConsume_ = 0;
    bool scoreBoosterActivated_ = false;
    bool characterDayEventActivated_ = false;
    std::map<PropType, bool> taskEachPowerupPickupStatus_;
    std::vector<std::shared_ptr<ActiveProp>> activePowerups_;
    void ReportActivePowerups();
};

}  // namespace game
