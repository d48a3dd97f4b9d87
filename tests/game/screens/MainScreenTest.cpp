// The front screen's first-visit popups, its start button and the quit popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "game/profile/DateTime.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/Upgrades.h"
#include "engine/ui/UICamera.h"
#include "game/screens/DailyChallengeScreen.h"
#include "game/screens/EXITPopup.h"
#include "game/screens/MainScreen.h"
#include "game/screens/NotificationIcons.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/QelmoSdk.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MainScreenTest : public testing::InterfaceTest {
protected:
    void TearDown() override {
        // The hooks are static, and one test stores a lambda that refers to its own local case
        // table, so they are emptied first here.
        MainScreen::hooks = {};
        InterfaceTest::TearDown();
    }
    // Gives null until "FrontUI" has been pushed once, since it reads the screen cache.
    MainScreen* Front() { return dynamic_cast<MainScreen*>(ui->GetScreenFromCache("FrontUI")); }
};

TEST_F(MainScreenTest, FirstVisitPopupsOpenByTheProfileAndTheDay) {
    struct Case {
        const char* what;
        bool tutorial, installedToday, bonusDue, videoReady, taskReminder, characterShop;
        int shows;  // of the front screen, the last one with the case's profile
        std::vector<std::string> queue;
        std::string top;
        int counted;  // shows counted
    };
    // The expected count tells whether a show ran to its end. A show that stops at the login bonus
    // or at the task reminder is not counted: the "no video ready" case pushes the screen twice,
    // the first push counts, the second stops at the reminder, and the count stays at 1.
    const Case cases[] = {
        {"no tutorial: nothing", false, false, true, true, true, true, 2, {}, "FrontUI", 2},
        {"first show with a login bonus due: only the bonus", true, false, true, true, true, true, 1,
         {"DailyChallengePopup"}, "FrontUI", 0},
        {"install day: neither the video offer nor the reminder, but the character shop", true, true, false, true,
         true, true, 2, {}, "CharacterScreen", 2},
        {"a later day, second show: the video offer and the character shop, not the reminder", true, false, false, true,
         true, true, 2, {"WatchVideoPopup"}, "CharacterScreen", 2},
        {"no video ready: the reminder stops the show", true, false, false, false, true, true, 2, {"Task_Popup"},
         "FrontUI", 1},
        {"only the character shop", true, false, false, false, false, true, 1, {}, "CharacterScreen", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a fresh profile, popup queue and show count, so the fixture is taken
        // down and built again inside the one test. TearDown comes first because the framework has
        // already run SetUp, and the framework's own TearDown then matches the last SetUp here.
        TearDown();
        SetUp();
        Stub("DailyChallengePopup", true);
        Stub("Task_Popup", true);
        Stub("CharacterScreen", false);
        PlayerInfo& p = PlayerInfo::Instance();
        // The earlier shows came before the tutorial was done: they only count.
        for (int i = 0; i + 1 < c.shows; ++i) ui->PushScreen("FrontUI");
        p.SetTutorialCompleted(c.tutorial);
        p.SetFirstInstallDate(c.installedToday ? DateTime::UtcNow() : DateTime::UtcNow().AddDays(-3));
        // The last video offer lies two days back in every case, so the install date and the ad
        // network are what make the cases differ in the video offer.
        p.SetLastShowWatchVideoPopupDate(DateTime::UtcNow().AddDays(-2));
        p.SetShouldShowTask1Popup(c.taskReminder);
        p.SetShouldShowPlayerMenuPopup(c.characterShop);
        // A null network stands for "no video ready"; with the local one installed the offer can
        // be made.
        engine::AdNetwork::Install(c.videoReady ? std::make_unique<engine::LocalAdNetwork>() : nullptr);
        // Capturing c by reference holds because it refers into the cases array, which outlives
        // the loop; the next turn's TearDown drops the hook before a new one is set.
        MainScreen::hooks.canOpenDailyLanding = [&c] { return c.bonusDue; };
        ui->PushScreen("FrontUI");
        // The matcher compares the order as well as the names. The character shop never appears in
        // this queue: it is pushed as a screen, so it is seen in the top screen's name instead.
        EXPECT_THAT(ui->popupQueue(), ElementsAreArray(c.queue));
        EXPECT_EQ(ui->GetTopScreenName(), c.top);
        EXPECT_EQ(Front()->showTimes(), c.counted);
        if (c.top == "CharacterScreen") {
            // Opening the shop uses up its flag, so a later show does not open it again.
            EXPECT_TRUE(p.hasShownPlayerMenuPopup());
            EXPECT_FALSE(p.shouldShowPlayerMenuPopup());
        }
    }
}

// The task reminder opens the task popup once; the character shop, which has no screen yet, keeps its
// flag for a later show.
TEST_F(MainScreenTest, TheTaskReminderOpensTheTaskPopupOnceAndTheShopWaits) {
    MainScreen::hooks.canOpenDailyLanding = [] { return false; };  // today's login bonus was taken
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetTutorialCompleted(true);
    p.SetFirstInstallDate(DateTime::UtcNow().AddDays(-3));
    p.SetShouldShowTask1Popup(true);
    p.SetShouldShowPlayerMenuPopup(true);
    ui->PushScreen("FrontUI");
    EXPECT_THAT(ui->popupQueue(), ElementsAre("Task_Popup"));
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
    // The request flag is cleared and the shown flag set together, which is what limits the
    // reminder to one showing.
    EXPECT_FALSE(p.shouldShowTask1Popup());
    EXPECT_TRUE(p.hasShownTask1Popup());
    EXPECT_FALSE(p.hasShownPlayerMenuPopup()) << "kept for a later show";
}

TEST_F(MainScreenTest, TheQuitPopupQuitsOrHandsARunToThePauseScreen) {
    ui->PushScreen("FrontUI");
    ui->PushPopup("EXITPopup");
    // The pointer is used through the whole test, across several closings and pushes, and relies
    // on the cache keeping the same popup object.
    auto* popup = dynamic_cast<EXITPopup*>(ui->GetScreenFromCache("EXITPopup"));
    ASSERT_NE(popup, nullptr);
    // No run exists at this point, so closing just uncovers the front screen.
    popup->Close();
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");

    // Over a run: the run stands still while it shows and goes on when it is cancelled.
    bool alive = true;
    UIScreenController::hooks.gameExists = [] { return true; };
    // The hook reads alive by reference, so changing the variable further down is enough to kill
    // the runner.
    UIScreenController::hooks.isRunnerDead = [&] { return !alive; };
    ui->PushScreen("IngameUI");
    ui->PushPopup("EXITPopup");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    popup->Close();
    EXPECT_EQ(ui->GetTopScreenName(), "PauseUI") << "cancelled over a run, it hands the run to the pause screen";
    // Puts the run back on top of the pause screen, so that the second cancel starts from the same
    // place as the first.
    ui->PushScreen("IngameUI");
    alive = false;
    ui->PushPopup("EXITPopup");
    popup->Close();
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI") << "no pause screen for a dead runner";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "and the run is not left frozen";

    ui->PushPopup("EXITPopup");
    PlayerInfo::Instance().SetAmountOfCoins(4321);
    popup->EXit();
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    // Dropping the services throws away the profile held in memory, so the next Instance() has to
    // load it again; 4321 can only come back if EXit() had stored it.
    engine::Services::Reset();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 4321) << "the profile is written before the quit";
    Frames(1);
    EXPECT_TRUE(app.quitting());
}

