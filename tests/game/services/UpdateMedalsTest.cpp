// The weekly medals and the identity the leaderboard keeps, fed with recorded replies (no server answers
// here, so these replies bind any server connected later).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/DateManager.h"
#include "game/services/TopRunManager.h"
#include "game/services/UpdateMedals.h"
#include "tests/game/profile/ProfileTest.h"

namespace game {
namespace {

// Fixture for the medal update. Much of what it works on is static (the achievement list, the week
// from the date manager, the first-run flag), so it is put back both before and after each test.
// Nothing here answers a request: the tests record what is asked and hand the reply to the
// listener themselves.
class UpdateMedalsTest : public testing::ProfileTest {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        DateManager::Reset();
        UpdateMedals::hasOldUseInfo = true;
        Achievements::achievementArray.clear();
        // One achievement for each type that medals advance. The aim of 10 lies well above the
        // single step a test adds.
        for (AchieveType type : {AchieveType::goodplayer, AchieveType::master, AchieveType::prefessional}) {
            auto a = std::make_shared<Achieves>();
            a->type = type;
            a->aim = 10;
            Achievements::achievementArray.push_back(a);
        }
        // Each request is kept as one line, the operation with its arguments in brackets, so order
        // and content can be compared at once.
        requests = TopRunManager::onRequest.Add(
            [this](const std::string& op, const std::string& args) { sent.push_back(op + "(" + args + ")"); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before the rest is taken down.
        requests.Reset();
        Achievements::achievementArray.clear();
        DateManager::Reset();
        UpdateMedals::hasOldUseInfo = true;
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    /// A phone whose medals were settled before, in week 202701, now in week 202702.
    static void SettledPhone() {
        // This key marks the first-run takeover as done. With it set, and the stored week behind
        // the ranking week, an update goes straight to the medals.
        engine::KeyValueStore::Instance().SetInt("FirstUpdateUserInfo", 1);
        PlayerInfo::Instance().topRunData().weekstring = "202701";
        DateManager::RankWeekString = "202702";
    }
    static float Progress(std::size_t i) { return Achievements::achievementArray[i]->currentGoal; }

    engine::Scene scene;
    std::vector<std::string> sent;
    engine::Connection requests;
};

TEST_F(UpdateMedalsTest, TheRankOfTheWeekBeforeGivesItsMedal) {
    struct Case {
        const char* reply;
        int gold, silver, bronze;
    };
    // Ranks 1 to 3 give gold, 4 to 10 silver, 11 to 20 bronze; the rows sit on the edges of these
    // ranges. Rank 21, zero, a negative rank, a rank sent as text and a fraction give nothing.
    const Case cases[] = {
        {R"([{"r":3,"s":900}])", 1, 0, 0}, {R"([{"r":1}])", 1, 0, 0},  {R"([{"r":4}])", 0, 1, 0},
        {R"([{"r":10}])", 0, 1, 0},         {R"([{"r":11}])", 0, 0, 1}, {R"([{"r":20}])", 0, 0, 1},
        {R"([{"r":21}])", 0, 0, 0},         {R"([{"r":0}])", 0, 0, 0},  {R"([{"r":-2}])", 0, 0, 0},
        {R"([{"r":"3"}])", 0, 0, 0},        {R"([{"r":2.5}])", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reset();
        // Medals and achievement progress add up, so every row starts again from a new identity
        // and zero progress.
        PlayerInfo::Instance().topRunData() = TopRunData();
        for (auto& a : Achievements::achievementArray) a->currentGoal = 0;
        SettledPhone();
        sent.clear();
        UpdateMedals::UpdateUserInfo();
        // The list asked for is that of the stored week, 202701, because medals are given for the
        // week that has ended and not for the running one.
        ASSERT_EQ(sent, (std::vector<std::string>{"PullList(\"Highscore\", 0, 1, \"\", \"202701\", \"\")"}));
        UpdateMedals::UpdateUserInfoListener(c.reply);
        const TopRunData& id = PlayerInfo::Instance().topRunData();
        EXPECT_EQ(id.hasGoldMedal, c.gold);
        EXPECT_EQ(id.hasSliverMedal, c.silver);
        EXPECT_EQ(id.hasBronzeMedal, c.bronze);
        // A row gives at most one medal, so this sum is 0 or 1. All three achievements move by it,
        // whichever metal it was.
        const float medal = static_cast<float>(c.gold + c.silver + c.bronze);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Progress(i), medal) << "achievement " << i;
        // The week moves on even when the rank earned nothing. Otherwise the phone would ask about
        // 202701 again at every update.
        EXPECT_EQ(id.WeekString(), "202702") << "the week is settled";
        ASSERT_EQ(sent.size(), 2u);
        // The second request sends the changed identity back. Its JSON is serialized once more as
        // a string, so it arrives quoted and escaped as a single argument.
        EXPECT_EQ(sent[1], "UpdateUserInfo(" + QelmoJson::Serialize(JsonValue(id.ToUserInfo())) + ")");
    }
}

TEST_F(UpdateMedalsTest, ANewWeekResetsTheWeeklyBestAndTheSameWeekAsksNothing) {
    SettledPhone();
    PlayerInfo::Instance().SetWeeklyHighestScore(5000);
    NotificationSystem::Instance().SetNewHighScore(true);
    // The weekly best and the new-record mark are cleared by the update call itself; no reply is
    // fed in this test.
    UpdateMedals::UpdateUserInfo();
    EXPECT_EQ(PlayerInfo::Instance().weeklyHighestScore(), 0);
    EXPECT_FALSE(NotificationSystem::Instance().NewHighScore());
    // The first update has already recorded its request, so the list is emptied before checking
    // that the second one asks nothing.
    sent.clear();
    PlayerInfo::Instance().topRunData().weekstring = "202702";
    UpdateMedals::UpdateUserInfo();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(UpdateMedals::HasUpdateMedals());
}

TEST_F(UpdateMedalsTest, AFirstRunTakesOverTheServersIdentityBeforeAnyMedal) {
    // The settled-phone helper is left out on purpose: without its key the update takes the
    // first-run path, even though the stored week differs here too.
    DateManager::RankWeekString = "202702";
    PlayerInfo::Instance().topRunData().playerName = "Here";
    UpdateMedals::UpdateUserInfo();
    EXPECT_FALSE(UpdateMedals::hasOldUseInfo) << "the medal update never ran on this phone";
    // The identity travels as JSON text inside the "i" string, so it is parsed a second time. Rank
    // 2 would earn a gold medal on the ordinary path; gold staying at 4 shows that this path only
    // copies.
    UpdateMedals::UpdateUserInfoListener(
        R"([{"r":2,"i":"{\"c\":\"SE\",\"w\":\"202702\",\"g\":4,\"s\":1,\"b\":0,\"nick\":\"Neo\"}"}])");
    const TopRunData& id = PlayerInfo::Instance().topRunData();
    EXPECT_EQ(id.playerName, "Neo");
    EXPECT_EQ(id.country, "SE");
    EXPECT_EQ(id.hasGoldMedal, 4) << "taken over, no medal added for the rank";
    EXPECT_EQ(id.WeekString(), "202702");
    // With the flag set again, later replies are treated as medal replies.
    EXPECT_TRUE(UpdateMedals::hasOldUseInfo);
    EXPECT_EQ(Progress(0), 0.0f);
}

TEST_F(UpdateMedalsTest, RepliesThatAreNoListOfObjectsChangeNothing) {
    SettledPhone();
    const std::string before = PlayerInfo::Instance().topRunData().ToJson();
    // Covers no text, a status object, an empty list, an entry without a rank, an entry that is no
    // object, an object outside a list, a cut-off list and an identity that does not parse.
    for (const char* reply : {"", R"({"status":1,"msg":"no data"})", "[]", "[{}]", "[5]", "{\"r\":1}", "[{\"r\":1",
                              R"([{"i":"not json"}])"})
        UpdateMedals::UpdateUserInfoListener(reply);
    // The JSON includes the week, so this also shows that 202701 is still open and its medal can
    // be fetched later.
    EXPECT_EQ(PlayerInfo::Instance().topRunData().ToJson(), before);
}

TEST_F(UpdateMedalsTest, TheIdentityTakesOverOnlyValuesThatPassTheirChecks) {
    TopRunData& id = PlayerInfo::Instance().topRunData();
    id.playerName = "Old";
    EXPECT_EQ(id.ToUserInfo().rfind(R"({"c":"NOTSET","w":"201822","g":0,"s":0,"b":0,"nick":)", 0), 0u);
    EXPECT_EQ(id.ToUserInfo(), R"({"c":"NOTSET","w":"201822","g":0,"s":0,"b":0,"nick":"Old"})");

    // Feeds one parsed object to the identity. A failed assertion leaves only this lambda, not the
    // whole test.
    auto take = [&id](const char* json) {
        const std::optional<JsonValue> v = QelmoJson::Deserialize(json);
        ASSERT_TRUE(v && v->IsObject()) << json;
        id.PopulateFromJson(v->AsObject());
    };
    take(R"({"nick":"Neo"})");
    EXPECT_EQ(id.ToUserInfo(), R"({"c":"NOTSET","w":"201822","g":0,"s":0,"b":0,"nick":"Neo"})") << "only the name";
    // Every field breaks its own rule: a space in the country, a letter in the week, a negative
    // count, one above the int range, a number sent as text and a name of nothing but spaces. Each
    // is skipped and the old value stays.
    take(R"({"c":"D E","w":"2027x1","g":-1,"s":2147483648,"b":"7","nick":"   "})");
    EXPECT_EQ(id.ToUserInfo(), R"({"c":"NOTSET","w":"201822","g":0,"s":0,"b":0,"nick":"Neo"})") << "nothing passes";
    take(R"({"c":"FR","w":"202702","g":1,"s":2,"b":3,"nick":"  Zed\u0007 the [b]Runner[/b] of all time "})");
    EXPECT_EQ(id.country, "FR");
    EXPECT_EQ(id.WeekString(), "202702");
    // Packs the three counts into one number, a decimal digit each: 1 + 20 + 300 = 321, so swapped
    // medals would show.
    EXPECT_EQ(id.hasGoldMedal + id.hasSliverMedal * 10 + id.hasBronzeMedal * 100, 321);
    // The bell character and the outer spaces go first, then the text is cut: "Zed the " is 8
    // characters, "[b]" makes 11 and "Runne" 16. Markup is not removed, only cut like any other
    // text.
    EXPECT_EQ(id.playerName, "Zed the [b]Runne") << "no control character, at most 16 characters";

    // The profile was saved with the identity.
    PlayerInfo::Instance().SaveIfDirty();
    // Drops the profile in memory, so the name checked next has to come from what was saved.
    Reset();
    EXPECT_EQ(PlayerInfo::Instance().topRunData().playerName, "Zed the [b]Runne");
}

}  // namespace
}  // namespace game
