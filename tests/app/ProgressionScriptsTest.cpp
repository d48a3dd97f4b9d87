// The daily and progression popups as a player meets them in the game's executable, headless: the
// login bonus claimed once, the daily challenge with the day's word, and the achievements and weekly
// tasks advanced by a run, with the front screen's badges.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/RunLanerunner.h"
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

}  // namespace
