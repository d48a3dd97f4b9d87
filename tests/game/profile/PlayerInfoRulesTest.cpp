/*
 * Drives one in-memory profile through its setters and checks the rules they keep: limits on
 * values, which writes raise an event and which mark the profile dirty. The fixture starts each
 * test from a new profile that has just been saved, so a dirty flag seen later comes from the
 * test's own calls. Tests that ask whether one particular call wrote something save once more
 * right before it. The tests on characters, themes and upgrades fill the static catalogues first,
 * because the profile takes prices, tiers and theme counts from there.
 */
#include <limits>

#include "game/run/GameStats.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

using CT = Characters::CharacterType;
using HelmType = Helmets::HelmType;

/// A clean, not dirty new profile.
class ProfileRulesTest : public ProfileTest {
protected:
    // InitNew leaves the profile dirty, and the save clears that. Without it a check that a call
    // left the profile clean would fail whatever the call did.
    ProfileRulesTest() {
        profile.InitNew();
        profile.Save();
    }
    // NoLoad keeps the constructor away from the save folder, so InitNew alone decides what the
    // profile holds.
    PlayerInfo profile{PlayerInfo::NoLoad{}};
};

TEST_F(ProfileRulesTest, BalancesNeverGoBelowZeroAndEveryWriteRaisesItsEvent) {
    int coinEvents = 0;
    int keyEvents = 0;
    engine::Connection c = profile.onCoinsChanged.Add([&] { ++coinEvents; });
    engine::Connection k = profile.onKeysChanged.Add([&] { ++keyEvents; });
    // A negative balance is stored as 0 and still counts as a write, so the event is raised
    // although the balance was 0 before.
    profile.SetAmountOfCoins(-5);
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(coinEvents, 1);
    // Clears the flag, so that the dirty check after the next write shows that writing an
    // unchanged balance marks the profile too.
    profile.Save();
    profile.SetAmountOfCoins(0);
    EXPECT_EQ(coinEvents, 2) << "the same balance still raises";
    EXPECT_TRUE(profile.dirty());
    // A new profile holds 5 keys, so one more makes 6.
    profile.AddSaveGemToUnlock();
    EXPECT_EQ(profile.amountOfKeys(), 6);
    EXPECT_EQ(keyEvents, 1);
}

TEST_F(ProfileRulesTest, BestScoresAndTheWeeklyCandidate) {
    // Both scores become the highest score, but the second is one above the limit and leaves the
    // weekly candidate at 500. The limit itself is still accepted: 10,000,000 becomes the
    // candidate, while the highest score keeps the larger 10,000,001.
    profile.SetHighestScore(500);
    profile.SetHighestScore(10'000'001);
    EXPECT_EQ(profile.highestScore(), 10'000'001);
    EXPECT_EQ(profile.weeklyHighestScoreTmp(), 500) << "scores above ten million are never submitted";
    profile.SetHighestScore(10'000'000);
    EXPECT_EQ(profile.weeklyHighestScoreTmp(), 10'000'000);
    EXPECT_EQ(profile.highestScore(), 10'000'001);

    profile.ResetWeeklyHighestScore(300);
    profile.Save();
    // Resetting to the value already held is no write, which the save in between makes visible.
    profile.ResetWeeklyHighestScore(300);
    EXPECT_FALSE(profile.dirty());
    profile.SetWeeklyHighestScore(200);
    EXPECT_EQ(profile.weeklyHighestScore(), 300) << "the write only raises";
    // Without an argument the candidate is offered as the weekly score and then set to 0. Here
    // 10,000,000 beats 300; the second call offers 0, which cannot lower the score.
    profile.SetWeeklyHighestScore();
    EXPECT_EQ(profile.weeklyHighestScore(), 10'000'000);
    EXPECT_EQ(profile.weeklyHighestScoreTmp(), 0);
    profile.SetWeeklyHighestScore();
    EXPECT_EQ(profile.weeklyHighestScore(), 10'000'000) << "a lower candidate only clears itself";
}

