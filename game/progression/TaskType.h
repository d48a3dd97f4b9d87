/*
 * Lists the kinds of task, with one macro list feeding both the enum and its name table. A task in
 * a set names its type, and that type finds the template that holds the target and the completion
 * rule. Several types can share one target, for example a lifetime and a single-run form, so the
 * two enums have different values and must not be cast into each other.
 */
#pragma once
#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_TASK_TYPE_MEMBERS(X)                                                                               \
    X(none) X(EarnCoin) X(EarnCoinSingleRun) X(SpendCoin) X(Score) X(Jump) X(JumpSingleRun) X(Roll)           \
    X(RollSingleRun) X(RollLeft) X(RollCenter) X(RollRight) X(Sprint) X(SprintSingleRun) X(Shield)            \
    X(ShieldSingleRun) X(Letters) X(Magnets) X(MagnetsSingleRun) X(Chestes) X(DailyQuests) X(Symbols)         \
    X(CrashGears) X(Fall) X(Powerups) X(Headstart) X(CoinsWithMagnet) X(BuyMysterybox) X(TimeDeath)           \
    X(ScoreSingleRun) X(Helmet) X(NoCoinsWithoutScore) X(DoubleMultiplierSingleRun) X(ReachTaskSet)           \
    X(HaveUpgrades) X(HaveHeadStartLarge) X(ActivePowerups) X(StayInOneLane) X(DailyQuestInRow)               \
    X(NoJumpsWithoutScore) X(NoRollsWithoutScore) X(NoPowerUpsWithoutScore) X(OneOfEachPowerup)               \
    X(ScoreBooster) X(BeatOwnHighscore) X(GetExactlyAmountOfCoins) X(ScoreWithScorebooster)                   \
    X(EarnCoinWithoutTouchingGround) X(PickupKeysSingleRun) X(PickupKeys) X(SpendKeys)                        \
    X(CollectCoinsLeftLane) X(CollectCoinsCenterLane) X(CollectCoinsRightLane)
// clang-format on

/// A kind of task: the key of its template (values 0..53); stored by member name.
enum class TaskType : int { LR_TASK_TYPE_MEMBERS(LR_ENUM_MEMBER) };
// Supplies the names that task records and template keys are matched against.
LR_ENUM_NAMES(TaskType, LR_TASK_TYPE_MEMBERS)

}  // namespace game
