/*
 * Keeps the figures of a run and turns each change into progress for tasks, achievements and
 * weekly tasks. The reporting setters take the new total, not an increase: a nonzero value counts
 * as one event for its task, while zero is the reset value and reports no such event.
 * CalculateScore turns newly run meters into points, and AddScoreForPickup adds points on top;
 * both store through SetScore, which applies the mask. Reset must run before a run starts, because
 * it also arms the one-of-each record that later pickups are checked against.
 */
#include "game/run/GameStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/profile/Utils.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"

namespace game {

namespace {

/// Combined with the score by exclusive or; the sign bit is set so that a stored word is always negative.
constexpr int kScoreMask = static_cast<int>(0xA5C3'96E1u);

void ReportTask(TaskTarget target, int amount) { TasksManager::Instance().PlayerDidThis(target, amount, -1, false); }
void ClearTask(TaskTarget target) { TasksManager::Instance().RemoveProgressForThis(target); }
/// The three grades of a weekly task, from its first on.
void Weekly(AchieveType first, int amount) {
    // Relies on the three grades having consecutive enum values: the calls go to first, first + 1
    // and first + 2.
    for (int i = 0; i < 3; ++i)
        AchievesManager::Instance().DidWeeklyTasks(static_cast<AchieveType>(static_cast<int>(first) + i), amount);
}

}  // namespace

GameStats& GameStats::Instance() { return engine::Services::Get<GameStats>(); }

// Both words start as a masked zero. For the score that is the mask itself, since 0 ^ kScoreMask
// == kScoreMask.
GameStats::GameStats() : xoredNumberOfCoins_(Utils::EncryptDecryptXORValue(0)), score_(kScoreMask) {}

// ---- coins and gems ----

int GameStats::coins() const { return Utils::EncryptDecryptXORValue(xoredNumberOfCoins_); }

void GameStats::SetCoins(int value) {
    // Stored before anything is raised, so a listener that calls coins() already reads the new
    // total.
    xoredNumberOfCoins_ = Utils::EncryptDecryptXORValue(value);
    AchievesManager::Instance().DidAchivements({AchieveType::PocketChange, AchieveType::LumpSum, AchieveType::Payday,
                                                AchieveType::MoneyBags, AchieveType::Magnet},
                                               value);
    for (AchieveType t : {AchieveType::CollectCoins1, AchieveType::CollectCoins2, AchieveType::CollectCoins3})
        AchievesManager::Instance().DidWeeklyTasks(t, value);
    OnCoinsChanged.Raise();
    // A reset to zero still refreshes OnCoinsChanged listeners, but must not count as an earned
    // coin or wipe the no-coins progress.
    if (value == 0) return;
    OnCoinsIncreased.Raise();
    // The amount depends on the doubling alone, not on how far the total rose: going from 10 to 15
    // in one call still reports 1, or 2 with double coins.
    ReportTask(TaskTarget::EarnCoin, PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1);
    // Taking a coin breaks the streak, so the score gathered without coins starts over. Jumps,
    // rolls and power-ups do the same to their own streak tasks.
    ClearTask(TaskTarget::NoCoinsWithoutScore);
}

void GameStats::SetGems(int value) {
    gems_ = value;
    // Achievements and weekly tasks are given the run's total here, not the increase.
    AchievesManager::Instance().DidAchivements(
        {AchieveType::LuckStrike, AchieveType::GEMAmateur, AchieveType::GEMCollector, AchieveType::GEMexpert}, value);
    for (AchieveType t : {AchieveType::CollectGems1, AchieveType::CollectGems2, AchieveType::CollectGems3})
        AchievesManager::Instance().DidWeeklyTasks(t, value);
}

void GameStats::SetSaveMeSymbolPickup(int value) {
    saveMeSymbolPickup_ = value;
    if (value != 0) ReportTask(TaskTarget::PickupKeys, 1);
}

// ---- moves ----

void GameStats::SetJumps(int value) {
    jumps_ = value;
    OnJumpsChanged.Raise();
    // Zero only refreshes the listeners. Without this return a reset would count as a jump and
    // clear the no-jumps progress.
    if (value == 0) return;
    ReportTask(TaskTarget::Jump, 1);
    ClearTask(TaskTarget::NoJumpsWithoutScore);
}

void GameStats::SetRolls(int value) {
    rolls_ = value;
    OnRollsChanged.Raise();
    if (value == 0) return;
    ReportTask(TaskTarget::Roll, 1);
    ClearTask(TaskTarget::NoRollsWithoutScore);
}

void GameStats::SetRollsLeftTrack(int value) {
    rollsLeftTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollLeft, 1);
}

void GameStats::SetRollsCenterTrack(int value) {
    rollsCenterTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollCenter, 1);
}

