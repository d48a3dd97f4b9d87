// The daily word's download: the key, the reply's check, what a reply may carry and the pause between
// requests, against a stand-in for the network.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/HttpClient.h"
#include "game/profile/Secrets.h"
#include "game/progression/DailyWord.h"
#include "game/ui/UIScreenController.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/HttpScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace game::testing {
namespace {

using namespace std::chrono_literals;

/// The key sent with a request.
std::string KeyOf(const engine::HttpRequest& r) {
    for (const auto& [k, v] : r.form)
        if (k == "key") return v;
    return {};
}

/// A genuine reply for this request, as the server makes it: the word, f9, and the check over the fields
/// with the request's key and the constant in use.
std::string Reply(const engine::HttpRequest& r, const std::string& word, const std::string& f9,
                  std::string constant = Secrets::DefaultDailyCheck()) {
    std::vector<std::string> f = {"2027-01-04", word, "TAGTAG", "", "4", "1", "0", "3", "1799103600", f9};
    f[3] = DailyWord::ComputeCheck(f, KeyOf(r), constant);
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? ";" : "") + f[i];
    return out;
}

engine::HttpReply Ok(std::string body) { return {true, 200, std::move(body), {}}; }

class DailyWordDownloadTest : public ProfileTest {
protected:
    void SetUp() override {
        http = &world.Use(std::make_unique<tests::FakeHttpClient>());
        DailyWord::SetServerAddress("http://127.0.0.1:9/");
        engine::WallClock::SetFixed(start);
        PlayerInfo::Instance().InitNew();
    }
    void TearDown() override {
        world.scene.Clear();
        DailyWord::SetServerAddress({});
        engine::WallClock::SetFixed(std::nullopt);
    }
    DailyWord& StartComponent() { return world.scene.CreateObject("DailyWord").AddComponent<DailyWord>(); }
    void Frames() { world.Frames(2); }
    /// The component asks once as it starts; this answers that first request with `body`.
    void FirstReply(std::function<std::string(const engine::HttpRequest&)> body) {
        http->answer = [body](const engine::HttpRequest& r) { return Ok(body(r)); };
        StartComponent();
        Frames();
    }

    const engine::WallClock::TimePoint start = engine::WallClock::TimePoint(1799064000s);  // 2027-01-04 12:00 UTC
    tests::HttpScene world;
    tests::FakeHttpClient* http = nullptr;
    PlayerInfo& profile() { return PlayerInfo::Instance(); }
};

TEST_F(DailyWordDownloadTest, KeysAreFourLettersANumberBelow999AndTwoLetters) {
    std::set<std::string> keys;
    for (int i = 0; i < 2000; ++i) {
        const std::string key = DailyWord::GenerateKey();
        ASSERT_TRUE(DailyWord::IsKeyForm(key)) << key;
        keys.insert(key);
    }
    EXPECT_GT(keys.size(), 1900u) << "keys drawn one after another differ";
    for (int i = 0; i < 2000; ++i) {
        const int n = DailyWord::RandomNumber(0, 999);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 999);
    }
    EXPECT_EQ(DailyWord::RandomNumber(5, 5), 5);
    for (const char* good : {"ABCD0EF", "ZZZZ998ZZ", "QWER10TY"}) EXPECT_TRUE(DailyWord::IsKeyForm(good)) << good;
    for (const char* bad : {"", "ABCD999EF", "ABCD01EF", "abcd12EF", "ABC12EFG", "ABCD1234EF", "ABCD-1EF", "ABCDEF"})
        EXPECT_FALSE(DailyWord::IsKeyForm(bad)) << bad;
}

