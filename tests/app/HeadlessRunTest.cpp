#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunLanerunner(const std::string& args) {
    RunResult r;
    const std::string cmd = std::string(LR_LANERUNNER_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The shipped demo script: the front screen, its start button, steering and swipes, and the main-menu
// button that leaves the run.
TEST(HeadlessRunTest, TheDemoScriptStartsARunAndReturnsToTheMenu) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --frames 1400 --seed 7 --data-dir " + data.Path() +
                                      " --input " + std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/demo.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string order[] = {"Game: GameIntro", "Game: TopMenu", "Game: Intro", "Game: Running",
                                 "Button GoToMainMenuFromGame", "Game: TopMenu"};
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = r.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.output;
    }
    EXPECT_NE(r.output.find("runs started 1"), std::string::npos) << r.output;
}

/// The summary line a run ends with ("lanerunner: N frames, ..."), or the whole output when there is none.
std::string Summary(const std::string& output) {
    const auto at = output.rfind("lanerunner: ");
    return at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at);
}

// A script is only good for screen captures if the window, stepping by the fixed step, plays the very run
// the headless game plays: same frames, same state, same distance.
TEST(HeadlessRunTest, AFixedStepWindowPlaysTheScriptAsHeadless) {
    const std::string script = " --seed 3 --frames 840 --input " + std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/demo.input";
    tests::TempDir headlessData, windowData;
    const RunResult headless = RunLanerunner("--headless --data-dir " + headlessData.Path() + script);
    const RunResult window = RunLanerunner("--fixed-step --data-dir " + windowData.Path() + script);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    ASSERT_EQ(window.exitCode, 0) << window.output;
    if (window.output.find("No window could be opened") != std::string::npos) GTEST_SKIP() << "no display driver";
    EXPECT_NE(Summary(headless.output).find("state Running"), std::string::npos) << Summary(headless.output);
    EXPECT_EQ(Summary(window.output), Summary(headless.output));
}

/// Writes a script into the folder and answers its path.
std::string Script(const tests::TempDir& dir, const std::string& text) {
    const std::string path = dir.Path() + "/play.input";
    FILE* f = std::fopen(path.c_str(), "w");
    if (f) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    return path;
}

// The front screen as a player meets it: the back key asks to quit, a second press or the cancel button
// closes the question, a tap beside the start button does nothing and a tap on it starts the run.
TEST(HeadlessRunTest, TheBackKeyAsksToQuitAndTheStartButtonStartsTheRun) {
    tests::TempDir data;
    const std::string script = Script(data, "400 back\n420 back\n440 back\n460 press CancelButton\n"
                                            "480 tap 270 700\n500 tap 270 200\n");
    const RunResult r = RunLanerunner("--headless --frames 560 --data-dir " + data.Path() + " --input " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string order[] = {"UI: show screen FrontUI", "UI: show popup EXITPopup", "UI: hide popup EXITPopup",
                                 "UI: show popup EXITPopup", "UI: press CancelButton", "UI: hide popup EXITPopup",
                                 "Game: Intro", "UI: hide screen FrontUI"};
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = r.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.output;
    }
    EXPECT_NE(Summary(r.output).find("runs started 1"), std::string::npos) << Summary(r.output);
}

TEST(HeadlessRunTest, TheQuitButtonEndsTheProgram) {
    tests::TempDir data;
    const std::string script = Script(data, "400 back\n410 press QuitButton\n");
    const RunResult r = RunLanerunner("--headless --frames 5000 --data-dir " + data.Path() + " --input " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(Summary(r.output).find("lanerunner: 410 frames"), std::string::npos) << Summary(r.output);
}

TEST(HeadlessRunTest, BadArgumentsAndScriptsAreRefused) {
    EXPECT_EQ(RunLanerunner("--frames ten").exitCode, 2);
    EXPECT_EQ(RunLanerunner("--no-such-flag").exitCode, 2);
    tests::TempDir data;
    const std::string script = data.Path() + "/bad.input";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("10 jump\n", f);
    std::fclose(f);
    const RunResult r = RunLanerunner("--headless --data-dir " + data.Path() + " --input " + script);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("line 1"), std::string::npos) << r.output;
}

}  // namespace
