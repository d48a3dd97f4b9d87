/*
 * Lists the player actions that tasks can count, with one macro list feeding both the enum and its
 * name table so that the two stay in step. Templates name a target by its text, so renaming a
 * member breaks the catalogue entries that use it. A member inserted in the middle shifts the
 * values after it.
 */
#pragma once
#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_TASK_TARGET_MEMBERS(X)                                                                             \
    X(none) X(EarnCoin) X(SpendCoin) X(Score) X(Jump) X(Roll) X(RollLeft) X(RollCenter) X(RollRight) X(Sprint) \
    X(Shield) X(Letters) X(Magnets) X(Chestes) X(Fall) X(DailyQuests) X(Symbols) X(CrashGears) X(Powerups)     \
    X(Headstart) X(CoinsWithMagnet) X(BuyMysterybox) X(TimeDeath) X(Helmet) X(NoCoinsWithoutScore)            \
    X(DoubleMultiplier) X(ReachTaskSet) X(HaveUpgrades) X(HaveHeadStartLarge) X(TaskSet) X(ActivePowerups)    \
    X(StayInOneLane) X(DailyQuestInRow) X(NoJumpsWithoutScore) X(NoRollsWithoutScore)                         \
    X(NoPowerUpsWithoutScore) X(OneOfEachPowerup) X(ScoreBooster) X(BeatOwnHighscore) X(PickupKeys)           \
    X(SpendKeys) X(ScoreWithScorebooster) X(EarnCoinWithoutTouchingGround) X(CollectCoinsLeftLane)            \
    X(CollectCoinsCenterLane) X(CollectCoinsRightLane) X(GetExactlyAmountOfCoins)
// clang-format on

/// What the player did, reported to the task manager (values 0..46); stored by member name.
enum class TaskTarget : int { LR_TASK_TARGET_MEMBERS(LR_ENUM_MEMBER) };
// Supplies the names used when templates are parsed and when errors are logged.
LR_ENUM_NAMES(TaskTarget, LR_TASK_TARGET_MEMBERS)

}  // namespace game
