// The game's web client and daily-word download against the local daily-quest server, over a real
// socket on an ephemeral loopback port. Each test starts its own server process and stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/WallClock.h"
#include "engine/net/CurlHttpClient.h"
#include "game/progression/DailyWord.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/DailyServerProcess.h"
#include "tests/support/HttpScene.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

using namespace std::chrono_literals;
using tests::DailyServerProcess;

const char* kWords = "# two words, one a day\nRUN\n\nbad word\n  jump  \n";
// A Monday in Berlin: 14 hours to the local midnight.
const std::vector<std::string> kMonday = {"--clock", "2027-01-04T10:00:00"};
const std::vector<std::pair<std::string, std::string>> kBerlin = {{"TZ", "Europe/Berlin"}};

/// Sends one request and polls until it is done (at most 20 s); `polls` counts the polls it took.
engine::HttpReply Exchange(engine::HttpClient& client, engine::HttpRequest request, int* polls = nullptr) {
    auto transfer = client.Send(std::move(request));
    int n = 0;
    for (auto until = std::chrono::steady_clock::now() + 20s; !transfer->done && std::chrono::steady_clock::now() < until; ++n) {
        client.Poll();
        if (!transfer->done) std::this_thread::sleep_for(2ms);
    }
    if (polls) *polls = n;
    return transfer->reply;
}

engine::HttpRequest Post(const std::string& url, engine::HttpFields form) {
    engine::HttpRequest r;
    r.method = engine::HttpRequest::Method::Post;
    r.url = url;
    r.form = std::move(form);
    return r;
}

TEST(DailyQuestServerTest, TheServerAnswersTheWordOfTheLocalDayUntilMidnightWithAGenuineCheck) {
    DailyServerProcess server(kWords, kMonday, kBerlin);
    ASSERT_FALSE(server.Url().empty()) << server.Log();
    EXPECT_EQ(server.Url().rfind("http://127.0.0.1:", 0), 0u);
    engine::CurlHttpClient client;
    const std::string key = DailyWord::GenerateKey();
    const engine::HttpReply reply = Exchange(client, Post(server.Url() + "/qv_dailyquests2.php", {{"key", key}}));
    ASSERT_TRUE(reply.ok) << reply.error;
    const std::vector<std::string> f = DailyWord::SplitReply(reply.body);
    ASSERT_EQ(f.size(), 10u) << reply.body;
    EXPECT_TRUE(DailyWord::SHA1HashCheck(f, key));
    EXPECT_FALSE(DailyWord::SHA1HashCheck(f, DailyWord::GenerateKey() + "X"));
    EXPECT_EQ(f[0], "2027-01-04");
    // Day 20822 since 1970, an even one: the first of the two words (lower case raised, the bad line skipped).
    EXPECT_EQ(f[1], "RUN");
    EXPECT_EQ(f[4], "4");
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[7], "2");
    const int secondsLeft = std::stoi(f[9]);
    EXPECT_LE(secondsLeft, 14 * 3600);
    EXPECT_GT(secondsLeft, 14 * 3600 - 30);
    EXPECT_NE(server.Log().find("line 4 is not a word"), std::string::npos) << server.Log();
    EXPECT_EQ(server.Stop(), 0) << "SIGTERM stops it in order";
}

TEST(DailyQuestServerTest, TheNextDayBringsTheNextWordAndOtherRequestsAreRefused) {
    DailyServerProcess server(kWords, {"--clock", "2027-01-05T23:59:30"}, kBerlin);
    ASSERT_FALSE(server.Url().empty()) << server.Log();
    engine::CurlHttpClient client;
    const std::string key = DailyWord::GenerateKey();
    const engine::HttpReply reply = Exchange(client, Post(server.Url() + "/qv_dailyquests2.php", {{"key", key}}));
    ASSERT_TRUE(reply.ok) << reply.error;
    const std::vector<std::string> f = DailyWord::SplitReply(reply.body);
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[1], "JUMP");
    EXPECT_LE(std::stoi(f[9]), 30);
    EXPECT_GE(std::stoi(f[9]), 1);

    struct Case {
        const char* what;
        engine::HttpRequest request;
        long status;
    };
    engine::HttpRequest get;
    get.url = server.Url() + "/qv_dailyquests2.php?key=" + key;
    const Case refused[] = {
        {"no key", Post(server.Url() + "/qv_dailyquests2.php", {}), 400},
        {"a key of another form", Post(server.Url() + "/qv_dailyquests2.php", {{"key", "ABCD999EF"}}), 400},
        {"a key with markup", Post(server.Url() + "/qv_dailyquests2.php", {{"key", "AB<b>12EF"}}), 400},
        {"another path", Post(server.Url() + "/other.php", {{"key", key}}), 404},
        {"a GET", get, 404},
        {"a huge form", Post(server.Url() + "/qv_dailyquests2.php", {{"key", std::string(5000, 'A')}}), 413},
    };
    for (const Case& c : refused) {
        const engine::HttpReply r = Exchange(client, c.request);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.error, "HTTP status " + std::to_string(c.status)) << c.what;
    }
}