// The check: SHA-1 over f0 f1 f2, the key, the constant and f4 to f9, in hex of either case; a check made
// without the key or with another request's key fails.
TEST_F(DailyWordDownloadTest, TheCheckCoversTheFieldsTheKeyAndTheConstant) {
    std::vector<std::string> f = {"a", "RUN", "c", "", "e", "f", "g", "h", "i", "3600", "ignored"};
    const std::string key = "ABCD12EF";
    const std::string constant = Secrets::DefaultDailyCheck();
    f[3] = DailyWord::ComputeCheck(f, key, constant);
    EXPECT_EQ(f[3], engine::Crypto::Sha1Hex("aRUNc" + key + constant + "efghi3600"));
    EXPECT_TRUE(DailyWord::SHA1HashCheck(f, key));
    f[10] = "changed";
    EXPECT_TRUE(DailyWord::SHA1HashCheck(f, key)) << "fields after f9 do not count";
    std::string upper = f[3];
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto g = f;
    g[3] = upper;
    EXPECT_TRUE(DailyWord::SHA1HashCheck(g, key)) << "upper-case hex";
    EXPECT_FALSE(DailyWord::SHA1HashCheck(f, "ABCD13EF")) << "another request's key";
    g[3] = DailyWord::ComputeCheck(f, "", constant);
    EXPECT_FALSE(DailyWord::SHA1HashCheck(g, key)) << "made without the key";
    g = f;
    g[9] = "3601";
    EXPECT_FALSE(DailyWord::SHA1HashCheck(g, key)) << "a changed field";
    g = f;
    g.resize(9);
    EXPECT_FALSE(DailyWord::SHA1HashCheck(g, key)) << "fewer than 10 fields";
    // The constant is a setting: another one makes other checks.
    tests::ScopedEnv other("LANERUNNER_DAILY_CHECK", std::string(42, 'Z'));
    EXPECT_FALSE(DailyWord::SHA1HashCheck(f, key));
}

// A genuine reply sets the word and its expiry; the request went to the server's path with the key.
TEST_F(DailyWordDownloadTest, AGenuineReplySetsTheWordAndItsExpiry) {
    tests::LogCapture log;
    FirstReply([](const engine::HttpRequest& r) { return Reply(r, "TRAIN", "3600") + ";extra;fields"; });
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].url, "http://127.0.0.1:9/qv_dailyquests2.php");
    EXPECT_EQ(http->sent[0].method, engine::HttpRequest::Method::Post);
    EXPECT_TRUE(DailyWord::IsKeyForm(KeyOf(http->sent[0])));
    EXPECT_EQ(profile().dailyWord(), "TRAIN");
    EXPECT_NEAR(profile().dailyWordTimeLeft(), 3600, 1);
    EXPECT_EQ(profile().GetNewDailyLetter(), U'T');
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "Daily word: \"TRAIN\""));
}

// Whatever is wrong with a reply, nothing changes, one line says why, and the next try waits the pause.
TEST_F(DailyWordDownloadTest, ABadReplyChangesNothingAndIsLoggedOnce) {
    struct Case {
        const char* what;
        std::function<engine::HttpReply(const engine::HttpRequest&)> answer;
        const char* logged;
    };
    const Case cases[] = {
        {"short", [](auto& r) { return Ok(Reply(r, "RUN", "60").substr(0, 40)); }, "fewer than 10"},
        {"wrong check", [](auto& r) { return Ok(Reply(r, "RUN", "60", std::string(42, 'x'))); }, "fails its check"},
        {"garbage", [](auto&) { return Ok("\x01\xff<html>;;;"); }, "fewer than 10"},
        {"time left not a number", [](auto& r) { return Ok(Reply(r, "RUN", "12h")); }, "not a whole number"},
        {"time left too big for 32 bits", [](auto& r) { return Ok(Reply(r, "RUN", "4294967296")); }, "not a whole number"},
        {"lower case", [](auto& r) { return Ok(Reply(r, "run", "60")); }, "letters A to Z"},
        {"colour markup", [](auto& r) { return Ok(Reply(r, "[FF0000]RUN[-]", "60")); }, "letters A to Z"},
        {"empty word", [](auto& r) { return Ok(Reply(r, "", "60")); }, "letters A to Z"},
        {"32 letters", [](auto& r) { return Ok(Reply(r, std::string(32, 'A'), "60")); }, "letters A to Z"},
        {"accented", [](auto& r) { return Ok(Reply(r, "\xc3\x89T\xc3\x89", "60")); }, "letters A to Z"},
        {"transport error", [](auto&) { return engine::HttpReply{false, 0, {}, "no complete reply within 10000 ms"}; },
         "no reply from the daily-quest server (no complete reply"},
        {"server error", [](auto&) { return engine::HttpReply{false, 500, {}, "HTTP status 500"}; }, "HTTP status 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.scene.Clear();
        profile().InitNew();
        profile().InitDailyWord("KEEP", 100);
        profile().PickedupLetter(U'K');
        profile().Save();
        http->sent.clear();
        http->answer = c.answer;
        tests::LogCapture log;
        StartComponent();
        Frames();
        ASSERT_EQ(http->sent.size(), 1u);
        EXPECT_EQ(profile().dailyWord(), "KEEP");
        EXPECT_TRUE(profile().dailyWordUnlockedMask()[0]);
        EXPECT_NEAR(profile().dailyWordTimeLeft(), 100, 1);
        EXPECT_FALSE(profile().dirty());
        int lines = 0;
        for (const auto& [level, text] : log.lines()) lines += text.rfind("Daily word:", 0) == 0 ? 1 : 0;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.logged) || log.Has(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "the next try waits 120 s") ||
                    log.Has(engine::LogLevel::Error, "the next try waits 120 s"));
    }
}

