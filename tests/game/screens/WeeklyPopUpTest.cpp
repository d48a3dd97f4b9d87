// The weekly tasks popup: three tasks drawn once a week (the week starting on Monday), progress from play,
// claims, and a refresh granted only for a video watched to its end.
#include <gtest/gtest.h>

#include <set>

#include "engine/ads/AdNetwork.h"
#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/screens/WeeklyPopUp.h"
#include "game/services/DateManager.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

using engine::WallClock;

// Builds an open catalogue entry with no progress. In these tests complete is 0 while a task is
// open, 1 once it is reached and 2 once its reward is claimed.
Achieves Entry(AchieveType type, float aim, const char* reward, int amount) {
    Achieves a;
    a.type = type;
    a.aim = aim;
    a.rewardType = reward;
    a.rewardNum = amount;
    a.achieveDes = std::string(EnumName(type));
    return a;
}

// Runs the popup against a pinned clock and a small catalogue of its own. Clock, catalogue and
// service hooks are all static, so TearDown has to put each of them back or the next test would
// inherit it.
class WeeklyPopUpTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        // Zone and time are pinned before the base class and the services start, so whatever they
        // read from the clock falls in the same week.
        WallClock::SetLocalOffset(0);
        At(2027, 1, 6);  // a Wednesday
        InterfaceTest::SetUp();
        PlayerInfo::ConnectServices();
        Achievements::weeklyTasks = {Entry(AchieveType::CollectCoins1, 500, "gold", 300),
                                     Entry(AchieveType::Scores1, 1000, "diamond", 15),
                                     Entry(AchieveType::OpenBox1, 2, "gold", 200),
                                     Entry(AchieveType::DieForFall1, 3, "diamond", 5)};
        ui->PushScreen("FrontUI");
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        Achievements::weeklyTasks.clear();
        // What the profile's services installed.
        RewardManager::pending = {};
        AchievesManager::currentWeeklyTasks = nullptr;
        Chest::rewardOfFirstOpen = {};
        // An empty value lifts the pin and hands the clock and the zone back to the machine.
        WallClock::SetFixed(std::nullopt);
        WallClock::SetLocalOffset(std::nullopt);
    }
    // The civil time is converted with offset 0, matching the local offset set in SetUp, so the
    // date given here is also the local date the popup sees.
    static void At(int year, int month, int day, int hour = 12) {
        WallClock::SetFixed(WallClock::FromCivil({year, month, day, hour, 0, 0, 0}, 0));
    }
    // The popup comes from the screen cache, so a reference taken at one opening is still used by
    // the tests after Close and a second Open.
    WeeklyPopUp& Open() {
        ui->QueuePopup(WeeklyPopUp::screenName);
        auto* popup = dynamic_cast<WeeklyPopUp*>(ui->GetScreenFromCache(WeeklyPopUp::screenName));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    void Close() { ui->ClosePopupByName(WeeklyPopUp::screenName); }
    // This is the profile's own list, not a copy: the tests write progress and states straight
    // into it.
    static std::vector<Achieves>& Tasks() { return PlayerInfo::Instance().CurrentWeeklyTaks(); }
    static std::string Types() {
        std::string s;
        for (const Achieves& t : Tasks()) s += std::string(EnumName(t.type)) + " ";
        return s;
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
};

TEST_F(WeeklyPopUpTest, TasksAreDrawnOnceAWeekAndAReachedOneIsKept) {
    PlayerInfo& p = PlayerInfo::Instance();
    // Saving first clears the dirty flag; without that, finding it set after Open would prove
    // nothing about the draw.
    p.Save();
    ASSERT_FALSE(p.dirty());
    Open();
    ASSERT_EQ(Tasks().size(), 3u) << "the first opening draws, on a Wednesday too";
    EXPECT_TRUE(p.dirty()) << "the new tasks are saved with the profile";
    const std::string drawn = Types();
    Close();
    At(2027, 1, 10, 23);  // Sunday night: the same week
    Open();
    EXPECT_EQ(Types(), drawn) << "opened again in the same week, the tasks stay";
    Close();

    Tasks()[1].complete = 1;  // reached, not claimed
    const AchieveType reached = Tasks()[1].type;
    // Every kept task now has progress above zero, so a fresh draw shows by its 0 even if chance
    // picks the same type again.
    for (Achieves& t : Tasks()) t.currentGoal = t.complete ? t.aim : 1;
    At(2027, 1, 11, 0);  // Monday
    Open();
    EXPECT_EQ(Tasks()[1].type, reached) << "a reached task is never dropped";
    EXPECT_EQ(Tasks()[1].complete, 1);
    EXPECT_EQ(Tasks()[0].currentGoal + Tasks()[2].currentGoal, 0.0f) << "the others are new";
}

TEST_F(WeeklyPopUpTest, EveryCatalogueEntryCanBeDrawnAsACopy) {
    std::set<int> seen;
    // A null argument excludes nothing. With even draws, the chance that 200 of them miss a given
    // one of the four entries is (3/4)^200, practically zero.
    for (int i = 0; i < 200; ++i) seen.insert(static_cast<int>(WeeklyPopUp::DrawFromCatalogue(nullptr).type));
    EXPECT_EQ(seen.size(), 4u) << "the last entry too";
    Open();
    // Progress is written to a drawn task to show that the draw copied the entry; a shared entry
    // would carry the 5 back into the catalogue.
    Tasks()[0].currentGoal = 5;
    for (const Achieves& entry : Achievements::weeklyTasks) EXPECT_EQ(entry.currentGoal, 0.0f) << "the catalogue is untouched";
    const Achieves first = Tasks()[0];
    // The task passed in is the one being replaced, and its type must not come up again; three of
    // the four entries remain to be drawn.
    for (int i = 0; i < 50; ++i) EXPECT_NE(WeeklyPopUp::DrawFromCatalogue(&first).type, first.type);
}

TEST_F(WeeklyPopUpTest, ProgressFromPlayShowsAndAReachedTaskIsClaimedOnce) {
    Achievements::weeklyTasks = {Entry(AchieveType::CollectCoins1, 500, "gold", 300),
                                 Entry(AchieveType::CollectGems1, 5, "diamond", 15)};
    // This opening makes the week's draw. The later Open falls in the same week and so keeps the
    // tasks set by hand in between.
    WeeklyPopUp& popup = Open();
    Close();
    // The same task in slots 1 and 3, whatever was drawn: set them.
    PlayerInfo::Instance().SetCurrentWeeklyTaks({Achievements::weeklyTasks[0], Achievements::weeklyTasks[1],
                                                 Achievements::weeklyTasks[1]});
    // Progress is reported by type, not by slot: 120 coins leave slot 0 short of 500, while 5 gems
    // reach the aim of 5 in slots 1 and 2 together.
    AchievesManager::Instance().DidWeeklyTasks(AchieveType::CollectCoins1, 120);
    AchievesManager::Instance().DidWeeklyTasks(AchieveType::CollectGems1, 5);
    Open();
    EXPECT_EQ(popup.slots[0].progressText->textValue(), "120/500");
    EXPECT_TRUE(Shown(popup.slots[0].rewardObj));
    EXPECT_TRUE(Shown(popup.slots[2].getReward));
    EXPECT_FALSE(Shown(popup.slots[2].rewardObj));
    EXPECT_EQ(popup.slots[2].getIcon->spriteName(), "A_gemsa");
    EXPECT_EQ(popup.slots[2].rewardIcon->spriteName(), "A_gemsa");
    PlayerInfo& p = PlayerInfo::Instance();
    const int keys = p.amountOfKeys();
    // The second click finds the task already claimed and pays nothing, so the keys rise by 15 and
    // not by 30. A "diamond" reward is paid in keys.
    popup.OnClickGetTask3Reward();
    popup.OnClickGetTask3Reward();
    EXPECT_EQ(p.amountOfKeys(), keys + 15);
    EXPECT_TRUE(Shown(popup.slots[2].complet));
    EXPECT_FALSE(Shown(popup.slots[2].getReward));
    popup.OnClickGetTask2Reward();
    EXPECT_TRUE(Shown(popup.refreshButton));
    // Slot 0 stands at 120 of 500, so it is marked as reached by hand to make its claim possible.
    // Until then it is the one unclaimed task that keeps the refresh button on show.
    Tasks()[0].complete = 1;
    popup.OnClickGetTask1Reward();
    EXPECT_FALSE(Shown(popup.refreshButton)) << "all three claimed: nothing left to refresh";
}

TEST_F(WeeklyPopUpTest, TheRefreshNeedsAVideoWatchedToItsEnd) {
    WeeklyPopUp& popup = Open();
    // A claimed first task of a type the catalogue lacks (no draw repeats it), a reached one, an open one.
    Achieves claimed = Entry(AchieveType::UserSaveMe1, 1, "gold", 10), reached = Tasks()[1], open = Tasks()[2];
    claimed.complete = 2;
    reached.complete = 1;
    open.currentGoal = 1;
    PlayerInfo::Instance().SetCurrentWeeklyTaks({claimed, reached, open});
    // A copy, because the refresh changes the profile's list in place.
    const std::vector<Achieves> before = Tasks();

    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(0.5f, false));
    Frames(1);
    popup.OnClickRefresh();
    Frames(90);
    EXPECT_EQ(Tasks()[2].currentGoal, 1.0f) << "a video closed before its end refreshes nothing";
    // The stored count rises only with a granted refresh, so the closed video leaves it at 0 and
    // the watched one takes it to 1.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("WeeklyReClick"), 0);

    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(0.5f, true));
    Frames(1);
    popup.OnClickRefresh();
    EXPECT_EQ(Tasks()[2].currentGoal, 1.0f) << "nothing is granted when the video is only asked for";
    Frames(90);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("WeeklyReClick"), 1);
    EXPECT_EQ(Tasks()[0].type, before[0].type);
    EXPECT_EQ(Tasks()[0].complete, 2) << "claimed and reached tasks stay";
    EXPECT_EQ(Tasks()[1].complete, 1);
    // The open task was given progress 1 above, so the 0 shows a new draw whatever its type.
    EXPECT_EQ(Tasks()[2].currentGoal, 0.0f) << "the open one is drawn again";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Before the leaderboard's clock has come the popup counts down the local week its tasks are drawn for;
// after, the leaderboard's week.
TEST_F(WeeklyPopUpTest, TheTimeLeftIsTheLocalWeeksUntilTheServerTimeComes) {
    // Forgets any server time left in the static state, so the first count has only the local
    // clock to go by.
    DateManager::Reset();
    WeeklyPopUp& popup = Open();
    Frames(1);
    EXPECT_EQ(popup.timeLbl->text(), "108:0:0LEFT") << "Wednesday noon: four and a half days to Monday";
    DateManager::serverTime = 1799269013;  // Wednesday 6 January 2027 20:56:53 UTC
    DateManager::time = 0;
    Frames(1);
    // The local clock still stands at noon, which would give 108 hours; 99 can only come from the
    // server time. The seconds are left out of the comparison because this count runs on in real
    // time.
    EXPECT_EQ(popup.timeLbl->text().substr(0, 5), "99:3:") << popup.timeLbl->text();
    // The fixture does not reset DateManager, so the server time set here has to be dropped before
    // the next test.
    DateManager::Reset();
}

}  // namespace
}  // namespace game
