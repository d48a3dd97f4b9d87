// The leaderboard screen: the wait for a board that never comes, and the board's replies as a server
// would send them (recorded replies).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/NotificationSystem.h"
#include "game/screens/RankScreen.h"
#include "game/screens/TopRunScrollView.h"
#include "game/services/DateManager.h"
#include "game/services/TopRunManager.h"
#include "game/ui/UISlideInViews.h"
#include "game/ui/UISliderInController.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

// Opens the leaderboard and hands replies straight to PullListListener, so no server is involved;
// the names of the requests it would send are collected in sent.
class RankScreenTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // The date manager's state is static and can still hold a "PullList" callback from a test
        // whose server time never came, so it is reset before and after each test.
        DateManager::Reset();
        requests = TopRunManager::onRequest.Add([this](const std::string& op, const std::string&) { sent.push_back(op); });
        ui->PushScreen("FrontUI");
        // While the slide-ins are stopped, notices stay in the queue, where Notices() reads them.
        if (UISliderInController* slides = UISliderInController::Instance()) slides->SetStop(true);
    }
    void TearDown() override {
        // The handler captures this, so it is disconnected before anything else is taken down.
        requests.Reset();
        DateManager::Reset();
        InterfaceTest::TearDown();
    }
    RankScreen& Open() {
        ui->PushScreen(RankScreen::screenName);
        auto* screen = dynamic_cast<RankScreen*>(ui->GetScreenFromCache(RankScreen::screenName));
        // EXPECT is used because ASSERT works only in functions that return void.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// A board reply: the own entry, then n - 1 rows ranked from 1.
    static std::string Board(int n, int ownRank = 7) {
        // Board(3) gives ranks 7, 1, 2 with scores 9993, 9999, 9998 and names P0, P1, P2. The "i"
        // value is itself JSON packed in a string, hence the escaped quotes.
        std::string s = "[";
        for (int i = 0; i < n; ++i) {
            const int rank = i == 0 ? ownRank : i;
            s += (i ? "," : "") + std::string("{\"r\":") + std::to_string(rank) + ",\"s\":" +
                 std::to_string(10000 - rank) + R"(,"i":"{\"nick\":\"P)" + std::to_string(i) + R"(\",\"c\":\"DE\"}"})";
        }
        return s + "]";
    }
    std::string LabelText(const std::string& name) const {
        const engine::GameObject* o = FindShown(name);
        const auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    const engine::GameObject* FindShown(const std::string& name) const {
        const UIBaseScreen* screen = ui->GetScreenFromCache(RankScreen::screenName);
        if (!screen) return nullptr;
        const engine::Transform* t = screen->gameObject().transform().Find(name);
        // An object under a hidden parent counts as not shown, even if its own flag is on.
        return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
    }
    int ShownChildren(const char* cellName) const {
        const engine::Transform* table =
            ui->GetScreenFromCache(RankScreen::screenName)->gameObject().transform().Find("HighScoreView/List/Table");
        int n = 0;
        // Cells stay in the table for reuse, so inactive ones are skipped; a table that is not
        // found counts as 0.
        for (std::size_t i = 0; table && i < table->childCount(); ++i)
            n += table->GetChild(i)->gameObject().activeSelf() && table->GetChild(i)->gameObject().name == cellName;
        return n;
    }
    static std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (const auto& s : UISliderInController::Instance()->queue()) out.push_back(s.payload);
        return out;
    }
    std::vector<std::string> sent;
    engine::Connection requests;
};

TEST_F(RankScreenTest, WithoutAReplyTheLoadingPopupClosesAfterThirtySecondsOverTheOwnRankCell) {
    RankScreen& screen = Open();
    EXPECT_TRUE(Showing(RankLoadingPopup::screenName));
    EXPECT_EQ(sent, (std::vector<std::string>{"GetServerTime"})) << "the board waits for the week";
    // The board request is parked under this key until the server time arrives, which never
    // happens in this test.
    EXPECT_EQ(DateManager::serverTimeCallback.count("PullList"), 1u);
    // At 60 frames a second this is 29.8 s; the 20 frames after it make 30.2 s.
    Frames(1790);
    EXPECT_TRUE(Showing(RankLoadingPopup::screenName)) << "30 s are 1,800 frames";
    Frames(20);
    EXPECT_FALSE(Showing(RankLoadingPopup::screenName));
    // Running out of time is not recorded as a network error; the result stays as it was before
    // any reply.
    EXPECT_EQ(screen.result, RankScreen::PullListResult::None);
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Rank"), "--");
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Score"), "-----");
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Name"), PlayerInfo::Instance().topRunData().playerName);
    EXPECT_EQ(ShownChildren("TopRunCell"), 0);
    EXPECT_TRUE(Notices().empty()) << "no reply, no notice";
}