void GameStats::SetRollsRightTrack(int value) {
    rollsRightTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollRight, 1);
}

// ---- crashes ----

void GameStats::SetGearHit(int value) {
    gearHit_ = value;
    if (value != 0) ReportTask(TaskTarget::CrashGears, 1);
}

void GameStats::SetMovingTrainHit(int value) {
    movingTrainHit_ = value;
    if (value == 0) return;
    // Hitting a moving train feeds the same task as SetGearHit, so calling both setters for one
    // crash would count it twice.
    ReportTask(TaskTarget::CrashGears, 1);
    Weekly(AchieveType::DieForTrain1, 1);
}

void GameStats::SetFall(int value) {
    fall_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::Fall, 1);
    Weekly(AchieveType::DieForFall1, 1);
}

// ---- pickups ----

void GameStats::SetPowerupPickups(int& field, int value, PropType type, TaskTarget task, AchieveType weekly1) {
    // The field is a reference to the caller's own counter, which lets four pickup setters share
    // this body.
    field = value;
    if (value == 0) {
        // Arms the kind for the one-of-each task. The entry must exist before a pickup can count,
        // which is why Reset goes through these setters with zero.
        taskEachPowerupPickupStatus_[type] = false;
        return;
    }
    ReportOneOfEachPowerupIfApplicable(type);
    ReportTask(task, 1);
    Weekly(weekly1, 1);
}

void GameStats::SetShieldPickups(int value) {
    SetPowerupPickups(shieldPickups_, value, PropType::shield, TaskTarget::Shield, AchieveType::PickUpShield1);
}

void GameStats::SetCoinMagnetsPickups(int value) {
    SetPowerupPickups(coinMagnetsPickups_, value, PropType::coinmagnet, TaskTarget::Magnets, AchieveType::PickUpMagent1);
}

void GameStats::SetDoubleMultiplierPickups(int value) {
    SetPowerupPickups(doubleMultiplierPickups_, value, PropType::doubleMultiplier, TaskTarget::DoubleMultiplier,
                      AchieveType::PickUpDoubleScore1);
}

void GameStats::SetSprintPickups(int value) {
    SetPowerupPickups(sprintPickups_, value, PropType::sprint, TaskTarget::Sprint, AchieveType::PickUpSprint1);
}

void GameStats::SetChestPickups(int value) {
    chestPickups_ = value;
    if (value != 0) ReportTask(TaskTarget::Chestes, 1);
}

void GameStats::SetLetterPickups(int value) {
    letterPickups_ = value;
    if (value != 0) ReportTask(TaskTarget::Letters, 1);
}

void GameStats::SetPickedUpPowerups(int value) {
    pickedUpPowerups_ = value;
    if (value == 0) return;
    // Besides the run's own counter, the profile's statistics grow by one for each nonzero call.
    PlayerInfo::Instance().stats().Add(Stat::PickupPowerup, 1);
    ReportTask(TaskTarget::Powerups, 1);
    ClearTask(TaskTarget::NoPowerUpsWithoutScore);
    Weekly(AchieveType::PickUpPowerUps1, 1);
}

