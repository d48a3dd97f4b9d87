// The daily login bonus over several days: each application start rolls the day over, one claim a day,
// the six-day cycle moving on only past a claimed day and wrapping after the sixth.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/CurrencyPopups.h"
#include "game/screens/DailyLandingPopup.h"
#include "game/screens/MainScreen.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

using engine::WallClock;

class DailyLandingPopupTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        WallClock::SetLocalOffset(0);
        At(2027, 1, 4, 10);
        InterfaceTest::SetUp();
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        WallClock::SetFixed(std::nullopt);
        WallClock::SetLocalOffset(std::nullopt);
    }
    static void At(int year, int month, int day, int hour, int minute = 0) {
        WallClock::SetFixed(WallClock::FromCivil({year, month, day, hour, minute, 0, 0}, 0));
    }
    /// A new start of the application on the current day: the interface is built again (the store and the
    /// profile stay) and the front screen's first show queues the bonus when it is due.
    void Start() {
        scene.Clear();
        engine::Templates::Clear();
        BuildInterface(scene);
        ui = UIScreenController::Instance();
        PlayerInfo::Instance().SetTutorialCompleted(true);
        ui->PushScreen("FrontUI");
    }
    DailyLandingPopup* Popup() const {
        return dynamic_cast<DailyLandingPopup*>(ui->GetScreenFromCache(DailyLandingPopup::screenName));
    }
    /// Taps today's cell and takes the claim popup's gift; answers the coins and gems it paid.
    std::pair<int, int> Claim() {
        PlayerInfo& p = PlayerInfo::Instance();
        const int coins = p.amountOfCoins(), keys = p.amountOfKeys();
        Popup()->OnReceiceClick();
        if (auto* claim = dynamic_cast<GetFreeRewardPopup*>(ui->GetScreenFromCache("GetFreeRewardPopup"));
            claim && claim->isActive())
            claim->GetBtnOnClick();
        return {p.amountOfCoins() - coins, p.amountOfKeys() - keys};
    }
    static int Index() { return engine::KeyValueStore::Instance().GetInt("DailyGetIndex"); }
};

TEST_F(DailyLandingPopupTest, TheCycleAdvancesPastClaimedDaysClaimsOnceADayAndWraps) {
    Start();
    ASSERT_EQ(ui->GetCurrentPopupName(), "DailyChallengePopup") << "a new player's first start offers day 1";
    DailyLandingHelp& first = *Popup()->helps[0];
    EXPECT_EQ(first.dayLbl->textValue(), "Today");
    EXPECT_TRUE(first.getIconSpr->gameObject().activeSelf());
    EXPECT_EQ(Popup()->helps[1]->dayLbl->textValue(), "Day 2");
    EXPECT_EQ(Claim(), std::make_pair(500, 0));
    EXPECT_TRUE(ui->IsPopupQueueEmpty()) << "the claim closes the bonus";
    Popup()->OnReceiceClick();
    EXPECT_FALSE(ui->isShowingPopup()) << "a second tap the same day offers nothing";

    At(2027, 1, 4, 23, 59);
    Start();
    EXPECT_TRUE(ui->IsPopupQueueEmpty()) << "later the same day the bonus is not offered again";

    struct Day {
        int month, day;
        bool claim;
        int index;
        std::pair<int, int> paid;
    };
    const Day days[] = {
        {1, 5, true, 1, {0, 2}},    {1, 6, false, 2, {}},       {1, 9, true, 2, {1000, 0}},  // missed days wait
        {1, 10, true, 3, {1500, 0}}, {1, 11, true, 4, {2000, 0}}, {1, 12, true, 5, {0, 5}},
        {1, 13, true, 0, {500, 0}},  // after the sixth day, the first again
    };
    for (const Day& d : days) {
        SCOPED_TRACE(std::to_string(d.month) + "/" + std::to_string(d.day));
        At(2027, d.month, d.day, 0, 1);
        Start();
        ASSERT_EQ(ui->GetCurrentPopupName(), "DailyChallengePopup");
        EXPECT_EQ(Index(), d.index);
        EXPECT_EQ(Popup()->helps[static_cast<std::size_t>(d.index)]->dayLbl->textValue(), "Today");
        for (int before = 0; before < d.index; ++before)
            EXPECT_TRUE(Popup()->helps[static_cast<std::size_t>(before)]->checkMskSpr->gameObject().activeSelf());
        if (d.claim) {
            EXPECT_EQ(Claim(), d.paid);
        }
    }
}

// The claim popup adds the bonus to a purse at the top without wrapping: day 1 pays 500 coins, day 2 two gems.
TEST_F(DailyLandingPopupTest, AFullPurseStaysFullWhenTheBonusIsClaimed) {
    constexpr int kTop = 2'147'483'647;
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(kTop - 499);
    p.SetAmountOfKeys(kTop - 1);
    Start();
    ASSERT_EQ(ui->GetCurrentPopupName(), "DailyChallengePopup");
    Claim();
    EXPECT_EQ(p.amountOfCoins(), kTop);
    At(2027, 1, 5, 10);
    Start();
    ASSERT_EQ(ui->GetCurrentPopupName(), "DailyChallengePopup");
    Claim();
    EXPECT_EQ(p.amountOfKeys(), kTop);
    EXPECT_EQ(p.amountOfCoins(), kTop);
}

TEST_F(DailyLandingPopupTest, DaysAreLocalDaysOfTheYear) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.SetInt("LastDailyDay", 45);
    At(2027, 2, 14, 23, 59);  // day 45
    EXPECT_FALSE(DailyLandingPopup::CanOpen());
    At(2027, 2, 15, 0, 1);
    EXPECT_TRUE(DailyLandingPopup::CanOpen()) << "a minute later it is another day";
    WallClock::SetLocalOffset(-3600);
    EXPECT_FALSE(DailyLandingPopup::CanOpen()) << "an hour west of UTC it is still the 14th";
    WallClock::SetLocalOffset(0);
    At(2028, 2, 14, 12);
    EXPECT_FALSE(DailyLandingPopup::CanOpen()) << "the same day of the year in the next year counts as the same";
    EXPECT_EQ(DailyLandingPopup::BonusOf(6).amount, 500);
}

}  // namespace
}  // namespace game