TEST_F(ProfileRulesTest, ScoreMultiplierFromTaskSetsRunFlagsAndDoubleScore) {
    struct Case {
        int taskSet;
        int raw;
    };
    // The multiplier is the task set plus one, held between 1 and 30: set 6 gives 7, set 40 gives
    // 30. The largest int is in the list because adding one to it before limiting it would
    // overflow.
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{6, 7}, Case{29, 30}, Case{40, 30}, Case{2147483647, 30}}) {
        profile.InitCurrentTaskSet(c.taskSet, 3, true);
        EXPECT_EQ(profile.rawMultiplier(), c.raw) << c.taskSet;
    }
    profile.InitCurrentTaskSet(6, 3, true);
    GameStats::Instance().SetCharacterDayEventActivated(true);
    GameStats::Instance().SetScoreBoosterActivated(true);
    int events = 0;
    // Attached after the task set and both flags are in place, so that only the double score is
    // counted. The repeated SetDoubleScore(true) adds no event.
    engine::Connection e = profile.onScoreMultiplierChanged.Add([&] { ++events; });
    profile.SetDoubleScore(true);
    profile.SetDoubleScore(true);
    EXPECT_EQ(events, 1);
    // Set 6 gives 7, the character day and the score booster add 5 each, and double score doubles
    // the sum: 17 becomes 34.
    EXPECT_EQ(profile.scoreMultiplier(), (7 + 5 + 5) * 2);
    profile.InitCurrentTaskSet(6, 3, true);
    EXPECT_EQ(events, 1) << "the current set again raises nothing";
}