void GameStats::SetCoinsCoinMagnet(int value) {
    coinsCoinMagnet_ = value;
    if (value != 0) ReportTask(TaskTarget::CoinsWithMagnet, 1);
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    coinsLeft_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsLeftLane, 1);
}

void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    coinsCenter_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsCenterLane, 1);
}

void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    coinsRight_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsRightLane, 1);
}

void GameStats::SetCoinsInAir(int value) {
    coinsInAir_ = value;
    if (value != 0) ReportTask(TaskTarget::EarnCoinWithoutTouchingGround, 1);
}

void GameStats::ReportOneOfEachPowerupIfApplicable(PropType type) {
    // While the task is inactive the entry stays false, so a kind picked up before the task
    // becomes active can still count afterwards.
    if (!TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) return;
    const auto it = taskEachPowerupPickupStatus_.find(type);
    // A kind that was never armed and a kind already counted are both ignored. Two shields and a
    // magnet therefore report 2, not 3.
    if (it == taskEachPowerupPickupStatus_.end() || it->second) return;
    it->second = true;
    ReportTask(TaskTarget::OneOfEachPowerup, 1);
}

// ---- score ----

int GameStats::score() const { return score_ < 0 ? score_ ^ kScoreMask : 0; }

// Clamping to zero or more keeps the sign bit clear, so the exclusive or with the mask sets it.
// score() depends on that, as it reads any word that isn't negative as 0.
void GameStats::SetScore(int value) { score_ = std::max(value, 0) ^ kScoreMask; }

void GameStats::CalculateScore() {
    // Written as a negated comparison so that a NaN distance also returns here. If meters falls
    // back, nothing is scored until it passes the old mark again.
    if (!(meters > metersLastUsedForScore_)) return;
    meterScore_ = meters - metersLastUsedForScore_;
    metersLastUsedForScore_ = meters;
    const int m = PlayerInfo::Instance().scoreMultiplier();
    int bonus = 0;
    if (amountLeftToConsume_ > 0) {
        // Pending units are paid out at most 4 per scoring call, which spreads a large adjustment
        // over several frames: 10 pending units go out as 4, 4 and 2.
        bonus = std::min(amountLeftToConsume_, 4);
        amountLeftToConsume_ -= bonus;
    }
    // With 3 new meters, a multiplier of 5 and 6 units pending, this gives 3 * 5 + 4 * 5 = 35 and
    // leaves 2 units for later.
    const int amount = static_cast<int>(meterScore_ * static_cast<float>(m)) + bonus * m;
    // Added in 64 bits because the sum of two large ints could overflow; the clamp then holds the
    // score at the int maximum.
    const long long total = static_cast<long long>(score()) + amount;
    SetScore(static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max())));
    const int now = score();
    AchievesManager::Instance().DidAchivements({AchieveType::NoviceRunner, AchieveType::Sprinter, AchieveType::_5KRunner,
                                                AchieveType::Marathoner, AchieveType::_10KClub, AchieveType::_50KClub,
                                                AchieveType::_100KClub, AchieveType::MillionClub},
                                               now);
    // These goals compare against the whole score, whereas the tasks below are fed only the amount
    // just gained.
    for (AchieveType t : {AchieveType::Scores1, AchieveType::Scores2, AchieveType::Scores3})
        AchievesManager::Instance().DidWeeklyTasks(t, now);
    for (TaskTarget t : {TaskTarget::Score, TaskTarget::NoCoinsWithoutScore, TaskTarget::NoRollsWithoutScore,
                         TaskTarget::NoJumpsWithoutScore})
        ReportTask(t, amount);
    // INTEGRATION: with the power-up timers, only while no power-up but the hoverboard is active.
    ReportTask(TaskTarget::NoPowerUpsWithoutScore, amount);
    if (scoreBoosterActivated_) ReportTask(TaskTarget::ScoreWithScorebooster, amount);
    OnScoreChanged.Raise();
}

