// The daily and progression popups as a player meets them in the game's executable, headless: the
// login bonus claimed once, the daily challenge with the day's word, and the achievements and weekly
// tasks advanced by a run, with the front screen's badges.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/RunLanerunner.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

using tests::InOrder;
using tests::RunLanerunner;
using tests::RunResult;

TEST(ProgressionScriptsTest, TheLoginBonusIsClaimedOnceAndTheDailyChallengeShowsTheWord) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --seed 1 --frames 960 --data-dir " + data.Path() + " --input " +
                                      std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/daily.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: show popup DailyChallengePopup", "UI: press Touch1", "UI: show popup GetFreeRewardPopup",
                         "GetFreeRewardPopup: claimed 500", "UI: hide popup DailyChallengePopup",
                         "UI: show popup T_DPopup", "Word label \"R U N N E R\"", "UI: press TasksTab",
                         "UI: show popup DailyChallengePopup", "Check sprite \"check_on\" depth 20/8 in DailyChallengePopup"},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << r.output;
    EXPECT_EQ(r.output.find("UI: press Touch1: "), std::string::npos) << "the cell took the tap";
    const std::size_t panel = r.output.find("UI: show popup T_DPopup");
    EXPECT_NE(r.output.find("DayLabel label \"Today\"", panel), std::string::npos) << "day 1 of the streak is today";
    const std::size_t again = r.output.rfind("UI: show popup DailyChallengePopup");
    EXPECT_EQ(r.output.find("Get sprite", again), std::string::npos) << "claimed today: no more to get";
}

TEST(ProgressionScriptsTest, ARunAdvancesTheAchievementsAndTheWeeklyTasksAndTheBadgesShow) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --seed 1 --frames 4650 --data-dir " + data.Path() + " --input " +
                                      std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/progress.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: show popup WeeklyPopUp", "UI: press StartButton", "Game over:", "UI: show popup AchievementPopup",
                         "ClaimButton", "ProgressText label \"3570/7500\"", "UI: show popup WeeklyPopUp",
                         "TimeLeft label \"", "LEFT\"", "Badge1 sprite", "Badge2 sprite", "Badge3 sprite"},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << r.output;
}

// One start a day on a fixed clock, on one data folder: the login bonus pays the day of its cycle once,
// a second start on the same day offers nothing, a missed day keeps the cycle's day, and after the sixth
// day (5 gems) the cycle starts again.
TEST(ProgressionScriptsTest, TheLoginBonusCycleAdvancesOneClaimADayAndWraps) {
    tests::ScopedEnv zone("TZ", "Europe/Berlin");
    tests::TempDir data;
    tests::TempDir scripts;
    struct Day {
        const char* date;
        int cell;
        const char* claimed;  // nullptr: no bonus offered
    };
    for (const Day& d : {Day{"2027-01-04", 1, "claimed 500"}, Day{"2027-01-05", 2, "claimed 2"}, Day{"2027-01-05", 2, nullptr},
                         Day{"2027-01-06", 3, "claimed 1000"}, Day{"2027-01-07", 4, "claimed 1500"},
                         Day{"2027-01-08", 5, "claimed 2000"}, Day{"2027-01-09", 6, "claimed 5"},
                         Day{"2027-01-10", 1, "claimed 500"}, Day{"2027-01-12", 2, "claimed 2"}}) {
        const std::string script = scripts / "login.input";
        std::ofstream(script) << "300 button DebugTutorialDone\n460 press Touch" << d.cell << "\n500 press GetButton\n540 quit\n";
        const RunResult r = RunLanerunner("--headless --seed 1 --frames 600 --clock " + std::string(d.date) +
                                          "T10:00:00 --data-dir " + data.Path() + " --input " + script);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        if (d.claimed) {
            EXPECT_NE(r.output.find(std::string("GetFreeRewardPopup: ") + d.claimed), std::string::npos)
                << d.date << "\n" << r.output;
        } else {
            EXPECT_EQ(r.output.find("UI: show popup DailyChallengePopup"), std::string::npos) << d.date << "\n" << r.output;
            EXPECT_EQ(r.output.find("GetFreeRewardPopup: claimed"), std::string::npos) << d.date;
        }
    }
}

// The daily challenge over started days on a fixed clock: each day's word completed pays the next step of
// the ladder and adds a check to the streak the challenge shows; a missed day starts it again.
TEST(ProgressionScriptsTest, TheDailyChallengeShowsTheStreakOfWordsCompletedOnFollowingDays) {
    tests::ScopedEnv zone("TZ", "Europe/Berlin");
    tests::TempDir data;
    tests::TempDir scripts;
    struct Day {
        const char* date;
        std::string word;
        const char* paid;
        int checks;
    };
    for (const Day& d : {Day{"2027-01-04", "GO", "day 1 in a row: 250 coins", 1}, Day{"2027-01-05", "UP", "day 2 in a row: 500 coins", 2},
                         Day{"2027-01-06", "ON", "day 3 in a row: 2 gems", 3}, Day{"2027-01-08", "IT", "day 1 in a row: 250 coins", 1}}) {
        const std::string script = scripts / "streak.input";
        std::ofstream(script) << "300 button DebugTutorialDone\n420 press CloseButton\n440 button DebugDailyWord:" << d.word
                              << "\n441 button DebugDailyLetter:" << d.word[0] << "\n442 button DebugDailyLetter:" << d.word[1]
                              << "\n500 open T_DPopup\n560 ui-dump\n580 quit\n";
        const RunResult r = RunLanerunner("--headless --seed 1 --frames 600 --clock " + std::string(d.date) +
                                          "T10:00:00 --data-dir " + data.Path() + " --input " + script);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Daily word: \"" + d.word + "\" complete, " + d.paid), std::string::npos) << d.date << "\n" << r.output;
        const std::size_t dump = r.output.find("ui-dump:");
        ASSERT_NE(dump, std::string::npos) << r.output;
        int checks = 0;
        for (std::size_t at = r.output.find("Check sprite \"check_on\"", dump); at != std::string::npos;
             at = r.output.find("Check sprite \"check_on\"", at + 1))
            ++checks;
        EXPECT_EQ(checks, d.checks) << d.date << "\n" << r.output;
        EXPECT_NE(r.output.find("DayLabel label \"Today\"", dump), std::string::npos) << d.date;
    }
}

}  // namespace
