// Buying a character through the purchase handler: paid in the currency its record names.
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Characters.h"
#include "game/progression/PurchaseHandler.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

class PurchaseHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::SetDataFolder(data.Path());
        engine::Services::Reset();
        ASSERT_TRUE(Characters::LoadFile());
    }
    void TearDown() override {
        engine::Services::Reset();
        Characters::characterData.clear();
        Characters::characterOrder.clear();
    }
    tests::TempDir data;
};

// The shipped clown costs 30 gems: exactly 30 buy it and the coins stay; 29 do not, whatever the coins.
TEST_F(PurchaseHandlerTest, ACharacterPricedInGemsIsPaidInGemsNotCoins) {
    using C = Characters::CharacterType;
    ASSERT_EQ(Characters::characterData.at(C::clown).unlockType, Characters::UnlockType::keys);
    ASSERT_EQ(Characters::characterData.at(C::clown).Price, 30);
    struct Case {
        int keys;
        bool bought;
    };
    for (const Case& c : {Case{29, false}, Case{30, true}}) {
        engine::Services::Reset();
        PlayerInfo& p = PlayerInfo::Instance();
        p.SetAmountOfCoins(100'000);
        p.SetAmountOfKeys(c.keys);
        bool bought = false, failed = false;
        PurchaseHandler::Instance().PurchaseCharacter(
            C::clown, 0, [&](C, int) { bought = true; }, [&] { failed = true; });
        EXPECT_EQ(bought, c.bought) << c.keys;
        EXPECT_EQ(failed, !c.bought) << c.keys;
        EXPECT_EQ(p.amountOfCoins(), 100'000) << c.keys;
        EXPECT_EQ(p.amountOfKeys(), c.bought ? 0 : c.keys) << c.keys;
    }
}

}  // namespace
}  // namespace game