TEST_F(ProfileRulesTest, TaskProgress) {
    EXPECT_EQ(profile.GetCurrentTaskProgress(0), 0) << "no progress list yet";
    profile.InitCurrentTaskSet(4, 3, true);
    profile.SetCurrentTaskProgress(1, 2);
    // The second argument is the target. Progress goes from 2 to 3 and the call returns true; at
    // the target the next call returns false and the value stays 3.
    EXPECT_TRUE(profile.IncrementCurrentTaskProgress(1, 3));
    EXPECT_FALSE(profile.IncrementCurrentTaskProgress(1, 3));
    EXPECT_EQ(profile.GetCurrentTaskProgress(1), 3);
    // Only the set's tasks take progress, so that no index can grow the profile beyond what saves.
    for (int task : {-1, 3, 5, 50'000'000, std::numeric_limits<int>::max()}) {
        profile.SetCurrentTaskProgress(task, 1);
        EXPECT_EQ(profile.GetCurrentTaskProgress(task), 0) << task;
    }
    EXPECT_EQ(profile.currentTaskProgress()->size(), 3u);
    // A task count of a billion still leaves a list of three, so a wrong count cannot allocate
    // gigabytes.
    profile.InitCurrentTaskSet(5, 1'000'000'000, true);
    EXPECT_EQ(profile.currentTaskProgress()->size(), 3u);
    // A short list from an older save still takes the progress of the set's tasks.
    PlayerInfo::KeyDictionary keys;
    // The stored list covers task 0 alone. Writing task 2 lengthens it to three and fills the gap
    // at task 1 with 0.
    PlayerInfo::SaveInt(keys, PlayerInfo::Key::CurrentMissionSet, 4);
    PlayerInfo::SaveString(keys, PlayerInfo::Key::CurrentMissionSetProgress, "2");
    ASSERT_TRUE(profile.LoadPayload(Payload(keys)));
    profile.SetCurrentTaskProgress(2, 1);
    EXPECT_EQ(profile.currentTaskProgress(), (std::vector<int>{2, 0, 1}));
    // Saved before the sum is read, so that the clean flag afterwards shows that reading it writes
    // nothing.
    profile.Save();
    EXPECT_EQ(profile.taskCompletedSum(), 5);
    EXPECT_FALSE(profile.dirty());
}

TEST_F(ProfileRulesTest, CharacterTokensAndThemes) {
    // A default model costs nothing, so slick is complete without tokens, while darcy needs 500.
    Characters::characterData[CT::slick] = Characters::Model{};
    Characters::Model darcy;
    darcy.unlockType = Characters::UnlockType::coins;
    darcy.Price = 500;
    Characters::characterData[CT::darcy] = darcy;
    // Three custom themes beside theme 0 make 0 to 3 the valid theme numbers for slick.
    CharacterThemes::characterCustomThemes[CT::slick] = std::vector<CharacterTheme>(3);

    EXPECT_TRUE(profile.IsCollectionComplete(CT::slick)) << "free";
    EXPECT_FALSE(profile.IsCollectionComplete(CT::darcy));
    profile.CollectSymbol(CT::darcy, 500);
    EXPECT_TRUE(profile.IsCollectionComplete(CT::darcy));
    // The token list follows the enumeration, not the two-character catalogue.
    int collected = 0;
    engine::Connection c = profile.OnSymbolCollected.Add([&](CT t) { collected += t == CT::catalina; });
    profile.CollectSymbol(CT::catalina, 2);
    EXPECT_EQ(profile.GetCollectedSymbols(CT::catalina), 2);
    EXPECT_EQ(collected, 1);
    // Taking 5 from 2 stops at 0.
    profile.DecreaseSymbol(CT::catalina, 5);
    EXPECT_EQ(profile.GetCollectedSymbols(CT::catalina), 0);

    // Theme 0 counts as unlocked without any entry, but it is not seen until it is marked.
    EXPECT_TRUE(profile.IsThemeUnlockedForCharacter(CT::tricky, 0));
    EXPECT_FALSE(profile.IsThemeSeenForCharacter(CT::tricky, 0));
    EXPECT_EQ(profile.HasThemeUnlockedForCharactersNum(), 0) << "however many characters are owned";
    int outfits = 0;
    engine::Connection o = profile.OnCharacterOutfitUnlocked.Add([&](CT) { ++outfits; });
    profile.UnlockTheme(CT::slick, 2);
    // Unlocking a theme twice neither raises the event again nor adds a second entry.
    profile.UnlockTheme(CT::slick, 2);
    EXPECT_EQ(outfits, 1);
    EXPECT_EQ(profile.characterThemesUnlocked().front().second, (std::vector<int>{2}));
    EXPECT_EQ(profile.HasThemeUnlockedForCharactersNum(), 1 + 2);
    profile.ThemeSeen(CT::slick, 1);
    // Seen themes, unlike unlocked ones, are appended each time, so the list holds 1 twice.
    profile.ThemeSeen(CT::slick, 1);
    EXPECT_EQ(profile.characterThemesSeen().front().second, (std::vector<int>{1, 1}));

    struct Case {
        int stored;
        int read;
    };
    // With three custom themes 3 is the last valid choice, and 4 reads back as 0. Storing 0 comes
    // last, because the check after the loop needs it to have removed the entry.
    for (const Case& c : {Case{3, 3}, Case{4, 0}, Case{0, 0}}) {
        profile.SetLastSelectedTheme(CT::slick, c.stored);
        EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CT::slick), c.read) << c.stored;
    }
    EXPECT_TRUE(profile.characterLastSelectedThemes().empty()) << "theme 0 is stored as no entry";
    profile.SetLastSelectedTheme(CT::darcy, 1);
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CT::darcy), 0) << "no catalogue themes";
}

