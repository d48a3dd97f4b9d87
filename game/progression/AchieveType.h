/*
 * Defines the kinds of achievement and weekly task from one member list, which is expanded once
 * into the enum and once into its names. Numbers follow from the place in the list, so inserting a
 * member in the middle shifts the later ones, while the text form depends on the spelling alone.
 */
#pragma once
#include "game/progression/EnumNames.h"

namespace game {

// Members 0..41 are achievement kinds, 42..84 weekly-task kinds (three grades per kind, plus DailyDay).
// clang-format off
#define LR_ACHIEVE_TYPE_MEMBERS(X)                                                                           \
    X(Helmet) X(NoviceRunner) X(Sprinter) X(_5KRunner) X(Marathoner) X(PocketChange) X(LumpSum) X(Payday)     \
    X(MoneyBags) X(Magnet) X(Stingy) X(MiserRun) X(AllergictoGold) X(NoTripRunner) X(CheatDeath)             \
    X(DoubleResurrection) X(LuckStrike) X(_9Lives) X(_10KClub) X(_50KClub) X(_100KClub) X(MillionClub)        \
    X(HeadStart) X(SpeedyStart) X(GEMAmateur) X(GEMCollector) X(GEMexpert) X(knight) X(prince) X(king)        \
    X(Partner) X(party) X(team) X(goodplayer) X(master) X(prefessional) X(Audience) X(Fans) X(Powerful)       \
    X(DailyDayAch) X(HaveAJob) X(BountyHunters) X(CollectGems1) X(CollectGems2) X(CollectGems3)               \
    X(CollectCoins1) X(CollectCoins2) X(CollectCoins3) X(Scores1) X(Scores2) X(Scores3) X(UserHeadSprint1)    \
    X(UserHeadSprint2) X(UserHeadSprint3) X(OpenBox1) X(OpenBox2) X(OpenBox3) X(GetFreeReward1)               \
    X(GetFreeReward2) X(GetFreeReward3) X(PickUpPowerUps1) X(PickUpPowerUps2) X(PickUpPowerUps3)              \
    X(PickUpShield1) X(PickUpShield2) X(PickUpShield3) X(PickUpDoubleScore1) X(PickUpDoubleScore2)            \
    X(PickUpDoubleScore3) X(PickUpSprint1) X(PickUpSprint2) X(PickUpSprint3) X(PickUpMagent1)                 \
    X(PickUpMagent2) X(PickUpMagent3) X(UserSaveMe1) X(UserSaveMe2) X(UserSaveMe3) X(DailyDay)                \
    X(DieForFall1) X(DieForFall2) X(DieForFall3) X(DieForTrain1) X(DieForTrain2) X(DieForTrain3)
// clang-format on

/// What an achievement or weekly task counts; stored by member name.
enum class AchieveType : int { LR_ACHIEVE_TYPE_MEMBERS(LR_ENUM_MEMBER) };
// Achieves writes these names to its records and reads them back by exact spelling. After a
// rename, stored text with the old name no longer matches: the JSON reader logs it and leaves the
// type at its default, the comma reader throws.
LR_ENUM_NAMES(AchieveType, LR_ACHIEVE_TYPE_MEMBERS)

}  // namespace game