// Decides which kinds earn points and whether they count as power-ups; the bool argument selects
// the private overload.
void GameStats::AddScoreForPickup(PropType type) {
    switch (type) {
        case PropType::doubleMultiplier:
        case PropType::coinmagnet:
        case PropType::shield:
        case PropType::sprint: AddScoreForPickup(true); break;
        case PropType::chest:
        case PropType::letters: AddScoreForPickup(false); break;
        default: break;
    }
}

void GameStats::AddScoreForPickup(bool wasPowerup) {
    // At a multiplier of 5 a pickup is worth 150 points. OnScoreChanged isn't raised here, so its
    // listeners hear of the points with the next distance score.
    const int amount = 30 * PlayerInfo::Instance().scoreMultiplier();
    SetScore(SaturatingAdd(score(), amount));
    for (TaskTarget t : {TaskTarget::Score, TaskTarget::NoCoinsWithoutScore, TaskTarget::NoRollsWithoutScore,
                         TaskTarget::NoJumpsWithoutScore})
        ReportTask(t, amount);
    // Points that come from a power-up must not advance the task for scoring without power-ups.
    if (!wasPowerup) ReportTask(TaskTarget::NoPowerUpsWithoutScore, amount);
}

// At a raw multiplier of 3 a coin is worth 6 points, so 10 coins convert to 60.
int GameStats::CoinToScoreConversion(int coins) { return SaturatingMul(coins, PlayerInfo::Instance().rawMultiplier() * 2); }

// A gem is worth five times as much as a coin: at a raw multiplier of 3, 10 gems convert to 300.
int GameStats::GemToScoreConversion(int gems) { return SaturatingMul(gems, PlayerInfo::Instance().rawMultiplier() * 10); }

// Takes from the same pool that CalculateScore drains and returns what was really taken: asking
// for 25 with 10 pending returns 10 and empties the pool. Zero or negative requests take nothing.
int GameStats::ConsumeAmountNeededToAdjustScoreBy(int amount) {
    if (amount <= 0 || amountLeftToConsume_ <= 0) return 0;
    const int taken = std::min(amount, amountLeftToConsume_);
    amountLeftToConsume_ -= taken;
    return taken;
}

void GameStats::ResetScore() {
    SetScore(0);
    meterScore_ = 0;
    // Has to go back with the score: with an old mark of 500, a new run would earn nothing for its
    // first 500 meters.
    metersLastUsedForScore_ = 0;
}

void GameStats::SetScoreBoosterActivated(bool on) {
    scoreBoosterActivated_ = on;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

void GameStats::SetCharacterDayEventActivated(bool on) {
    characterDayEventActivated_ = on;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

// Some counters are written directly and others through their setters; the setters are used where
// zero has a further effect, such as raising an event or arming a pickup kind.
void GameStats::Reset() {
    duration = 0;
    meterScore_ = 0;
    metersLastUsedForScore_ = 0;
    SetScore(0);
    // Drops unpaid bonus units, which would otherwise be added to the next run's score.
    amountLeftToConsume_ = 0;
    SetCoins(0);
    SetGems(0);
    SetCoinsCoinMagnet(0);
    SetScoreBoosterActivated(false);
    jumps_ = 0;
    metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = 0;
    metersFly = metersRunGround = metersRunUpside = 0;
    meters = 0;
    // The field was cleared directly, so the event is raised by hand to let listeners show zero.
    OnJumpsChanged.Raise();
    rolls_ = 0;
    OnRollsChanged.Raise();
    rollsCenterTrack_ = rollsLeftTrack_ = rollsRightTrack_ = 0;
    trackChanges = 0;
    gearHit_ = guardHitScreen_ = fall_ = 0;
    // Must stay a setter call, as a plain assignment would leave the shield marked as already
    // counted. The same holds for the magnet, double score and sprint below.
    SetShieldPickups(0);
    letterPickups_ = 0;
    SetCoinMagnetsPickups(0);
    chestPickups_ = 0;
    pickedUpPowerups_ = 0;
    SetDoubleMultiplierPickups(0);
    SetSprintPickups(0);
    coinsSummerized.clear();
}

}  // namespace game
