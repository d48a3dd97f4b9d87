/*
 * Writes profiles as payload bytes or as save files, reads them back and compares the two. A
 * profile made with NoLoad starts without looking at the files, while a default-constructed one
 * loads from the save folder, so round trips save with the first kind and read with the second.
 * The tests on malformed input go round the files: they edit the keyed values of a new profile, or
 * write the bytes by hand, and pass the result to LoadPayload. Log capture shows which repairs and
 * refusals are reported. Order matters in tests with upgrade tiers, since the catalogue has to be
 * filled before a load limits them.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/WallClock.h"
#include "game/profile/BinaryReader.h"
#include "tests/game/profile/PopulatedProfile.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

using Key = PlayerInfo::Key;

/// The keyed values a new profile writes.
PlayerInfo::KeyDictionary NewProfileKeys() {
    // Built afresh on each call, so a test may edit the result freely. NoLoad makes it independent
    // of whatever saves the test has already written.
    PlayerInfo profile{PlayerInfo::NoLoad{}};
    profile.InitNew();
    return KeysOf(profile.BuildPayload());
}

using ProfileSaveTest = ProfileTest;

TEST_F(ProfileSaveTest, FirstStartMakesANewProfileThatTheFirstSaveWritesToSlotsZeroAndOne) {
    // The save folder is empty, so the constructor falls back to a new profile. It is dirty from
    // the start, or SaveIfDirty would never write it.
    PlayerInfo profile;
    EXPECT_FALSE(profile.lastLoad().fromSave);
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(profile.amountOfKeys(), 5);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), 3);
    EXPECT_EQ(profile.currentTaskSet(), -1);
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::normal);
    // There is one token count for each member of the enumeration, whatever the catalogue holds.
    EXPECT_EQ(profile.collectedCharacterTokens().size(), EnumNames<Characters::CharacterType>::Count());
    EXPECT_TRUE(profile.dirty());

    // Each save writes two copies, which is why a single call fills slots 0 and 1.
    profile.SaveIfDirty();
    EXPECT_FALSE(profile.dirty());
    EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"playerdata.0", "playerdata.1"}));
    // If this wrote, the copies would go to slots 2 and 3 and the folder would hold four files.
    profile.SaveIfDirty();
    EXPECT_EQ(SaveFiles().size(), 2u) << "a clean profile is not written again";
}

TEST_F(ProfileSaveTest, FullyPopulatedProfileComesBackValueForValue) {
    // Filled before the load, which limits tiers to the catalogue. Four durations allow tiers 0 to
    // 3, so the stored tier 2 comes back unchanged.
    Upgrades::upgrades[PropType::coinmagnet].durations = {10, 12, 14, 16};
    Upgrades::upgrades[PropType::shield].durations = {10, 12, 14};
    PlayerInfo saved{PlayerInfo::NoLoad{}};
    PopulateEveryKey(saved);
    saved.Save();
    // A failed save leaves the profile dirty. Stopping here keeps such a failure from showing up
    // as a reading error below.
    ASSERT_FALSE(saved.dirty());

    PlayerInfo loaded;
    ASSERT_TRUE(loaded.lastLoad().fromSave);
    EXPECT_FALSE(loaded.dirty());
    // One comparison covers each key and both upgrade tables. It cannot notice a value that was
    // lost before the save, since both payloads would then lack it; the single values checked
    // further down do that.
    EXPECT_EQ(loaded.BuildPayload(), saved.BuildPayload());
    // Every stored key differs from a new profile's, so each one was written and read back.
    const PlayerInfo::KeyDictionary fresh = NewProfileKeys();
    // A key that a new profile does not write at all, such as the task progress, counts as
    // different. Were a stored text equal to its default, a reader that ignored the key would
    // still pass the comparison above.
    for (const auto& [key, text] : KeysOf(saved.BuildPayload())) {
        const std::string* def = PlayerInfo::Find(fresh, key);
        EXPECT_TRUE(!def || *def != text) << EnumName(key) << " keeps its default: " << text;
    }

    EXPECT_EQ(loaded.amountOfCoins(), 123456);
    EXPECT_EQ(loaded.dailyWord(), "RUNNER");
    EXPECT_EQ(loaded.dailyWordUnlockedMask().mask, 0b101);
    EXPECT_EQ(loaded.currentTaskProgress(), (std::vector<int>{4, 1, 9}));
    EXPECT_EQ(loaded.GetCurrentTier(PropType::coinmagnet), 2);
    EXPECT_EQ(loaded.GetUpgradeAmount(PropType::scorebooster), 5);
    // Statistics may be negative and must keep their sign.
    EXPECT_EQ(loaded.stats()[Stat::Diamond], -2);
    // Compared in whole seconds, so a difference in the fraction of a second does not fail here.
    EXPECT_EQ(loaded.unreportedGamesTimestamp().Ticks() / DateTime::TicksPerSecond,
              saved.unreportedGamesTimestamp().Ticks() / DateTime::TicksPerSecond);
    ASSERT_EQ(loaded.pendingRewards().size(), 3u);
    EXPECT_EQ(loaded.pendingRewards()[0].CelebrationRewardOrigin, CelebrationRewardOrigin::Chest);
    EXPECT_TRUE(loaded.helmetUserData().IsThemeOwned(Helmets::HelmType::normal,
                                                     HelmetThemes::ThemeIdentifier::herohelmTheme01));

    // Free text holding "," and ";" stays in its own field, and the fields after it keep their values.
    ASSERT_EQ(loaded.CurrentWeeklyTaks().size(), 3u);
    const Achieves& task = loaded.CurrentWeeklyTaks()[1];
    // The expected text goes through the same cleaning, because descriptions are kept in their
    // cleaned form. The player name at the end of the test is compared with the exact text
    // instead.
    EXPECT_EQ(task.achieveDes, Globals::CleanFieldText("Run, jump; roll 1"));
    EXPECT_EQ(task.aim, 12'000'000);
    EXPECT_EQ(task.degree, 1);
    EXPECT_EQ(task.rewardType, "gold");
    EXPECT_EQ(task.rewardNum, 50);
    EXPECT_EQ(task.complete, 1);
    ASSERT_EQ(loaded.DoubleSkills().size(), 5u);
    EXPECT_EQ(loaded.DoubleSkills()[0].skillDescription, Globals::CleanFieldText("Dash, then; go"));
    EXPECT_TRUE(loaded.DoubleSkills()[0].skillCanuse);
    EXPECT_EQ(loaded.DoubleSkills()[2].requries, Globals::CleanFieldText("10 tasks, at least"));
    ASSERT_EQ(loaded.pendingTopRun().list().size(), 2u);
    EXPECT_EQ(loaded.pendingTopRun().list()[1].highestScore, 4000);
    EXPECT_EQ(loaded.pendingTopRun().list()[1].coutryCode, "SE");
    EXPECT_EQ(loaded.pendingTopRun().list()[1].playerName, "Bo, the; second") << "kept escaped, read back as it was";
}

// What a setter takes, the save holds: a value whose written form the reader would drop (taking other
// values with it) is refused where it is set, and the rest of the profile reloads as it was saved.
TEST_F(ProfileSaveTest, SettersRefuseWhatTheSaveCouldNotReadBack) {
    using CT = Characters::CharacterType;
    using HT = Helmets::HelmType;
    using Theme = HelmetThemes::ThemeIdentifier;
    // One refused change and what must hold afterwards. The check runs twice, on the changed
    // profile and on the one loaded from its save, so it may only ask for things that are true of
    // both.
    struct Case {
        const char* name;
        std::function<void(PlayerInfo&)> change;
        std::function<void(const PlayerInfo&)> check;
    };
    const std::vector<Case> cases = {
        {"negative outfit unlocked", [](PlayerInfo& p) { p.UnlockTheme(CT::slick, -1); },
         [](const PlayerInfo& p) {
             // In the save a row is the name, a dash and the theme numbers, like "slick-1,2". With
             // -1 added it would hold a second dash, as in "slick-2,-1", and a row like that
             // unlocks nothing when read (see "darcy-1-2" under the malformed values), so theme 2
             // would be lost as well.
             EXPECT_TRUE(p.IsThemeUnlockedForCharacter(CT::slick, 2));
             EXPECT_FALSE(p.IsThemeUnlockedForCharacter(CT::slick, -1));
         }},
        {"negative outfit seen", [](PlayerInfo& p) { p.ThemeSeen(CT::clown, -2); },
         [](const PlayerInfo& p) { EXPECT_TRUE(p.IsThemeSeenForCharacter(CT::clown, 2)); }},
        {"third hoverboard theme owned",
         [](PlayerInfo& p) {
             // The populated profile already owns herohelmTheme01 for this helmet. This one is the
             // second and is accepted; the next would be the third and is refused, which gives the
             // one error the loop expects.
             p.UnlockTheme(HT::normal, Theme::herohelmTheme02);
             p.UnlockTheme(HT::normal, Theme::starhelmTheme01);
         },
         [](const PlayerInfo& p) {
             EXPECT_TRUE(p.helmetUserData().IsThemeOwned(HT::normal, Theme::herohelmTheme01));
             EXPECT_TRUE(p.helmetUserData().IsThemeOwned(HT::normal, Theme::herohelmTheme02));
             EXPECT_FALSE(p.helmetUserData().IsThemeOwned(HT::normal, Theme::starhelmTheme01));
         }},
        {"third hoverboard theme seen",
         [](PlayerInfo& p) {
             // Of these two calls the second is the one refused. The ownership check afterwards
             // shows that the helmet's other themes did not suffer from it.
             p.helmetUserData().SetThemeSeen(HT::bouncer, Theme::starhelmTheme02, true);
             p.helmetUserData().SetThemeSeen(HT::bouncer, Theme::miamiTheme1, true);
         },
         [](const PlayerInfo& p) {
             EXPECT_TRUE(p.helmetUserData().IsThemeOwned(HT::bouncer, Theme::starhelmTheme01));
             EXPECT_FALSE(p.helmetUserData().HasThemeBeenSeen(HT::bouncer, Theme::miamiTheme1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves of the previous case have to go, or the load below could find one of them instead
        // of this case's own.
        for (const std::string& f : SaveFiles()) engine::Files::Delete(dir / f);
        PlayerInfo profile{PlayerInfo::NoLoad{}};
        PopulateProfile(profile);
        // Started after the profile is filled, so the single error counted below belongs to the
        // change alone.
        tests::LogCapture log;
        c.change(profile);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the refusal is reported";
        c.check(profile);
        profile.Save();
        PlayerInfo loaded;
        ASSERT_TRUE(loaded.lastLoad().fromSave);
        // Equal payloads show that the refusal left nothing behind that reads back differently.
        EXPECT_EQ(loaded.BuildPayload(), profile.BuildPayload());
        c.check(loaded);
    }
}

TEST_F(ProfileSaveTest, KeysAreWrittenInTheOrderOfTheSaveFormat) {
    // This is the order of writing, which is not the order of the enumeration:
    // CurrentMissionSetProgress has the number 8 but stands 31st here, and DoubleSkills has 74 but
    // stands 55th. A new key has to be added to this list at the place where it is written.
    const std::vector<std::string_view> order = {"AmountOfCoins",
                                                 "HighestScore",
                                                 "DailyWord",
                                                 "DailyWordUnlockMask",
                                                 "DailyWordExpireTime",
                                                 "DailyWordPayedOut",
                                                 "CurrentCharacter",
                                                 "CurrentMissionSet",
                                                 "AmountOfMysteryBoxesOpened",
                                                 "AmountOfSuperMysteryBoxesOpened",
                                                 "HasFirstMBKey",
                                                 "HasFirstSMBKey",
                                                 "TutorialCompleted",
                                                 "PendingTopRunList",
                                                 "TopRunData",
                                                 "DoubleCoins",
                                                 "NumberOfRunsSinceLastGuideline",
                                                 "HasShownHoverboardPopup",
                                                 "WeeklyHighestScore",
                                                 "HasShownHoverboardCustomizationPopup",
                                                 "HasShownTurboHeadstartIntroductionPopup",
                                                 "ShouldShowHoverboardPopup",
                                                 "ShouldShowDuelsBreadcrumb",
                                                 "HasShownMission1Popup",
                                                 "ShouldShowMission1Popup",
                                                 "ShouldShownPlayerMenuPopup",
                                                 "HasShownPlayerMenuPopup",
                                                 "HasShownMission2Popup",
                                                 "ShouldShowMission2Popup",
                                                 "HasShownKeysPopup",
                                                 "CurrentMissionSetProgress",
                                                 "CollectedCharacterTokens",
                                                 "AchievementProgress",
                                                 "DailyWordInRow",
                                                 "DailyWordLastPayoutDayOfYear",
                                                 "MissionCompletedSum",
                                                 "HasHoverboardsBeenSeen",
                                                 "UnlockedHoverboardTypes",
                                                 "CurrentHoverboard",
                                                 "PreviousHoverboard",
                                                 "BreadCrumbsShownOnFrontPage",
                                                 "UnreportedGames",
                                                 "UnreportedGamesTimestamp",
                                                 "HistoryOfInapp",
                                                 "HasCharacterBeenSeen",
                                                 "NeverAskForRating",
                                                 "LastVersionRated",
                                                 "AmountOfKeys",
                                                 "LastPlayDate",
                                                 "CharacterThemesUnlocked",
                                                 "CharacterLastSelectedThemes",
                                                 "CharacterThemesSeen",
                                                 "PendingRewards",
                                                 "WeeklyTasks",
                                                 "DoubleSkills",
                                                 "RemoteNotificationsEnabled",
                                                 "LastEventID",
                                                 "LastEventItemID",
                                                 "DailyInterstitialExpireTime",
                                                 "HourlyInterstitialExpireTime",
                                                 "NumberOfInterstitialsPerDay",
                                                 "NumberOfInterstitialsPerHour",
                                                 "IsSaveMePopupEnabled",
                                                 "NumberOfRuns",
                                                 "LastCharacterSentToServer",
                                                 "LastCharacterThemeSentToServer",
                                                 "FirstRain",
                                                 "FirstInstallDate",
                                                 "LastShowWatchVideoPopupDate",
                                                 "Stats",
                                                 "HoverboardCustomizationData",
                                                 "AmountOfMiniMysteryBoxesOpened"};
    PlayerInfo profile{PlayerInfo::NoLoad{}};
    profile.InitNew();
    // With a current task set the progress key is written too, so all 72 names of the list appear.
    profile.InitCurrentTaskSet(0, 3, true);
    std::vector<std::string_view> written;
    // The comparison relies on KeysOf giving the keys in the order in which they stand in the
    // bytes.
    for (const auto& [key, text] : KeysOf(profile.BuildPayload())) written.push_back(EnumName(key));
    EXPECT_EQ(written, order);

    // Without a current task set there is no progress to write.
    PlayerInfo none{PlayerInfo::NoLoad{}};
    none.InitNew();
    const PlayerInfo::KeyDictionary keys = KeysOf(none.BuildPayload());
    // The 72 keys of the list above without the task progress.
    EXPECT_EQ(keys.size(), 71u);
    EXPECT_EQ(PlayerInfo::Find(keys, Key::CurrentMissionSetProgress), nullptr);
}

TEST_F(ProfileSaveTest, KeyNumbersFollowTheDeclaredOrder) {
    // Three more than the 72 keys written above, so some members of the enumeration are not part
    // of what a new profile writes.
    EXPECT_EQ(EnumNames<Key>::Count(), 75u);
    // These samples pin the numbering. A key inserted or removed in the middle moves the number of
    // each key after it, and the later samples fail.
    EXPECT_EQ(static_cast<int>(Key::CurrentMissionSetProgress), 8);
    EXPECT_EQ(static_cast<int>(Key::AmountOfKeys), 44);
    EXPECT_EQ(static_cast<int>(Key::Stats), 67);
    // Numbers start at 0, so with 75 keys this is the last one. The same holds for statistic 31 of
    // 32.
    EXPECT_EQ(EnumName(static_cast<Key>(74)), "DoubleSkills");
    EXPECT_EQ(EnumNames<Stat>::Count(), 32u);
    EXPECT_EQ(EnumName(static_cast<Stat>(31)), "WordyWeekendChallengesCompleted");
}

// One set of edits to the keys of a new profile and what the load must make of them. The list of
// edits may not be empty, since the loop looks at its first key, and a case that edits the coins
// has to name them first, or the loop expects its own 900 coins. The warns flag states whether the
// load logs at least one warning or none.
struct MalformedCase {
    const char* name;
    std::vector<std::pair<Key, std::optional<std::string>>> edits;  // none: the key is left out
    std::function<void(const PlayerInfo&)> check;
    bool warns;
};

TEST_F(ProfileSaveTest, MalformedValuesTakeTheirDefaultsAndTheRestLoads) {
    using CT = Characters::CharacterType;
    // A complete reward row. The ninth field, 17, is the Uid by which the check recognises it, and
    // the comma at the end leaves the last field empty.
    const std::string good = "Chest,coins,100,darcy,0,normal,None,_notset,17,0,";
    // Cases that do not warn are those the reader settles by a plain rule: a key left out, a
    // negative balance taken as 0, blanks and a plus sign around a number, a list of another
    // length. Text that cannot be read as the value it should be does warn. A hoverboard may be
    // given by number, but its name has to match in case, so "Normal" warns although the default
    // it falls back to is the same helmet.
    const std::vector<MalformedCase> cases = {
        {"negative coins", {{Key::AmountOfCoins, "-12"}}, [](auto& p) { EXPECT_EQ(p.amountOfCoins(), 0); }, false},
        {"coins no number", {{Key::AmountOfCoins, "lots"}}, [](auto& p) { EXPECT_EQ(p.amountOfCoins(), 0); }, true},
        {"keys missing", {{Key::AmountOfKeys, std::nullopt}}, [](auto& p) { EXPECT_EQ(p.amountOfKeys(), 5); }, false},
        {"keys with blanks and sign",
         {{Key::AmountOfKeys, " +7 "}},
         [](auto& p) { EXPECT_EQ(p.amountOfKeys(), 7); },
         false},
        {"score beyond 32 bits",
         {{Key::HighestScore, "99999999999"}},
         [](auto& p) { EXPECT_EQ(p.highestScore(), 0); },
         true},
        {"flag in any case",
         {{Key::TutorialCompleted, "tRUE"}},
         [](auto& p) { EXPECT_TRUE(p.tutorialCompleted()); },
         false},
        {"hoverboard wrong case",
         {{Key::CurrentHoverboard, "Normal"}},
         [](auto& p) { EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::normal); },
         true},
        {"hoverboard by number",
         {{Key::CurrentHoverboard, "3"}},
         [](auto& p) { EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::lowrider); },
         false},
        {"hoverboard number no member",
         {{Key::PreviousHoverboard, "77"}},
         [](auto& p) { EXPECT_EQ(p.previousHelmet(), Helmets::HelmType::normal); },
         true},
        {"revive offer follows the tutorial",
         {{Key::TutorialCompleted, "True"}, {Key::IsSaveMePopupEnabled, std::nullopt}},
         [](auto& p) { EXPECT_TRUE(p.isSaveMePopupEnabled()); },
         false},
        {"progress element",
         {{Key::CurrentMissionSet, "2"}, {Key::CurrentMissionSetProgress, "4,x,6"}},
         [](auto& p) {
             // The unreadable element becomes 0 in its place. Dropping it would hand the 6 of task
             // 2 to task 1.
             EXPECT_EQ(p.currentTaskProgress(), (std::vector<int>{4, 0, 6}));
         },
         true},
        {"tokens longer than the list",
         {{Key::CollectedCharacterTokens, "1,2,3,4,5,6,7,8,9,10,11,12"}},
         [](auto& p) {
             // The enumeration has ten characters, so the eleventh and twelfth counts are cut off.
             EXPECT_EQ(p.collectedCharacterTokens(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
         },
         false},
        {"tokens shorter than the list",
         {{Key::CollectedCharacterTokens, "7,8"}},
         [](auto& p) {
             // Counts go by position: darcy is number 1 and gets the 8. Characters past the end of
             // the stored list have 0.
             EXPECT_EQ(p.GetCollectedSymbols(CT::darcy), 8);
             EXPECT_EQ(p.GetCollectedSymbols(CT::catalina), 0);
         },
         false},
        {"character beyond the enumeration",
         {{Key::CurrentCharacter, "42"}},
         [](auto& p) { EXPECT_EQ(p.currentCharacter(), CT::slick); },
         true},
        {"the last character", {{Key::CurrentCharacter, "9"}}, [](auto& p) {
             // Numbers run from 0 to 9, so 9 is the last one accepted. The two cases after it step
             // just over either end and fall back to slick.
             EXPECT_EQ(p.currentCharacter(), CT::catalina);
         }, false},
        {"one past the last character", {{Key::CurrentCharacter, "10"}}, [](auto& p) {
             EXPECT_EQ(p.currentCharacter(), CT::slick);
         }, true},
        {"character below the first", {{Key::CurrentCharacter, "-1"}}, [](auto& p) {
             EXPECT_EQ(p.currentCharacter(), CT::slick);
         }, true},
        {"statistics",
         {{Key::Stats, "PickupPowerup=x;keyscollected=3;=5;Foo=1;Diamond"}},
         [](auto& p) {
             // Names of statistics match in any case, unlike those of hoverboards. The unreadable
             // number leaves its statistic at 0, and the pieces without a name, with an unknown
             // name or without "=" do not stop the valid one from loading.
             EXPECT_EQ(p.stats()[Stat::KeysCollected], 3);
             EXPECT_EQ(p.stats()[Stat::PickupPowerup], 0);
             // Filling in the statistics during a load is not a change made by the player.
             EXPECT_FALSE(p.stats().dirty());
         },
         true},
        {"weekly tasks",
         {{Key::WeeklyTasks, "knight,5,1,a,0,gold,3,0;knight,five,1,a,0,gold,3,0;;king,7,2,b,1,diamond,4,1"}},
         [](auto& p) {
             // Of four pieces the one with "five" and the empty one are dropped. The king row
             // therefore moves up to index 1, with its aim of 7.
             ASSERT_EQ(p.CurrentWeeklyTaks().size(), 2u);
             EXPECT_EQ(p.CurrentWeeklyTaks()[1].aim, 7);
         },
         true},
        {"pending rewards",
         {{Key::PendingRewards, good + ";Chest,coins,many,darcy,0,normal,None,_notset,18,0,;" +
                                    "SuperChest,keys,2,slick,0,normal,None,_notset,19,0,"}},
         [](auto& p) {
             // The row with "many" as its amount is dropped whole, and the rows on either side of
             // it stay in order.
             ASSERT_EQ(p.pendingRewards().size(), 2u);
             EXPECT_EQ(p.pendingRewards()[0].Uid, 17);
             EXPECT_EQ(p.pendingRewards()[1].Uid, 19);
         },
         true},
        {"double skills",
         {{Key::DoubleSkills, "Sprint,True,a,False,b;Nope,True,a,False,b;Shield"}},
         [](auto& p) {
             // Only the first row is complete and names a known skill. "Nope" is unknown, and
             // "Shield" has none of the fields that must follow.
             ASSERT_EQ(p.DoubleSkills().size(), 1u);
             EXPECT_TRUE(p.DoubleSkills()[0].isSelect);
         },
         true},
        {"top-run rows",
         {{Key::PendingTopRunList, "a,1,2,DE;b,x,3,FR;;c,3,4,US"}},
         [](auto& p) {
             // Four pieces give three rows here: a row without a name stays in the middle, so the
             // last row is found at index 2. Rewards and weekly tasks close such gaps instead.
             ASSERT_EQ(p.pendingTopRun().list().size(), 3u);
             EXPECT_EQ(p.pendingTopRun().list()[1].playerName, "");
             EXPECT_EQ(p.pendingTopRun().list()[2].rank, 3);
         },
         true},
        {"identity no JSON",
         {{Key::TopRunData, "{not json"}},
         [](auto& p) { EXPECT_EQ(p.topRunData().playerName.rfind("Player", 0), 0u); },
         true},
        {"identity in part",
         {{Key::TopRunData, R"({"playerName":"Zed"})"}},
         [](auto& p) {
             // Fields are taken one by one. The name in the text is used, and the country it
             // leaves out gets its default, without a warning. Text that is no JSON gives a
             // generated name beginning with "Player" instead.
             EXPECT_EQ(p.topRunData().playerName, "Zed");
             EXPECT_EQ(p.topRunData().country, "NOTSET");
         },
         false},
        {"ticks out of range",
         {{Key::UnreportedGamesTimestamp, "-5"}},
         [](auto& p) { EXPECT_EQ(p.unreportedGamesTimestamp().Ticks(), 0); },
         true},
        {"daily word too long",
         {{Key::DailyWord, std::string(32, 'A')}},
         [](auto& p) { EXPECT_EQ(p.dailyWord(), ""); },
         true},
        {"date no date",
         {{Key::DailyWordExpireTime, "soon"}},
         [](auto& p) { EXPECT_LT(std::abs(p.dailyWordTimeLeft()), 60.0); },
         true},
        {"date day first",
         {{Key::FirstInstallDate, "26.12.2026 14:05:09"}},
         [](auto& p) { EXPECT_EQ(p.firstInstallDate(), DateTime(2026, 12, 26, 14, 5, 9)); },
         false},
        {"flag map odd count",
         {{Key::HasHoverboardsBeenSeen, "normal,True,bouncer"}},
         [](auto& p) {
             // The last name has no flag after it and is left out, while the complete pair before
             // it counts.
             EXPECT_EQ(p.hasHelmetBeenSeen(),
                       (Globals::Map<Helmets::HelmType, bool>{{Helmets::HelmType::normal, true}}));
         },
         false},
        {"list map",
         {{Key::CharacterThemesUnlocked, "slick-1,2;nobody-1;darcy-1-2;tricky-"}},
         [](auto& p) {
             // Two entries remain of four. "nobody" is no character, and "darcy-1-2" has a dash
             // too many, so it unlocks nothing.
             EXPECT_TRUE(p.IsThemeUnlockedForCharacter(CT::slick, 2));
             EXPECT_FALSE(p.IsThemeUnlockedForCharacter(CT::darcy, 1));
             EXPECT_EQ(p.characterThemesUnlocked().size(), 2u);
         },
         false},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a complete set of keys, so that nothing but its own edits can
        // cause a warning or a default.
        PlayerInfo::KeyDictionary keys = NewProfileKeys();
        // Differs from the default of 0, so finding 900 after the load proves that the coins were
        // read in spite of the bad value elsewhere.
        PlayerInfo::SaveInt(keys, Key::AmountOfCoins, 900);
        for (const auto& [key, text] : c.edits) {
            // No text takes the key out altogether, which is not the same as storing an empty
            // value under it.
            if (text)
                PlayerInfo::SaveString(keys, key, *text);
            else
                std::erase_if(keys, [key = key](const auto& pair) { return pair.first == key; });
        }
        PlayerInfo profile{PlayerInfo::NoLoad{}};
        tests::LogCapture log;
        // The load succeeds even with malformed values, because the bytes around them are still
        // well formed. It returns false only where the bytes themselves cannot be read, as in the
        // next test.
        ASSERT_TRUE(profile.LoadPayload(Payload(keys)));
        c.check(profile);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns);
        // A case about the coins has replaced the 900 and checks the balance itself.
        if (c.edits.front().first != Key::AmountOfCoins) {
            EXPECT_EQ(profile.amountOfCoins(), 900) << "the rest loads";
        }
        // Replacing a bad value by its default does not mark the profile, so loading alone never
        // leads to a save.
        EXPECT_FALSE(profile.dirty());
    }
}

TEST_F(ProfileSaveTest, BytesThatAreNoPayloadChangeNothing) {
    PlayerInfo source{PlayerInfo::NoLoad{}};
    PopulateProfile(source);
    const std::string payload = source.BuildPayload();
    // The payload begins with a 32-bit number, so 3 bytes end inside it, and 0 is no input at all.
    // The last cut removes one byte only and ends inside the final upgrade table, after all the
    // keyed values.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, payload.size() / 2, payload.size() - 1}) {
        PlayerInfo profile{PlayerInfo::NoLoad{}};
        // A balance that must survive. The coins come first in the payload, so a loader that
        // stored values while it was still reading would have replaced the 7 before it reached the
        // missing end.
        profile.SetAmountOfCoins(7);
        EXPECT_FALSE(profile.LoadPayload(std::string_view(payload).substr(0, cut))) << cut;
        EXPECT_EQ(profile.amountOfCoins(), 7);
    }
}

TEST_F(ProfileSaveTest, UpgradeTablesKeepTheirOrderSkipUnknownNamesAndClampTiers) {
    // Three durations make 2 the top tier for the shield. The sprint has two tiers, 0 and 1.
    Upgrades::upgrades[PropType::shield].durations = {10, 12, 14};
    Upgrades::upgrades[PropType::sprint].durations = {5, 6};
    Upgrades::upgrades[PropType::sprint].numberOfTiers = 2;
    // Written by hand to control the two tables, which the keyed values do not include. The
    // payload is the number 1, the keyed values, the table of amounts and the table of tiers, and
    // the reader needs them in exactly this order.
    BinaryWriter writer;
    writer.WriteInt32(1);
    FileUtil::WriteEnumStringDictionary(writer, NewProfileKeys(), FileUtil::EnumNames(EnumNameTable<Key>::names));
    // A table is the number of its pairs, followed by each name and value. Names are written as
    // given, so unknown ones and ones in the wrong case can be put in.
    auto table = [&writer](std::vector<std::pair<std::string, int>> pairs) {
        writer.WriteInt32(static_cast<std::int32_t>(pairs.size()));
        for (const auto& [name, value] : pairs) {
            writer.WriteString(name);
            writer.WriteInt32(value);
        }
    };
    // "HELMET" is matched in any case. The order of the bytes does not decide the order in the
    // profile: helmet comes before scorebooster again, entries not listed here stay at 0, and gem,
    // which the profile's own table lacks, is added at the end.
    table({{"scorebooster", 4}, {"HELMET", 2}, {"gem", 9}, {"warpDrive", 1}});
    // The shield's 9 is lowered to 2 and the sprint's -3 is raised to 0.
    table({{"shield", 9}, {"sprint", -3}, {"coinmagnet", 6}});
    PlayerInfo profile{PlayerInfo::NoLoad{}};
    tests::LogCapture log;
    ASSERT_TRUE(profile.LoadPayload(writer.Data()));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "warpDrive"));
    const PlayerInfo::PropTable amounts = {{PropType::helmet, 2},
                                           {PropType::headstart2000, 0},
                                           {PropType::chest, 0},
                                           {PropType::scorebooster, 4},
                                           {PropType::gem, 9}};
    EXPECT_EQ(profile.upgradeAmounts(), amounts);
    EXPECT_EQ(profile.GetCurrentTier(PropType::shield), 2) << "the catalogue's top tier";
    EXPECT_EQ(profile.GetCurrentTier(PropType::sprint), 0);
    EXPECT_EQ(profile.GetCurrentTier(PropType::coinmagnet), 6) << "no catalogue entry: kept";

    // Saved and loaded again, since the added gem and the order of the entries have to survive the
    // profile's own writing as well.
    profile.Save();
    PlayerInfo loaded;
    EXPECT_EQ(loaded.upgradeAmounts(), amounts);
    // The shield stood first in the bytes written above, yet the sprint leads the tier table.
    EXPECT_EQ(loaded.upgradeTiers().front().first, PropType::sprint);
}

TEST_F(ProfileSaveTest, AFailedSaveIsLoggedAndStaysDirty) {
    PlayerInfo profile{PlayerInfo::NoLoad{}};
    profile.InitNew();
    // A plain file stands where the save folder should be, so no copy can be created beneath it.
    // Unlike removed permissions, this also stops a user who may write anywhere.
    ASSERT_TRUE(engine::Files::WriteAll(dir / "blocked", "a file, not a folder"));
    engine::Files::SetDataFolder(dir / "blocked");
    tests::LogCapture log;
    profile.SaveIfDirty();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Error saving player info: "));
    // The flag has to stay, or the next SaveIfDirty would skip the profile and the changes would
    // be lost.
    EXPECT_TRUE(profile.dirty());
}

}  // namespace
}  // namespace game::testing
