// The visible run in the game's executable, as a script plays it headless: the HUD's labels, the pause
// screen with its tasks, the resume countdown, and the sound switch kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

using tests::InOrder;
using tests::RunLanerunner;
using tests::RunResult;

// content/Demo/hud.input: the score label grows, the coin label shows the run's coins, the pause button
// brings "PauseUI" with the three tasks, resume counts 3, 2, 1 and the run goes on.
TEST(VisibleRunTest, TheHudScriptShowsScoreCoinsThePauseScreenAndTheCountdown) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --seed 1 --frames 1600 --data-dir " + data.Path() + " --input " +
                                      std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/hud.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"ScoreLabel label \"000175\"", "CoinLabel label \"0\"", "ScoreLabel label \"000704\"",
                         "CoinLabel label \"37\"", "UI: press PauseButton", "UI: show screen PauseUI",
                         "Label label \"Jump 10 times (5 left)\"", "Label label \"Roll 10 times (4 left)\"",
                         "Label label \"Collect 50 coins (49 left)\"", "UI: press ResumeButton",
                         "UI: show screen IngameUI", "CountdownLabel label \"3\"", "CountdownLabel label \"2\"",
                         "CountdownLabel label \"1\"", "ScoreLabel label \"000739\""},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << r.output;
    EXPECT_NE(r.output.find("Test hook: the timer of coinmagnet starts"), std::string::npos);
    EXPECT_NE(r.output.find("Sound: on"), std::string::npos) << "an empty store means sound on";
}

// The player's sound choice is read at boot: a fresh profile plays with sound; switched off on the front
// screen, the next start of the game stays silent.
TEST(VisibleRunTest, TheSoundSwitchIsReadAtBootAndKeptAcrossARestart) {
    tests::TempDir data;
    const std::string script = tests::Script(data, "420 press SoundOnButton\n");
    const RunResult first = RunLanerunner("--headless --frames 440 --data-dir " + data.Path() + " --input " + script);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Sound: on"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("UI: press SoundOnButton"), std::string::npos) << first.output;
    const RunResult second = RunLanerunner("--headless --frames 30 --data-dir " + data.Path());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Sound: off (the player's choice)"), std::string::npos) << second.output;
}

}  // namespace
