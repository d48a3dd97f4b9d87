// The leaderboard and the settings popup as a player meets them in the game's executable, headless, with
// no leaderboard server: content/Demo/leaderboard.input.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

using tests::InOrder;

TEST(LeaderboardScriptTest, TheBoardWaitsItsThirtySecondsAndARenameSendsATrimmedName) {
    tests::TempDir data;
    const tests::RunResult r = tests::RunLanerunner("--headless --data-dir " + data.Path() + " --input " +
                                                    tests::DemoScript("leaderboard.input"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: press RankButton", "UI: show screen RankScreen", "UI: show popup RankLoadingPopup",
                         "Leaderboard: GetServerTime()",
                         // frame 2195, 1,795 frames after the screen opened: still waiting
                         "Loading label \"Loading the board...\" depth 30/4 in RankLoadingPopup", "ui-dump: time scale",
                         "UI: hide popup RankLoadingPopup",
                         // frame 2210: the own-rank cell, not on a board yet
                         "Rank label \"--\"", "Name label \"Player", "Score label \"-----\"",
                         "Flag sprite \"NOTSET@2x\" depth 5/4 in RankScreen", "UI: press MedalsTab",
                         "Amount label \"0\"", "UI: show screen FrontUI", "UI: show popup SettingsPopup",
                         "PlayerName label \"Player", "Flag sprite \"NOTSET@2x\" depth 20/5 in SettingsPopup",
                         "BestScore label \"0\"", "UI: press ChangeNameButton", "Text label \"  Neo  \"",
                         "Leaderboard: UpdateUserName(\"Neo\")", "UI: press SubmitNameButton",
                         "UI: hide popup SettingsPopup"},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << r.output;
    // The popup still shows in the dumps of frames 460 and 2195, and is gone by the one of frame 2210.
    const std::size_t hidden = r.output.find("UI: hide popup RankLoadingPopup");
    int waiting = 0;
    for (std::size_t at = r.output.find("Loading label"); at < hidden; at = r.output.find("Loading label", at + 1))
        ++waiting;
    EXPECT_EQ(waiting, 2);
    const std::size_t second = r.output.find("ui-dump:", hidden);
    EXPECT_EQ(r.output.find("in RankLoadingPopup", second), std::string::npos);
    // The blank rename sent nothing: one name request only.
    const std::size_t first = r.output.find("Leaderboard: UpdateUserName(");
    EXPECT_EQ(r.output.find("Leaderboard: UpdateUserName(", first + 1), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("errors 0"), std::string::npos) << tests::Summary(r.output);
}

}  // namespace
