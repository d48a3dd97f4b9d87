// The daily word in play: the game asks the local daily-quest server (its own process on an ephemeral
// loopback port), lays the word's letters in the runs and pays the ladder's first step once the word is
// complete; with a server whose check differs, or with none, no word and no letter.
#include <gtest/gtest.h>

#include "tests/app/RunLanerunner.h"
#include "tests/support/DailyServerProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

using tests::DailyServerProcess;
using tests::RunLanerunner;
using tests::RunResult;

// The server gets the same local time and zone as Play gives the game, so both sides agree on
// which day's word is meant.
const std::vector<std::string> kMonday = {"--clock", "2027-01-04T10:00:00"};
const std::vector<std::pair<std::string, std::string>> kBerlin = {{"TZ", "Europe/Berlin"}};

// The autopilot's seed 1 takes both letters in its first run, well within the frames.
RunResult Play(const std::string& server) {
    // Both environment guards must outlive the run below, because the child process inherits the
    // environment as it stands when it starts. The second keeps a server address set on the
    // developer's machine from reaching the game, which the run with an empty server relies on.
    tests::ScopedEnv zone("TZ", "Europe/Berlin");
    tests::ScopedEnv noServer("LANERUNNER_DAILY_SERVER", std::nullopt);
    // A fresh folder for each call means no streak or collected letter carries over, so a
    // completed word is day 1 in a row.
    tests::TempDir data;
    return RunLanerunner("--headless --autopilot --seed 1 --frames 4300 --clock 2027-01-04T10:00:00 --data-dir " +
                         data.Path() + (server.empty() ? "" : " --daily-server " + server));
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DailyWordRunTest, TheWordArrivesItsLettersAreTakenInTheRunsAndTheCompleteWordPays) {
    DailyServerProcess server("GO\n", kMonday, kBerlin);
    ASSERT_FALSE(server.Url().empty()) << server.Log();
    const RunResult r = Play(server.Url());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(tests::InOrder(r.output,
                               {"Daily word: \"GO\", 50", "UI: show screen FrontUI", "Game: Running",
                                "Pickup: letter G of the daily word \"GO\"", "Pickup: letter O of the daily word \"GO\"",
                                "Daily word: \"GO\" complete, day 1 in a row: 250 coins", "UI: notice letters coins shows"},
                               &missing))
        << missing << "\n" << r.output;
    EXPECT_EQ(Count(r.output, "complete, day"), 1u) << "paid once";
    // GO has two letters, so a third pickup would mean that letters were still laid after the word
    // was complete.
    EXPECT_EQ(Count(r.output, "Pickup: letter"), 2u) << "no letter is laid once the word is complete";
    EXPECT_EQ(Count(server.Log(), "answered a request"), 1u) << "one request: the word has not expired";
    EXPECT_NE(tests::Summary(r.output).find("errors 0"), std::string::npos) << tests::Summary(r.output);
}

TEST(DailyWordRunTest, AServerWithAnotherCheckOrNoServerBringsNoWordAndNoLetters) {
    // Word, clock and zone match the passing test and only the check value differs, so a refusal
    // can only come from the check.
    DailyServerProcess forger("GO\n", kMonday, {{"TZ", "Europe/Berlin"}, {"LANERUNNER_DAILY_CHECK", std::string(42, 'F')}});
    ASSERT_FALSE(forger.Url().empty()) << forger.Log();
    const RunResult wrong = Play(forger.Url());
    ASSERT_EQ(wrong.exitCode, 0) << wrong.output;
    EXPECT_EQ(Count(wrong.output, "Daily word: the reply fails its check"), 1u) << wrong.output;
    EXPECT_EQ(Count(forger.Log(), "answered a request"), 1u);

    // An empty address leaves the option off the command line.
    const RunResult none = Play("");
    ASSERT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(none.output.find("Daily word: no daily-quest server is set"), std::string::npos) << none.output;
    for (const RunResult* r : {&wrong, &none}) {
        EXPECT_EQ(r->output.find("Pickup: letter"), std::string::npos);
        // The opening quote matters: it matches the announcement of a word but not the refusal
        // messages, which also start with "Daily word: ".
        EXPECT_EQ(r->output.find("Daily word: \""), std::string::npos);
        // Without this, a game that never reached a run would pass the two absence checks above.
        EXPECT_NE(r->output.find("Game: Running"), std::string::npos) << "the runs themselves go on";
    }
}

TEST(DailyWordRunTest, TheServerAddressAndClockOptionsAreChecked) {
    for (const char* bad : {"--daily-server ftp://127.0.0.1:1", "--daily-server 127.0.0.1:80", "--clock 2027-01-04",
                            "--clock 2027-02-30T10:00:00", "--clock"}) {
        // The bad option goes last, so the bare "--clock" really has no value after it. The other
        // cases are a wrong scheme, no scheme, a date without a time and a day that February
        // lacks.
        const RunResult r = RunLanerunner(std::string("--headless --frames 1 ") + bad);
        EXPECT_EQ(r.exitCode, 2) << bad << "\n" << r.output;
    }
    tests::TempDir data;
    const RunResult https = RunLanerunner("--headless --frames 1 --data-dir " + data.Path() +
                                          " --daily-server https://127.0.0.1:1");
    // Nothing has to answer at that address: exit code 0 rather than 2 shows that the https form
    // is accepted.
    EXPECT_EQ(https.exitCode, 0) << https.output;
}

}  // namespace
