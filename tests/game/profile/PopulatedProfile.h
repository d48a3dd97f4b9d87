/*
 * Fills a PlayerInfo through its own operations and converts between payload text and keyed
 * values, so that tests can save and load a profile with distinctive contents. PayloadOf and
 * KeysOf are counterparts and must agree on the payload's layout and on the enum name tables.
 * PopulateEveryKey chains the helpers: it builds a payload from a populated profile, edits the
 * keyed values and loads the result back into the same object.
 */
#pragma once
#include <string>
#include <vector>

#include "game/profile/BinaryReader.h"
#include "game/profile/BinaryWriter.h"
#include "game/profile/PlayerInfo.h"

namespace game::testing {

/// Gives every saved value of the profile a value other than its default (lists and maps with several
/// entries, free texts holding "," and ";"), so that a save writes every key the format has.
inline void PopulateProfile(PlayerInfo& p) {
    using CharacterType = Characters::CharacterType;
    using HelmType = Helmets::HelmType;
    // Runs first, so that nothing it sets up can replace the values given below.
    p.InitNew();
    p.SetAmountOfCoins(123456);
    p.SetAmountOfKeys(78);
    p.SetHighestScore(10'500'000);
    p.SetWeeklyHighestScore(43210);
    p.InitDailyWord("RUNNER", 3600);
    // Two of the six letters are picked up, which leaves the word unfinished.
    p.PickedupLetter(U'R');
    p.PickedupLetter(U'N');
    p.SetDailyWordLastPayoutDayOfYear(100);
    p.SetCurrentCharacter(CharacterType::tricky);
    // The set is initialised before progress is stored for its indexes 0 to 2. The three numbers
    // differ, so swapped slots would show.
    p.InitCurrentTaskSet(7, 3, true);
    p.SetCurrentTaskProgress(0, 4);
    p.SetCurrentTaskProgress(1, 1);
    p.SetCurrentTaskProgress(2, 9);
    p.SetTaskCompletedSum(8);
    p.SetAmountOfChestesOpened(4);
    p.SetAmountOfSuperChestesOpened(2);
    p.SetAmountOfMiniChestesOpened(3);
    p.SetHasReceivedFirstMBKey(true);
    p.SetHasReceivedFirstSMBKey(true);
    p.SetTutorialCompleted(true);
    p.SetHasDoubleCoins(true);
    p.SetHasShownKeysPopup(true);
    p.SetIsSaveMePopupEnabled(true);
    p.SetHasShownTask1Popup(true);
    p.SetShouldShowTask1Popup(true);
    p.SetHasShownTask2Popup(true);
    p.SetShouldShowTask2Popup(true);
    p.SetHasShownPlayerMenuPopup(true);
    p.SetShouldShowPlayerMenuPopup(true);
    p.SetHasShownHelmetPopup(true);
    p.SetShouldShowHelmetPopup(true);
    p.SetHasShownHelmetCustmoizationPopup(true);
    p.SetHasShownTurboHeadstartIntroductionPopup(true);
    // Here, and for the notification and first-rain flags below, false is the value that differs
    // from the default.
    p.SetShouldShowDuelsBreadcrumb(false);
    p.SetNeverAskForRating(true);
    p.SetRemoteNotificationsEnabled(false);
    p.SetFirstRain(false);
    for (int i = 0; i < 3; ++i) p.RunCompleted();
    // Set after the loop, so the three completed runs cannot raise the 12.
    p.SetNumberOfRuns(12);
    // The amounts run 10, 11, 12 and so on, one per character. The cast relies on the character
    // values counting up from 0.
    for (int i = 0; i < static_cast<int>(PlayerInfo::kCharacterCount); ++i)
        p.CollectSymbol(static_cast<CharacterType>(i), 10 + i);
    // Entry i gets 3 * i (0, 3, 6, ...), so the first entry stays at 0.
    for (std::size_t i = 0; i < p.achievementProgress().size(); ++i)
        p.achievementProgress()[i] = static_cast<int>(i * 3);
    p.UnlockTheme(CharacterType::slick, 1);
    p.UnlockTheme(CharacterType::slick, 2);
    p.UnlockTheme(CharacterType::darcy, 1);
    p.ThemeSeen(CharacterType::slick, 1);
    p.ThemeSeen(CharacterType::clown, 2);
    p.SetLastSelectedTheme(CharacterType::slick, 2);
    p.SetLastSelectedTheme(CharacterType::darcy, 1);
    p.UnlockHelmet(HelmType::bouncer);
    p.UnlockHelmet(HelmType::miami);
    // Takes back the unlock above: of these two helmets bouncer stays unlocked, while miami still
    // serves below as the previous helmet.
    p.LockHelm(HelmType::miami);
    p.MarkHelmetAsSeen(HelmType::bouncer);
    p.MarkHelmetAsSeen(HelmType::normal);
    p.SetCurrentHelmet(HelmType::bouncer);
    p.SetPreviousHelmet(HelmType::miami);
    // The type of the first argument picks the overload: a HelmType here, a CharacterType in the
    // calls further up.
    p.UnlockTheme(HelmType::normal, HelmetThemes::ThemeIdentifier::herohelmTheme01);
    p.UnlockTheme(HelmType::bouncer, HelmetThemes::ThemeIdentifier::starhelmTheme01);
    p.BreadCrumbShownOnFrontPage();
    p.BreadCrumbShownOnFrontPage();
    p.IncrementUnreportedGames();
    p.AddTransactionToHistory("order-1", "coinpack1");
    p.AddTransactionToHistory("order-2", "keypack2");
    p.SetLastVersionRated("1.2.3");
    p.SetLastPlayDate("2026-01-02");
    // Too large for 32 bits, so narrowing anywhere on the way to the file and back would change
    // it.
    p.SetLastEventID(9'000'000'000LL);
    p.SetLastEventItemID("event-item");
    p.SetDailyInterstitialsTimeLeft(DateTime(2026, 12, 27, 14, 5, 9));
    p.SetHourlyInterstitialsTimeLeft(DateTime(2026, 12, 26, 15, 5, 9));
    p.SetNumberOfInterstitialsPerDay(4);
    p.SetNumberOfInterstitialsPerHour(2);
    p.SetLastCharacterSentToServer(3, 1);
    p.SetFirstInstallDate(DateTime(2025, 3, 4, 5, 6, 7));
    p.SetLastShowWatchVideoPopupDate(DateTime(2026, 1, 2, 3, 4, 5));
    p.stats().Set(Stat::PickupPowerup, 12);
    p.stats().Set(Stat::KeysCollected, 3);
    // A negative count shows whether the sign survives.
    p.stats().Set(Stat::Diamond, -2);
    p.IncreaseUpgradeAmount(PropType::headstart2000, 2);
    p.IncreaseUpgradeAmount(PropType::scorebooster, 5);
    p.IncreaseUpgradeAmount(PropType::chest, 1);
    p.IncreasePowerupTier(PropType::shield);
    p.IncreasePowerupTier(PropType::coinmagnet);
    p.IncreasePowerupTier(PropType::coinmagnet);

    // The rewards differ in origin, type and amount: chest, powerup, 100; high score, coins, 200;
    // high score, powerup, 300.
    for (int i = 0; i < 3; ++i) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin =
            i == 0 ? CelebrationRewardOrigin::Chest : CelebrationRewardOrigin::NewHighScore;
        reward.rewardType = i == 1 ? CelebrationRewardType::coins : CelebrationRewardType::powerup;
        reward.amount = 100 * (i + 1);
        reward.characterType = CharacterType::darcy;
        reward.characterThemeIndex = i;
        reward.helmType = HelmType::bouncer;
        reward.helmPower = Helmet::HelmAbility::Jumper;
        reward.powerupType = PropType::scorebooster;
        // At this size neighbouring doubles lie 128 apart, so ids that differ by 1 would merge if
        // they ever passed through a double.
        reward.Uid = 637'000'000'000'000'000LL + i;
        reward.score = 5000 + i;
        p.AddPendingReward(reward);
    }
    std::vector<Achieves> weekly(3);
    // Task 1 has progress 7, a gold reward and is complete; tasks 0 and 2 have progress 0 and 14,
    // a diamond reward and are not.
    for (std::size_t i = 0; i < weekly.size(); ++i) {
        weekly[i].type = static_cast<AchieveType>(i + 1);
        weekly[i].aim = 12'000'000;
        weekly[i].currentGoal = static_cast<float>(i * 7);
        weekly[i].achieveDes = "Run, jump; roll " + std::to_string(i);
        weekly[i].degree = static_cast<int>(i % 3);
        weekly[i].rewardType = i % 2 ? "gold" : "diamond";
        weekly[i].rewardNum = 50;
        weekly[i].complete = static_cast<int>(i % 2);
    }
    p.SetCurrentWeeklyTaks(weekly);
    // Between them the entries cover all four combinations of the two flags.
    p.SetDoubleSkills({DoubleSkill(DoubleSkillType::Sprint, false, "Dash, then; go", true, "5 tasks"),
                       DoubleSkill(DoubleSkillType::Shield, true, "Safe", true, ""),
                       DoubleSkill(DoubleSkillType::GetGold, true, "Gold", false, "10 tasks, at least"),
                       DoubleSkill(DoubleSkillType::AddScore, false, "Score", false, "16"),
                       DoubleSkill(DoubleSkillType::AddGems, false, "Gems", false, "21")});
    p.topRunData().playerName = "Runner";
    p.topRunData().country = "DE";
    p.topRunData().weekstring = "202652";
    p.topRunData().hasGoldMedal = 2;
    p.SetPendingTopRun(TopRunListAdapter({TopRun{"Ann", 1, 5000, "FR"}, TopRun{"Bo, the; second", 2, 4000, "SE"}}));
}

/// A payload holding exactly these keyed values and upgrade tables.
inline std::string PayloadOf(const PlayerInfo::KeyDictionary& keys, const PlayerInfo::PropTable& amounts = {},
                             const PlayerInfo::PropTable& tiers = {}) {
    BinaryWriter writer;
    // KeysOf steps over exactly this one Int32, so anything else written ahead of the keys needs a
    // matching read there.
    writer.WriteInt32(PlayerInfo::kPayloadVersion);
    FileUtil::WriteEnumStringDictionary(writer, keys, FileUtil::EnumNames(EnumNameTable<PlayerInfo::Key>::names));
    // With the default arguments both upgrade tables are still written, as empty ones.
    FileUtil::WriteEnumIntDictionary(writer, amounts, FileUtil::EnumNames(EnumNameTable<PropType>::names));
    FileUtil::WriteEnumIntDictionary(writer, tiers, FileUtil::EnumNames(EnumNameTable<PropType>::names));
    return writer.Take();
}

/// The keyed values of a payload, in their stored order.
inline PlayerInfo::KeyDictionary KeysOf(const std::string& payload) {
    BinaryReader reader(payload);
    // Read just to move past the version; the value is not compared with anything here.
    reader.ReadInt32();
    return FileUtil::ReadEnumStringDictionary<PlayerInfo::Key>(
        reader, FileUtil::EnumNames(EnumNameTable<PlayerInfo::Key>::names));
}

/// `PopulateProfile`, plus what no operation sets on a half-collected word (paid out, a streak) and the
/// characters-seen map, which no operation changes, read in from a payload.
inline void PopulateEveryKey(PlayerInfo& p) {
    PopulateProfile(p);
    PlayerInfo::KeyDictionary keys = KeysOf(p.BuildPayload());
    // Names and flags alternate in one comma-separated text. One True and one False show that both
    // states are kept.
    PlayerInfo::SaveString(keys, PlayerInfo::Key::HasCharacterBeenSeen, "slick,True,clown,False");
    PlayerInfo::SaveBool(keys, PlayerInfo::Key::DailyWordPayedOut, true);
    PlayerInfo::SaveInt(keys, PlayerInfo::Key::DailyWordInRow, 3);
    // KeysOf stops after the keyed values, so the two upgrade tables come from the profile itself.
    // Left out, they would reach LoadPayload as empty tables.
    const PlayerInfo::PropTable amounts = p.upgradeAmounts();
    const PlayerInfo::PropTable tiers = p.upgradeTiers();
    p.LoadPayload(PayloadOf(keys, amounts, tiers));
}

}  // namespace game::testing