TEST_F(RankScreenTest, ABoardShowsItsTiersAndAtMostTwentyRows) {
    struct Case {
        int entries;
        int rows, tiers;
    };
    // The first entry is the player's own and gets no row, so n entries give n - 1 rows, up to 20.
    // Headings stand before ranks 1, 4 and 11: 5 entries give ranks 1 to 4 and two headings, 12
    // give ranks 1 to 11 and three. The kept list holds the own entry as well, hence its limit of
    // 21.
    RankScreen& screen = Open();
    // One screen, boards growing: rows and headings of a longer board stay for a shorter one.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{5, 4, 2}, Case{12, 11, 3}, Case{25, 20, 3}}) {
        SCOPED_TRACE(c.entries);
        screen.PullListListener(Board(c.entries));
        EXPECT_EQ(screen.result, RankScreen::PullListResult::Success);
        EXPECT_EQ(ShownChildren("TopRunCell"), c.rows);
        EXPECT_EQ(ShownChildren("TopRunTipCell"), c.tiers);
        EXPECT_EQ(PlayerInfo::Instance().pendingTopRun().list().size(), static_cast<std::size_t>(std::min(c.entries, 21)));
    }
    EXPECT_FALSE(Showing(RankLoadingPopup::screenName)) << "the reply closed the popup";
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Rank"), "7");
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Name"), "P0");
    // The child index counts headings too: three rows after index 0 put the second heading at 4,
    // and seven more rows put the third at 12.
    const engine::Transform* table = screen.gameObject().transform().Find("HighScoreView/List/Table");
    // Heading, 1-3, heading, 4-10, heading, 11-20.
    for (int at : {0, 4, 12}) EXPECT_EQ(table->GetChild(static_cast<std::size_t>(at))->gameObject().name, "TopRunTipCell") << at;
    EXPECT_EQ(Notices().back(), "Get Successed.");
    EXPECT_EQ(PlayerInfo::Instance().topRunData().country, "DE") << "the own entry's identity is taken over";
}

