// The store and the purchases with coins and keys: the nine packs under their title (shown twice, still
// one list), rows that buy nothing; a purchase that takes exactly the balance, one refused when short
// with the shortfall popup and its text, one without a price refused, the upgrade badge, the revive's key
// purchase, and the result kept after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/PurchaseHandler.h"
#include "game/progression/Upgrades.h"
#include "game/screens/CoinScreen.h"
#include "game/screens/CurrencyPopups.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/InAppManager.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

class StoreTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        ui->PushScreen("FrontUI");
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        Upgrades::upgrades.clear();
    }
    std::vector<std::string> Rows() const {
        auto* store = dynamic_cast<CoinScreen*>(ui->GetScreenFromCache("CoinsUI_shopPopup"));
        std::vector<std::string> names;
        if (!store) return names;
        for (const engine::Transform* row : store->table->transform().children()) names.push_back(row->gameObject().name);
        return names;
    }
    std::string Shortfall() const {
        auto* popup = dynamic_cast<NotEnoughCurencyPopup*>(ui->GetScreenFromCache("NotEnoughCurencyPopup"));
        return popup && popup->descriptionLabel ? popup->descriptionLabel->textValue() : std::string();
    }
};

TEST_F(StoreTest, TheStoreListsTheNinePacksUnderItsTitleAndARowBuysNothing) {
    ui->PushScreen("CoinsUI_shopPopup");
    ui->PushScreen("FrontUI");
    ui->PushScreen("CoinsUI_shopPopup");
    Frames(2);  // the rows of the first showing are gone at the end of a frame
    EXPECT_THAT(Rows(), ::testing::ElementsAre("000", "001", "002", "003", "004", "005", "006", "007", "008", "009"));
    auto* store = dynamic_cast<CoinScreen*>(ui->GetScreenFromCache("CoinsUI_shopPopup"));
    std::vector<std::string> amounts, prices;
    for (engine::Transform* row : store->table->transform().children())
        if (auto* pack = row->gameObject().GetComponent<CoinButtonHelper>()) {
            amounts.push_back(pack->description->textValue());
            prices.push_back(pack->price->textValue());
        }
    EXPECT_THAT(amounts, ::testing::ElementsAre("7500 coins", "18000 coins", "30000 coins", "45000 coins", "100000 coins",
                                                "10 gems", "25 gems", "80 gems", "300 gems"));
    EXPECT_THAT(prices, ::testing::ElementsAre("$0.99", "$1.99", "$2.99", "$4.99", "$9.99", "$0.99", "$1.99", "$5.99",
                                               "$19.99"));
    PlayerInfo& p = PlayerInfo::Instance();
    const int coins = p.amountOfCoins(), keys = p.amountOfKeys();
    ASSERT_TRUE(engine::UICamera::PressByName("PriceButton"));
    EXPECT_EQ(p.amountOfCoins(), coins);
    EXPECT_EQ(p.amountOfKeys(), keys);
}

TEST_F(StoreTest, AnUpgradeTakesExactlyTheBalanceAndIsKeptAfterARestart) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(500);
    int told = 0, events = 0;
    engine::Connection c = PurchaseHandler::Instance().onUpgradePurchase.Add([&] { ++events; });
    PurchaseHandler::Instance().PurchaseUpgrade(PropType::coinmagnet, {[&] { told = 1; }, [&] { told = -1; }});
    EXPECT_EQ(told, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(p.amountOfCoins(), 0);
    EXPECT_EQ(p.GetCurrentTier(PropType::coinmagnet), 1);
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    p.Save();
    engine::Services::Reset();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 0);
    EXPECT_EQ(PlayerInfo::Instance().GetCurrentTier(PropType::coinmagnet), 1);
}