TEST_F(ProfileRulesTest, PurchasableCharactersAndThemes) {
    Characters::Model coins;
    coins.unlockType = Characters::UnlockType::coins;
    coins.Price = 100;
    Characters::Model keys = coins;
    keys.unlockType = Characters::UnlockType::keys;
    keys.Price = 10;
    Characters::characterData = {
        {CT::slick, Characters::Model{}}, {CT::darcy, coins}, {CT::tricky, keys}, {CT::clown, Characters::Model{}}};
    CharacterTheme cheap;
    cheap.unlockType = Characters::UnlockType::coins;
    cheap.price = 50;
    CharacterTheme dear = cheap;
    dear.price = 5000;
    // List position 0 is theme 1. So theme 1 costs 50, theme 2 costs 5000 and theme 3 costs 50 but
    // is unlocked below.
    CharacterThemes::characterCustomThemes[CT::slick] = {cheap, dear, cheap};
    profile.SetAmountOfCoins(150);
    profile.UnlockTheme(CT::slick, 3);
    // One list per character, in the order of the enumeration. With 150 coins slick is offered
    // theme 1 only, as theme 2 is too dear and theme 3 is owned; darcy's own price of 100 is
    // offered as theme 0. Three lists face a catalogue of four characters, so clown has none.
    std::vector<std::vector<int>> offers(3);
    EXPECT_EQ(profile.CanCharactersPursed(offers), 2);
    EXPECT_EQ(offers[0], (std::vector<int>{1}));
    EXPECT_EQ(offers[1], (std::vector<int>{0}));
    EXPECT_TRUE(offers[2].empty()) << "5 keys do not cover 10";
}

TEST_F(ProfileRulesTest, HoverboardsAndUpgrades) {
    // Three durations make tiers 0 to 2, which is where the five raises further down must stop.
    Upgrades::upgrades[PropType::shield].durations = {10, 15, 20};
    tests::LogCapture log;
    int amountEvents = 0;
    engine::Connection a = profile.onPowerupAmountChanged.Add([&] { ++amountEvents; });
    // A refused call logs an error, raises no event and leaves the profile clean.
    profile.IncreaseUpgradeAmount(PropType::shield, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Trying to increase upgrade amount for a non-consumable"));
    EXPECT_EQ(amountEvents, 0);
    EXPECT_FALSE(profile.dirty());
    profile.UseUpgrade(PropType::sprint);
    EXPECT_FALSE(profile.dirty());
    // The amount has no floor at 0: a new profile has none of these, and using one leaves -1.
    profile.UseUpgrade(PropType::headstart2000);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), -1);
    EXPECT_EQ(amountEvents, 1);
    EXPECT_EQ(profile.GetCurrentTier(PropType::helmet), 0);

    for (int i = 0; i < 5; ++i) profile.IncreasePowerupTier(PropType::shield);
    EXPECT_EQ(profile.GetCurrentTier(PropType::shield), 2) << "stops at the catalogue's top tier";
    EXPECT_EQ(profile.GetPowerupDuration(PropType::shield), 20);
    EXPECT_EQ(profile.GetPowerupDuration(PropType::flypack), 0) << "no catalogue entry";
    profile.IncreasePowerupTier(PropType::helmet);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Trying to increase tier for a non-tiered upgrade"));

    profile.Save();
    // Locking a helmet that has no entry adds none. After an unlock, the same call keeps the entry
    // and sets it to false.
    profile.LockHelm(HelmType::miami);
    EXPECT_TRUE(profile.helmetUnlockStatus().empty());
    EXPECT_FALSE(profile.dirty());
    HelmType unlocked = HelmType::notset;
    engine::Connection h = profile.OnHelmUnlocked.Add([&](HelmType t) { unlocked = t; });
    profile.UnlockHelmet(HelmType::miami);
    profile.LockHelm(HelmType::miami);
    EXPECT_EQ(unlocked, HelmType::miami);
    EXPECT_EQ(profile.helmetUnlockStatus(), (Globals::Map<HelmType, bool>{{HelmType::miami, false}}));
}