TEST_F(RankScreenTest, RepliesThatAreNoBoardTellWhyAndKeepWhatWasKept) {
    RankScreen& screen = Open();
    // A good board comes first, so that each bad reply has three kept entries it could wrongly
    // wipe.
    screen.PullListListener(Board(3));
    struct Case {
        const char* reply;
        RankScreen::PullListResult result;
        const char* notice;
    };
    using R = RankScreen::PullListResult;
    const Case cases[] = {
        {"", R::NetError, "Net Error"},
        {R"({"status":1,"msg":"No data this week"})", R::NoData, "No data this week"},
        {R"({"status":3,"msg":"Busy\u0007 [ff0000]now"})", R::ServerError, "Busy [ff0000]now"},
        {"not json", R::DataError, "Data Error."},
        {"[]", R::DataError, "Data Error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        screen.PullListListener(c.reply);
        EXPECT_EQ(screen.result, c.result);
        EXPECT_EQ(Notices().back(), c.notice);
        EXPECT_EQ(PlayerInfo::Instance().pendingTopRun().list().size(), 3u);
    }
    EXPECT_FALSE(UISliderInController::Instance()->topRunTipSlide->_tipLabel->supportEncoding())
        << "the server's message shows as sent, markup included";
}

TEST_F(RankScreenTest, ValuesOfAnEntryAreCheckedAndTheWeeklyBestRises) {
    RankScreen& screen = Open();
    // The own entry below scores 900, which is above 500, so the weekly best has to rise.
    PlayerInfo::Instance().SetWeeklyHighestScore(500);
    screen.PullListListener(
        R"([{"r":201,"s":900,"i":"{\"nick\":\"[b]Me[/b]\",\"c\":\"FR\"}"},)"
        R"({"r":-4,"s":"lots","i":"{\"nick\":\"\\u0001Odd\",\"c\":\"../../x\"}"},"junk",{"r":2,"i":"broken"},{"r":3}])");
    const std::vector<TopRun>& kept = PlayerInfo::Instance().pendingTopRun().list();
    ASSERT_EQ(kept.size(), 3u) << "the string and the entry with a broken \"i\" are skipped";
    // Bad values are replaced and the entry is kept: rank -4 and the score "lots" become 0, and a
    // country code that looks like a path becomes empty.
    EXPECT_EQ(kept[1].rank, 0);
    EXPECT_EQ(kept[1].highestScore, 0);
    EXPECT_EQ(kept[1].playerName, "Odd");
    EXPECT_EQ(kept[1].coutryCode, "");
    EXPECT_EQ(kept[2].playerName, "") << "no \"i\": no name";
    // The own rank is 201; ranks above 200 are not shown as a number.
    EXPECT_EQ(LabelText("HighScoreView/MyRank/MyRankCell/Rank"), "200+");
    EXPECT_EQ(PlayerInfo::Instance().topRunData().playerName, "[b]Me[/b]");
    for (const char* name : {"HighScoreView/MyRank/MyRankCell/Name", "HighScoreView/List/Table/TopRunCell/Name"}) {
        const engine::GameObject* o = FindShown(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(o->GetComponent<engine::UILabel>()->supportEncoding()) << name << ": markup shown, not applied";
    }
    EXPECT_EQ(PlayerInfo::Instance().weeklyHighestScore(), 900);
}

TEST_F(RankScreenTest, ABoardIsReusedForTwoMinutesUnlessThereIsANewBest) {
    RankScreen& screen = Open();
    screen.PullListListener(Board(4));
    ui->PushScreen("FrontUI");
    // Forgets the first opening's request, so sent holds only what reopening causes. No frames run
    // in between, so the board is far younger than two minutes.
    sent.clear();
    Open();
    EXPECT_TRUE(sent.empty()) << "kept board, no request";
    EXPECT_FALSE(Showing(RankLoadingPopup::screenName));
    ui->PushScreen("FrontUI");
    // A new best makes the kept board out of date whatever its age, and the request chain starts
    // again at the server time.
    NotificationSystem::Instance().SetNewHighScore(true);
    Open();
    EXPECT_EQ(sent, (std::vector<std::string>{"GetServerTime"}));
    EXPECT_TRUE(Showing(RankLoadingPopup::screenName));
}

TEST_F(RankScreenTest, TappingTheLoadingPopupClosesItAndSilencesTheScreen) {
    RankScreen& screen = Open();
    Frames(2);
    auto* popup = dynamic_cast<RankLoadingPopup*>(ui->GetScreenFromCache(RankLoadingPopup::screenName));
    ASSERT_NE(popup, nullptr);
    popup->OnPress(false);
    EXPECT_TRUE(Showing(RankLoadingPopup::screenName)) << "only a press down acts";
    popup->OnPress(true);
    EXPECT_FALSE(Showing(RankLoadingPopup::screenName));
    EXPECT_TRUE(screen.cancleShow);
    // The reply comes after the player has closed the popup: it brings no notice, but its one row
    // is still filled in.
    screen.PullListListener(Board(2));
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(ShownChildren("TopRunCell"), 1) << "the board still fills";
}

TEST_F(RankScreenTest, TheBackKeyClosesOnlyTheLoadingPopup) {
    RankScreen& screen = Open();
    // The script presses back on frame 3, and the five frames below run past it.
    Play("3 back\n");
    Frames(5);
    EXPECT_FALSE(Showing(RankLoadingPopup::screenName));
    EXPECT_TRUE(Showing(RankScreen::screenName)) << "the same press does not leave the screen too";
    // Back leaves the same mark as a tap on the popup, so a late reply stays quiet here too.
    EXPECT_TRUE(screen.cancleShow);
}

}  // namespace
}  // namespace game