// Where the catalogue has no price (past the last tier, or a kind sold without prices) the purchase is
// refused: a price of -1 taken off the balance would have given a coin.
TEST_F(StoreTest, APurchaseWithoutAPriceIsRefusedAndChangesNothing) {
    PlayerInfo& p = PlayerInfo::Instance();
    for (int i = 0; i < 5; ++i) p.IncreasePowerupTier(PropType::coinmagnet);
    for (const PropType type : {PropType::coinmagnet, PropType::gem}) {
        p.SetAmountOfCoins(100000);
        const int tier = p.GetCurrentTier(type);
        int told = 0, events = 0;
        engine::Connection c = PurchaseHandler::Instance().onUpgradePurchase.Add([&] { ++events; });
        PurchaseHandler::Instance().PurchaseUpgrade(type, {[&] { told = 1; }, [&] { told = -1; }});
        EXPECT_EQ(told, -1) << PropTypeName(type);
        EXPECT_EQ(events, 0) << PropTypeName(type);
        EXPECT_EQ(p.amountOfCoins(), 100000) << PropTypeName(type);
        EXPECT_EQ(p.GetCurrentTier(type), tier) << PropTypeName(type);
    }
}

// A badge counts an upgrade only when its next tier has a price the balance covers: a catalogue whose
// price list ends early gives no badge, even with no coins at all.
TEST_F(StoreTest, AnUpgradeBadgeNeedsANextPriceThatTheBalanceCovers) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.IncreasePowerupTier(PropType::coinmagnet);
    p.SetAmountOfCoins(0);
    EXPECT_FALSE(NotificationSystem::IsUpgradePurchasable(PropType::coinmagnet)) << "500 coins short";
    p.SetAmountOfCoins(1000);
    EXPECT_TRUE(NotificationSystem::IsUpgradePurchasable(PropType::coinmagnet));
    Upgrades::upgrades.at(PropType::coinmagnet).pricesRaw = {0, 500};
    p.SetAmountOfCoins(0);
    EXPECT_FALSE(NotificationSystem::IsUpgradePurchasable(PropType::coinmagnet)) << "no price for the next tier";
}

// Short of the price nothing changes; the popup tells the amount missing, and its OK leads to the store.
TEST_F(StoreTest, APurchaseShortOfThePriceIsRefusedWithTheShortfallPopup) {
    PlayerInfo& p = PlayerInfo::Instance();
    struct Case {
        int coins;
        const char* text;
    };
    for (const Case& c : {Case{499, "You need 1 more coin."}, Case{100, "You need 400 more coins."}}) {
        p.SetAmountOfCoins(c.coins);
        int told = 0;
        PurchaseHandler::Instance().PurchaseUpgrade(PropType::shield, {[&] { told = 1; }, [&] { told = -1; }});
        EXPECT_EQ(told, -1);
        EXPECT_EQ(p.amountOfCoins(), c.coins);
        EXPECT_EQ(p.GetCurrentTier(PropType::shield), 0);
        ASSERT_EQ(ui->GetCurrentPopupName(), "NotEnoughCurencyPopup");
        EXPECT_EQ(Shortfall(), c.text);
        ui->ClosePopupByName("NotEnoughCurencyPopup");
    }
    PurchaseHandler::Instance().PurchaseHelmet(3, {nullptr, nullptr});
    EXPECT_EQ(Shortfall(), "You need 500 more coins.") << "three boards at 200 each, against 100";
    ASSERT_TRUE(engine::UICamera::PressByName("BuyButton"));
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    EXPECT_EQ(ui->GetTopScreenName(), "CoinsUI_shopPopup");
}

TEST_F(StoreTest, TheRevivesKeyPurchaseAsksForTheMissingGems) {
    PlayerInfo::Instance().SetAmountOfKeys(0);
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(2);
    EXPECT_EQ(ui->GetCurrentPopupName(), "NotEnoughCurencyPopup");
    EXPECT_EQ(Shortfall(), "You need 2 more gems.");
    auto* popup = dynamic_cast<NotEnoughCurencyPopup*>(ui->GetScreenFromCache("NotEnoughCurencyPopup"));
    EXPECT_EQ(popup->titleLabel->textValue(), "Not Enough Gems");
    EXPECT_EQ(popup->freeLbl->textValue(), "Free Gems");
}

}  // namespace
}  // namespace game