// A reply's lifetime is held to 48 hours; the same word again only moves the expiry and keeps its letters.
TEST_F(DailyWordDownloadTest, TheLifetimeIsHeldTo48HoursAndTheSameWordKeepsItsLetters) {
    tests::LogCapture log;
    FirstReply([](const engine::HttpRequest& r) { return Reply(r, "RUN", "31536000"); });
    EXPECT_EQ(profile().dailyWord(), "RUN");
    EXPECT_NEAR(profile().dailyWordTimeLeft(), 48 * 3600, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "held to 172800 s"));
    profile().PickedupLetter(U'R');

    http->answer = [](const engine::HttpRequest& r) { return Ok(Reply(r, "RUN", "600")); };
    engine::WallClock::Advance(121s);
    DailyWord::Instance()->DownloadDaily();
    Frames();
    EXPECT_EQ(http->sent.size(), 2u);
    EXPECT_NEAR(profile().dailyWordTimeLeft(), 600, 1);
    EXPECT_TRUE(profile().dailyWordUnlockedMask()[0]) << "the letter collected stays";
    EXPECT_EQ(profile().GetNewDailyLetter(), U'U');
}

// Requests go out as the component starts and, for an expired word, on the front and game-over screens,
// never within 120 s of the one before.
TEST_F(DailyWordDownloadTest, AtMostOneRequestIn120SecondsAndNoneForAWordThatHasNotExpired) {
    engine::GameObject& uiObject = world.scene.CreateObject("UI");
    UIScreenController& ui = uiObject.AddComponent<UIScreenController>();
    FirstReply([](const engine::HttpRequest& r) { return Reply(r, "RUN", "30"); });
    ASSERT_EQ(http->sent.size(), 1u);
    ui.OnChangedScreen.Raise("FrontUI");
    Frames();
    EXPECT_EQ(http->sent.size(), 1u) << "the word has 30 s left";
    engine::WallClock::Advance(60s);
    ui.OnChangedScreen.Raise("FrontUI");
    ui.OnChangedScreen.Raise("GameoverUI");
    Frames();
    EXPECT_EQ(http->sent.size(), 1u) << "expired, but only 60 s after the last request";
    engine::WallClock::Advance(61s);
    ui.OnChangedScreen.Raise("IngameUI");
    Frames();
    EXPECT_EQ(http->sent.size(), 1u) << "other screens do not ask";
    ui.OnChangedScreen.Raise("GameoverUI");
    ui.OnChangedScreen.Raise("FrontUI");
    Frames();
    EXPECT_EQ(http->sent.size(), 2u) << "121 s on: one request, the second screen within the pause";
    EXPECT_NE(KeyOf(http->sent[0]), KeyOf(http->sent[1]));
    // A disabled component no longer follows the screens.
    DailyWord::Instance()->SetEnabled(false);
    engine::WallClock::Advance(200s);
    ui.OnChangedScreen.Raise("FrontUI");
    Frames();
    EXPECT_EQ(http->sent.size(), 2u);
}

// With no server set nothing is ever sent and nothing changes, as without a network.
TEST_F(DailyWordDownloadTest, WithNoServerNothingIsSent) {
    DailyWord::SetServerAddress({});
    profile().InitDailyWord("KEEP", -10);
    StartComponent();
    Frames();
    engine::WallClock::Advance(1h);
    DailyWord::Instance()->DownloadDailyIfExpired();
    Frames();
    EXPECT_TRUE(http->sent.empty());
    EXPECT_EQ(profile().dailyWord(), "KEEP");
}

}  // namespace
}  // namespace game::testing
