#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

using tests::RunLanerunner;
using tests::RunResult;
using tests::Script;
using tests::Summary;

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
    for (const char* field : {"deaths ", "revives 0", "score ", "coins ", "errors "})
        EXPECT_NE(summary.find(field), std::string::npos) << field << ": " << summary;
    EXPECT_EQ(summary.find("coins 0"), std::string::npos) << "the road carries coins: " << summary;
    EXPECT_EQ(summary.find("runs started 0"), std::string::npos) << summary;
    EXPECT_NE(r.output.find("Tutorial completed"), std::string::npos) << "a fresh profile's first run";
}

// The front screen as a player meets it: the back key asks to quit, a second press or the cancel button
// closes the question, a tap beside the start button does nothing and a tap on it starts the run.
TEST(HeadlessRunTest, TheBackKeyAsksToQuitAndTheStartButtonStartsTheRun) {
    tests::TempDir data;
    const std::string script = Script(data, "400 back\n420 back\n440 back\n460 press CancelButton\n"
                                            "480 tap 270 700\n500 tap 270 440\n");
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

// Every text asset the game asks for is shipped: a fresh data folder boots without a word about missing or
// broken content, and a script opens screens and popups by name as their buttons would.
TEST(HeadlessRunTest, AFreshStartFindsAllItsContentAndAScriptOpensScreensByName) {
    tests::TempDir data;
    const std::string script = Script(data, "400 open CoinsUI_shopPopup\n420 open Task_Popup\n440 open NoSuchPopup\n");
    const RunResult r = RunLanerunner("--headless --frames 460 --data-dir " + data.Path() + " --input " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        // The summary counts "errors"; the unknown name is refused with a warning of its own.
        if (line.rfind("lanerunner: ", 0) == 0 || line.find("NoSuchPopup") != std::string::npos) continue;
        for (const char* bad : {"not found", "error", "Error", "not exist", "did not load", "[warning]"})
            EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
    EXPECT_NE(Summary(r.output).find("errors 0"), std::string::npos) << Summary(r.output);
    std::string missing;
    EXPECT_TRUE(tests::InOrder(r.output, {"UI: open CoinsUI_shopPopup", "UI: show screen CoinsUI_shopPopup",
                                          "UI: open Task_Popup", "UI: show popup Task_Popup",
                                          "UI: open NoSuchPopup: no screen or popup of that name"},
                               &missing))
        << missing << "\n" << r.output;
}

TEST(HeadlessRunTest, TheQuitButtonEndsTheProgram) {
    tests::TempDir data;
    const std::string script = Script(data, "400 back\n410 press QuitButton\n");
    const RunResult r = RunLanerunner("--headless --frames 5000 --data-dir " + data.Path() + " --input " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(Summary(r.output).find("lanerunner: 410 frames"), std::string::npos) << Summary(r.output);
}

TEST(HeadlessRunTest, BadArgumentsAndScriptsAreRefused) {
    struct Case {
        std::string args, message;  // the script's text, for a script
    };
    for (const Case& c : {
             Case{"--frames ten", "--frames needs a whole number"},
             Case{"--no-such-flag", "unknown option --no-such-flag"},
             Case{"--frames 18446744073709551616", "--frames needs a whole number from 0 to 9223372036854775807"},
             Case{"--frames 9223372036854775808", "--frames needs a whole number"},
             Case{"--frames -1", "--frames needs a whole number"},
             Case{"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295"},
             Case{"--frames ''", "--frames needs a value, not an empty one"},
             Case{"--seed ''", "--seed needs a value"},
             Case{"--data-dir ''", "--data-dir needs a value"},
             Case{"--content-dir ''", "--content-dir needs a value"},
             Case{"--input ''", "--input needs a value"},
             Case{"--screenshot ''", "--screenshot needs a value"},
             Case{"--headless --seed", "--seed needs a value"},
         }) {
        const RunResult r = RunLanerunner(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find("lanerunner: " + c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    tests::TempDir data;
    const RunResult missing =
        RunLanerunner("--headless --data-dir " + data.Path() + " --content-dir " + data.Path() + "/none");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("The content folder " + data.Path() + "/none does not exist"), std::string::npos)
        << missing.output;
    // A frame near the integer limit would overflow the run's length: refused, not run for ever.
    for (const Case& c : {Case{"10 jump\n", "line 1: unknown command jump"},
                          Case{"2147483647 swipe up\n", "line 1: frames go up to"}}) {
        const std::string script = data.Path() + "/bad.input";
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(c.args.c_str(), f);
        std::fclose(f);
        const RunResult r = RunLanerunner("--headless --data-dir " + data.Path() + " --input " + script);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// A run started in the background: its combined output is read from a pipe.
struct Child {
    pid_t pid = -1;
    int output = -1;
};

Child StartLanerunner(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<char*> argv{const_cast<char*>(LR_LANERUNNER_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LR_LANERUNNER_EXE, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

/// Reads the child's output until it holds text (true) or it ends or the time runs out (false).
bool ReadUntil(const Child& child, std::string& output, const std::string& text, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::array<char, 4096> buf{};
    while (output.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{child.output, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) return false;
        const ssize_t n = ::read(child.output, buf.data(), buf.size());
        if (n <= 0) return false;
        output.append(buf.data(), static_cast<std::size_t>(n));
    }
    return true;
}

// Stopping the game with SIGTERM or SIGINT is a quit: the new player's profile is saved, in a window and
// headless, and the exit status names the signal.
TEST(HeadlessRunTest, AStopSignalSavesTheProfileInBothModes) {
    struct Case {
        bool headless;
        int signal;
    };
    // Both modes share the handler, so each signal is sent in one of them.
    for (const Case& c : {Case{true, SIGTERM}, Case{false, SIGINT}}) {
        SCOPED_TRACE(std::string(c.headless ? "headless" : "window") + " signal " + std::to_string(c.signal));
        tests::TempDir data;
        std::vector<std::string> args = {"--frames", "100000000", "--data-dir", data.Path()};
        if (c.headless) args.insert(args.begin(), "--headless");
        const Child child = StartLanerunner(args);
        ASSERT_GT(child.pid, 0);
        std::string output;
        const bool booted = ReadUntil(child, output, "Boot: loading finished", 60000);
        ::kill(child.pid, c.signal);
        ReadUntil(child, output, "\x04never", 60000);  // to the end of the output
        ::close(child.output);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(booted) << output;
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of quitting\n" << output;
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << output;
        EXPECT_TRUE(std::filesystem::exists(data.Path() + "/playerdata.0")) << output;
        EXPECT_TRUE(std::filesystem::exists(data.Path() + "/playerdata.1")) << output;
    }
}

// A screenshot that was asked for and not written is a failed run.
TEST(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    tests::TempDir data;
    const std::string common = " --frames 5 --data-dir " + data.Path();
    const RunResult written = RunLanerunner("--screenshot " + data.Path() + "/shot.png" + common);
    if (written.output.find("No window could be opened") != std::string::npos) GTEST_SKIP() << "no display driver";
    EXPECT_EQ(written.exitCode, 0) << written.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/shot.png"));
    for (const std::string& args : {"--screenshot " + data.Path() + "/no/such/folder/shot.png" + common,
                                    "--headless --screenshot " + data.Path() + "/headless.png" + common}) {
        const RunResult r = RunLanerunner(args);
        EXPECT_EQ(r.exitCode, 1) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("was not written"), std::string::npos) << r.output;
    }
}

// A run with a broken track catalogue from a content folder of its own: the log names the folders and
// the fault once, and the built-in table lays the track without an error every frame.
TEST(HeadlessRunTest, ABrokenTrackCatalogueFallsBackToTheBuiltInTable) {
    tests::TempDir data, content;
    std::filesystem::copy(LR_SOURCE_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
    FILE* f = std::fopen((content.Path() + "/Text/TrackPieceTypeData").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("{\n \"ZForestStaight\": \"{\\\"probability\\\":12}\",\n \"ZNoSuchPiece\": \"{}\"\n}\n", f);
    std::fclose(f);
    const RunResult r =
        RunLanerunner("--headless --frames 600 --seed 7 --data-dir " + data.Path() + " --content-dir " +
                      content.Path() + " --input " + std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/demo.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Data folder " + data.Path() + ", content folder " + content.Path()), std::string::npos);
    const std::string report = "Track catalogue Text/TrackPieceTypeData under " + content.Path() +
                               ": the entry \"ZNoSuchPiece\" (line 3) names no piece type";
    const auto at = r.output.find(report);
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(report, at + 1), std::string::npos) << "reported once";
    const std::string summary = Summary(r.output);
    EXPECT_NE(summary.find("state Running"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("meters 0,"), std::string::npos) << summary;
    const auto errors = std::stoi(summary.substr(summary.find("errors ") + 7));
    EXPECT_LT(errors, 20) << summary;
}

}  // namespace
