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

/// The real time a notice log line carries, or -1.
double NoticeTime(const std::string& output, const std::string& line) {
    const std::size_t at = output.find("UI: notice " + line + " (real time ");
    if (at == std::string::npos) return -1;
    return std::stod(output.substr(output.find("(real time ", at) + 11));
}

// content/Demo/hud.input: the score label grows, the coin label shows the run's coins, a power-up's bar
// empties, two completed tasks show their notices, the second going while the run is paused, the pause
// button brings "PauseUI" with the three tasks and the time stopped, resume counts 3, 2, 1 and the run
// goes on.
TEST(VisibleRunTest, TheHudScriptShowsScoreCoinsSlotsNoticesThePauseScreenAndTheCountdown) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --seed 1 --data-dir " + data.Path() + " --input " +
                                      std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/hud.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"ScoreLabel label \"000256\"", "CoinLabel label \"0\"",
                         "UI: notice task \"50 coins collected\" shows", "ScoreLabel label \"000789\"",
                         "CoinLabel label \"94\"", "BarFill sprite \"white\" filled 0.92",
                         "BarFill sprite \"white\" filled 0.80", "UI: notice task gone", "UI: notice task \"10 rolls\" shows",
                         "UI: press PauseButton", "UI: show screen PauseUI", "Label label \"Jump 10 times (1\u00a0left)\"",
                         "Label label \"10 rolls\"", "Label label \"50 coins collected\"", "ui-dump: time scale 0",
                         "UI: notice task gone", "UI: press ResumeButton", "UI: show screen IngameUI",
                         "CountdownLabel label \"3\"", "CountdownLabel label \"2\"", "CountdownLabel label \"1\"",
                         "ScoreLabel label \"001815\"", "ui-dump: time scale 1", "ScoreLabel label \"001978\""},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << r.output;
    // Each notice stays 3 s and takes 1 s to go, in real time: the second one also while the run is paused.
    const double firstShown = NoticeTime(r.output, "task \"50 coins collected\" shows");
    const double firstGone = NoticeTime(r.output, "task gone");
    EXPECT_NEAR(firstGone - firstShown, 4.0, 0.1) << r.output;
    const std::size_t secondAt = r.output.find("UI: notice task \"10 rolls\" shows");
    ASSERT_NE(secondAt, std::string::npos);
    const double secondShown = NoticeTime(r.output, "task \"10 rolls\" shows");
    const double secondGone = NoticeTime(r.output.substr(secondAt), "task gone");
    EXPECT_NEAR(secondGone - secondShown, 4.0, 0.1) << r.output;
    const std::size_t pausedAt = r.output.find("UI: show screen PauseUI");
    EXPECT_LT(secondAt, pausedAt);
    EXPECT_GT(r.output.find("UI: notice task gone", secondAt), pausedAt) << "the second notice goes during the pause";
    EXPECT_NE(tests::Summary(r.output).find("deaths 0"), std::string::npos) << "the run goes on after the pause";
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

// content/Demo/skill.input: the sprint card chosen before the run is the skill the run's double tap fires;
// the next start of the game keeps the choice; a shield chosen instead puts the shield on.
TEST(VisibleRunTest, TheDoubleSkillChosenBeforeARunIsTheOneItFiresAndIsKeptAcrossARestart) {
    tests::TempDir data;
    const RunResult first = RunLanerunner("--headless --seed 1 --data-dir " + data.Path() + " --input " +
                                          std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/skill.input");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::string missing;
    EXPECT_TRUE(InOrder(first.output,
                        {"UI: show popup ChoicPowerUpPopUp", "Name label \"Sprint\"", "Requires label \"Needs 10 task sets\"",
                         "UI: press UseSkill0", "Double skill: Sprint chosen", "UI: press StartButton",
                         "Character state: Sprint", "Double skill: Sprint fires (3.0 s)", "Double skill: Sprint ends",
                         "Character state: Running"},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << first.output;

    // A later start offers the day's login bonus first: closed, the front screen is free.
    const std::string again = tests::Script(data, "395 press CloseButton\n420 press StartButton\n540 button DebugSkillCharge\n560 tap 270 600\n572 tap 270 600\n");
    const RunResult second = RunLanerunner("--headless --seed 1 --frames 620 --data-dir " + data.Path() + " --input " + again);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Double skill: Sprint fires"), std::string::npos) << second.output;

    // Chosen again, the shield: the skill starts the worn power-up.
    const std::string shield = tests::Script(data, "390 press CloseButton\n400 press SkillButton\n420 press UseSkill1\n440 press CloseButton\n"
                                                   "460 press StartButton\n580 button DebugSkillCharge\n600 tap 270 600\n"
                                                   "612 tap 270 600\n");
    const RunResult third = RunLanerunner("--headless --seed 1 --frames 640 --data-dir " + data.Path() + " --input " + shield);
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_TRUE(InOrder(third.output,
                        {"Double skill: Shield chosen", "UI: press StartButton", "Double skill: Shield fires (15.0 s)",
                         "Power-up: shield starts"},
                        &missing))
        << "missing or out of order: " << missing << "\n"
        << third.output;
}

}  // namespace
