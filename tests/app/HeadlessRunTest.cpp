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

// The shipped demo script: the front screen, a tap that starts a run, steering and swipes, and the
// main-menu button that leaves the run.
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

// The autopilot plays from the front screen through the same input path as a script; its summary counts
// what ended its runs.
TEST(HeadlessRunTest, TheAutopilotStartsRunsAndTheSummaryCountsDeathsRevivesScoreAndCoins) {
    tests::TempDir data;
    const RunResult r = RunLanerunner("--headless --autopilot --frames 4000 --seed 5 --data-dir " + data.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string summary = Summary(r.output);
    for (const char* field : {"deaths ", "revives 0", "score ", "coins 0", "errors "})
        EXPECT_NE(summary.find(field), std::string::npos) << field << ": " << summary;
    EXPECT_EQ(summary.find("runs started 0"), std::string::npos) << summary;
    EXPECT_NE(r.output.find("Tutorial completed"), std::string::npos) << "a fresh profile's first run";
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
