/*
 * Checks the text form of a reward both ways, written by ToString and read by PopulateFromString.
 * Ten values stand in a fixed order, each closed by a comma. Text with too few pieces still
 * returns true, while a bad piece returns false and fires onPopulateFailed.
 */
#include <gtest/gtest.h>

#include "game/progression/CelebrationReward.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

TEST(CelebrationRewardTest, EntryTextRoundTrips) {
    CelebrationReward r;
    r.CelebrationRewardOrigin = CelebrationRewardOrigin::Chest;
    r.rewardType = CelebrationRewardType::coins;
    r.amount = 250;
    r.Uid = 42;
    EXPECT_EQ(r.ToString(), "Chest,coins,250,slick,0,notset,None,doubleMultiplier,42,0,");

    CelebrationReward full;
    full.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    full.rewardType = CelebrationRewardType::character;
    full.amount = -3;
    full.characterType = Characters::CharacterType::catalina;
    full.characterThemeIndex = 2;
    full.helmType = Helmets::HelmType::gliderhelm;
    full.helmPower = Helmet::HelmAbility::Glider;
    full.powerupType = PropType::ChargeEnergy;
    // Beyond 32 bits and beyond what a double holds exactly, so the Uid must stay a 64-bit integer
    // throughout.
    full.Uid = 637000000000000123LL;
    full.score = 99;
    CelebrationReward back;
    EXPECT_TRUE(back.PopulateFromString(full.ToString()));
    EXPECT_EQ(back.ToString(), full.ToString());
}

TEST(CelebrationRewardTest, ShortTextKeepsTheReadDefaults) {
    CelebrationReward r;
    r.amount = 7;
    // True does not mean the text was used: amount drops from 7 to 0, and helmType becomes normal
    // where a fresh reward has notset.
    EXPECT_TRUE(r.PopulateFromString("Chest,coins,250,slick,0,notset,None,doubleMultiplier,42,0"));
    EXPECT_EQ(r.ToString(), "Notset,_notset,0,slick,0,normal,None,_notset,0,0,")
        << "ten pieces without the closing comma are too few";
}

TEST(CelebrationRewardTest, BadPieceStopsReadingAndReportsTheFailure) {
    int failures = 0;
    engine::Connection c = CelebrationReward::onPopulateFailed.Add([&] { ++failures; });
    tests::LogCapture log;
    CelebrationReward r;
    // Names match by case, so the sixth piece fails after origin, type, amount, character and
    // theme index were read.
    EXPECT_FALSE(r.PopulateFromString("SuperChest,keys,3,slick,0,Normal,None,_notset,5,0,"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(r.CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest) << "fields before the bad one stay";
    EXPECT_EQ(r.amount, 3);
    EXPECT_EQ(r.Uid, 0) << "fields after it keep their defaults";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Normal"));

    EXPECT_FALSE(r.PopulateFromString("Chest,coins,2x,slick,0,normal,None,_notset,5,0,"));
    EXPECT_EQ(failures, 2);
}

}  // namespace