TEST_F(MainScreenTest, TheFrontScreenShowsTheBalancesAndTheBestScore) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(1234567);
    ui->PushScreen("FrontUI");
    EXPECT_EQ(Front()->coinsLabel->textValue(), "1,234,567");
    // Neither a push nor a frame comes between the setter and the check, so the label has to
    // change within the setter's call, not at the next show.
    p.SetAmountOfKeys(12);
    EXPECT_EQ(Front()->keysLabel->textValue(), "12") << "it follows the balance while shown";
    EXPECT_NE(Front()->highScoreLabel->textValue().find("High Score"), std::string::npos);
}

// The row above Play reaches the tasks-and-daily popup (on its daily challenge), the achievements and the
// weekly tasks; the badges follow their flags.
TEST_F(MainScreenTest, TheRowOpensItsPopupsAndTheBadgesShow) {
    // With no login bonus due, its popup does not get in the way of the buttons pressed below.
    MainScreen::hooks.canOpenDailyLanding = [] { return false; };
    ui->PushScreen("FrontUI");
    Frames(2);
    for (const auto& [button, popup] : {std::pair<const char*, const char*>{"DailyButton", "T_DPopup"},
                                        {"AchievementsButton", "AchievementPopup"},
                                        {"WeeklyButton", "WeeklyPopUp"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(engine::UICamera::PressByName(button));
        EXPECT_EQ(ui->GetCurrentPopupName(), popup);
        Frames(2);
        // Each popup is closed before the next button is pressed, so the name read in the next
        // turn belongs to that button's popup and not to one left open.
        ui->ClosePopupByName(popup);
        Frames(1);
    }
    // The popup has been closed by now but stays cached; passing true lets the search find the
    // component among inactive objects too.
    auto* daily = ui->GetScreenFromCache("T_DPopup")->GetComponentInChildren<DailyChallengeScreen>(true);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->hasInited());

    // Nothing for sale whatever the tests before left loaded (a free theme would count as affordable).
    struct NothingForSale {
        // std::exchange empties each static table and keeps its content in the member in one step.
        decltype(CharacterThemes::characterCustomThemes) themes = std::exchange(CharacterThemes::characterCustomThemes, {});
        decltype(Characters::characterData) characters = std::exchange(Characters::characterData, {});
        decltype(Upgrades::upgrades) upgrades = std::exchange(Upgrades::upgrades, {});
        // Restoring in a destructor also covers a failed ASSERT, which returns from the test early
        // and would otherwise leave the tables empty for later tests.
        ~NothingForSale() {
            CharacterThemes::characterCustomThemes = std::move(themes);
            Characters::characterData = std::move(characters);
            Upgrades::upgrades = std::move(upgrades);
        }
    } nothingForSale;
    NotificationSystem& badges = NotificationSystem::Instance();
    badges.SetTaskSetCompleted(true);
    badges.SetAchieveCompleted(true);
    badges.SetNewHighScore(false);
    // The front screen is already showing, so another screen is pushed over it first; coming back
    // makes it show again with the flags set above.
    ui->PushScreen("GameoverUI");
    ui->PushScreen("FrontUI");
    const auto* icons = Front()->GetComponent<NotificationIcons>();
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->iconSprs.size(), 4u);
    // Icon 0 stands for affordable goods, icon 2 matches the high score flag, the one set to
    // false, and icons 1 and 3 match the two flags set to true.
    EXPECT_FALSE(icons->iconSprs[0]->activeSelf()) << "nothing affordable with no coins";
    EXPECT_TRUE(icons->iconSprs[1]->activeSelf());
    EXPECT_FALSE(icons->iconSprs[2]->activeSelf());
    EXPECT_TRUE(icons->iconSprs[3]->activeSelf());
}

}  // namespace
}  // namespace game