// The client never waits inside a poll: a slow server runs into the request's time-out over many polls;
// a reply longer than allowed is cut off and fails.
TEST(DailyQuestServerTest, ASlowServerRunsIntoTheTimeOutAndAHugeReplyIsCutOff) {
    engine::CurlHttpClient client;
    {
        DailyServerProcess slow(kWords, {"--fault", "slow"});
        ASSERT_FALSE(slow.Url().empty()) << slow.Log();
        engine::HttpRequest r = Post(slow.Url() + "/qv_dailyquests2.php", {{"key", DailyWord::GenerateKey()}});
        r.timeoutMilliseconds = 300;
        int polls = 0;
        const engine::HttpReply reply = Exchange(client, r, &polls);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.error, "no complete reply within 300 ms");
        EXPECT_GT(polls, 10);
    }
    DailyServerProcess huge(kWords, {"--fault", "huge"});
    ASSERT_FALSE(huge.Url().empty()) << huge.Log();
    engine::HttpRequest r = Post(huge.Url() + "/qv_dailyquests2.php", {{"key", DailyWord::GenerateKey()}});
    r.maxReplyBytes = 4096;
    const engine::HttpReply reply = Exchange(client, r);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, "the reply is longer than 4096 bytes");
    EXPECT_TRUE(reply.body.empty());
    // Nothing listens here any more: a transport error, not a hang.
    const std::string gone = huge.Url();
    huge.Stop();
    const engine::HttpReply refused = Exchange(client, Post(gone + "/qv_dailyquests2.php", {{"key", "ABCD1EF"}}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

/// The daily-word component of a game scene asking the server through the real client.
class DailyWordAgainstServerTest : public ProfileTest {
protected:
    void SetUp() override {
        world.Use(std::make_unique<engine::CurlHttpClient>());
        PlayerInfo::Instance().InitNew();
    }
    void TearDown() override {
        world.scene.Clear();
        DailyWord::SetServerAddress({});
    }
    /// Starts the component against the server and runs frames until its request is answered.
    void Download(const DailyServerProcess& server) {
        DailyWord::SetServerAddress(server.Url());
        world.scene.CreateObject("DailyWord").AddComponent<DailyWord>();
        world.Frames();
        for (auto until = std::chrono::steady_clock::now() + 15s;
             engine::HttpClient::Current().InFlight() > 0 && std::chrono::steady_clock::now() < until;) {
            world.Frames();
            std::this_thread::sleep_for(2ms);
        }
        world.Frames();
    }
    tests::HttpScene world;
};

TEST_F(DailyWordAgainstServerTest, TheDayWordArrivesWithItsExpiry) {
    DailyServerProcess server("TRAIN\n", kMonday, kBerlin);
    ASSERT_FALSE(server.Url().empty()) << server.Log();
    Download(server);
    EXPECT_EQ(PlayerInfo::Instance().dailyWord(), "TRAIN");
    EXPECT_NEAR(PlayerInfo::Instance().dailyWordTimeLeft(), 14 * 3600, 30);
    EXPECT_EQ(PlayerInfo::Instance().GetNewDailyLetter(), U'T');
}

// A server that speaks with another constant, or sends a spoilt reply, changes nothing; each bad reply
// leaves one line in the log.
TEST_F(DailyWordAgainstServerTest, AWrongCheckOrASpoiltReplyChangesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> environment;
        const char* logged;
    };
    const Case cases[] = {
        {"another constant", {}, {{"LANERUNNER_DAILY_CHECK", std::string(42, 'Z')}}, "fails its check"},
        {"wrong check", {"--fault", "wrong-check"}, {}, "fails its check"},
        {"short", {"--fault", "short"}, {}, "fewer than 10"},
        {"garbage", {"--fault", "garbage"}, {}, "fewer than 10"},
        {"huge", {"--fault", "huge"}, {}, "longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.scene.Clear();
        PlayerInfo::Instance().InitNew();
        PlayerInfo::Instance().Save();
        DailyServerProcess server("TRAIN\n", c.args, c.environment);
        ASSERT_FALSE(server.Url().empty()) << server.Log();
        tests::LogCapture log;
        Download(server);
        EXPECT_EQ(PlayerInfo::Instance().dailyWord(), "");
        EXPECT_EQ(PlayerInfo::Instance().GetNewDailyLetter(), U'\0');
        EXPECT_FALSE(PlayerInfo::Instance().dirty());
        int lines = 0;
        for (const auto& [level, text] : log.lines()) lines += text.rfind("Daily word:", 0) == 0 ? 1 : 0;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.logged));
    }
}

}  // namespace
}  // namespace game::testing