TEST_F(ProfileRulesTest, PendingRewardQueue) {
    auto reward = [](std::int64_t uid, CelebrationRewardOrigin origin) {
        CelebrationReward r;
        r.Uid = uid;
        r.CelebrationRewardOrigin = origin;
        return r;
    };
    const CelebrationReward a = reward(1, CelebrationRewardOrigin::NewHighScore);
    const CelebrationReward b = reward(2, CelebrationRewardOrigin::Chest);
    const CelebrationReward c = reward(3, CelebrationRewardOrigin::SuperChest);
    // Each reward goes to the front, so adding 1, 2, 3 gives the order 3, 2, 1.
    for (const CelebrationReward& r : {a, b, c}) profile.AddPendingReward(r);
    auto uids = [this] {
        std::vector<std::int64_t> out;
        for (const CelebrationReward& r : profile.pendingRewards()) out.push_back(r.Uid);
        return out;
    };
    EXPECT_EQ(uids(), (std::vector<std::int64_t>{3, 2, 1}));
    // Uid 1 is already queued, so the queue stays as it is, but the last added reward is replaced:
    // its origin is now Chest.
    profile.AddPendingReward(reward(1, CelebrationRewardOrigin::Chest));
    EXPECT_EQ(uids(), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(profile.lastAddedReward()->CelebrationRewardOrigin, CelebrationRewardOrigin::Chest);

    profile.Save();
    // A high score reward is matched by its Uid, so 99 removes nothing although reward 1 has the
    // same origin. A Chest reward with an unknown Uid is matched by origin: 98 takes out reward 2.
    profile.RemovePendingReward(reward(99, CelebrationRewardOrigin::NewHighScore));
    EXPECT_EQ(uids().size(), 3u);
    EXPECT_FALSE(profile.dirty());
    profile.RemovePendingReward(reward(98, CelebrationRewardOrigin::Chest));
    EXPECT_EQ(uids(), (std::vector<std::int64_t>{3, 1}));
    // Removing the reward that was added last also clears the record of it.
    profile.AddPendingReward(b);
    profile.RemovePendingReward(b);
    EXPECT_FALSE(profile.lastAddedReward().has_value());
}

TEST_F(ProfileRulesTest, RunsScheduleTheRevivePromptAndTheGuidelinePrompts) {
    for (int run = 1; run <= 4; ++run) {
        profile.RunCompleted();
        EXPECT_EQ(profile.isSaveMePopupEnabled(), run >= 4) << run;
    }
    EXPECT_FALSE(profile.shouldShowTask1Popup());
    // One fifth run releases one prompt. The player menu prompt has to wait until the task prompt
    // is marked as shown and five more runs are done, at run 10.
    profile.RunCompleted();
    EXPECT_TRUE(profile.shouldShowTask1Popup()) << "the fifth run with multiplier 1";
    EXPECT_FALSE(profile.shouldShowPlayerMenuPopup()) << "left for a later fifth run";
    profile.SetHasShownTask1Popup(true);
    for (int run = 0; run < 5; ++run) profile.RunCompleted();
    EXPECT_TRUE(profile.shouldShowPlayerMenuPopup());
    EXPECT_EQ(profile.numberOfRuns(), 10);
}

TEST_F(ProfileRulesTest, WriteRulesOfFlagsAndCounters) {
    profile.Save();
    // The flag is already false in a new profile, so this is no change.
    profile.SetTutorialCompleted(false);
    EXPECT_FALSE(profile.dirty()) << "written when changed";
    profile.SetFirstRain(true);
    EXPECT_TRUE(profile.dirty()) << "written always";

    EXPECT_EQ(profile.IncrementUnreportedGames(), 1);
    const DateTime first = profile.unreportedGamesTimestamp();
    EXPECT_NE(first.Ticks(), 0);
    // The time belongs to the first unreported game; counting another one must not move it.
    EXPECT_EQ(profile.IncrementUnreportedGames(), 2);
    EXPECT_EQ(profile.unreportedGamesTimestamp(), first);
    // The comma in the order number must not keep the repeat from being recognised.
    EXPECT_TRUE(profile.AddTransactionToHistory("order,1", "pack"));
    EXPECT_FALSE(profile.AddTransactionToHistory("order,1", "pack"));
    EXPECT_EQ(profile.historyOfInapp().size(), 1u);
}

}  // namespace
}  // namespace game::testing
