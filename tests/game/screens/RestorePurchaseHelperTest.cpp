// The front screen's gift with a cool-down: its label counts the wait, a press while it runs is ignored.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ads/AdNetwork.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UILabel.h"
#include "game/screens/RestorePurchaseHelper.h"
#include "game/services/WatchFreeViewSystem.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

class RestorePurchaseHelperTest : public testing::InterfaceTest {
protected:
    void TearDown() override {
        InterfaceTest::TearDown();
        // The fixed time is static state, so it is cleared here; left in place it would hold the
        // clock still for whatever test runs next.
        engine::WallClock::SetFixed(std::nullopt);
    }
};

TEST_F(RestorePurchaseHelperTest, TheCoolDownShowsAndBlocksTheVideo) {
    // With the clock fixed, only the Advance calls below move the time, so the countdown text can
    // be compared exactly.
    engine::WallClock::SetFixed(engine::WallClock::FromCivil({2027, 1, 6, 10, 0, 0, 0}, 0));
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>());
    ui->PushScreen("FrontUI");
    auto* gift = ui->GetScreenFromCache("FrontUI")->GetComponentInChildren<RestorePurchaseHelper>(true);
    ASSERT_NE(gift, nullptr);
    gift->Update();
    EXPECT_EQ(gift->FreeDelayTime->textValue(), "") << "free: no label";

    WatchFreeViewSystem::Instance().SetFreeTime(RestorePurchaseHelper::slot);  // a gift was just claimed
    // The label shows what is left of a 180 second wait: 180 - 19 = 161, which is 2 minutes and 41
    // seconds.
    engine::WallClock::Advance(std::chrono::seconds(19));
    gift->Update();
    EXPECT_EQ(gift->FreeDelayTime->textValue(), "CD 02:41");
    gift->OnClick();
    EXPECT_FALSE(engine::AdNetwork::Current().IsShowing()) << "ignored while cooling down";

    // 19 + 162 = 181 seconds since the claim, one second past the end of the wait, so the label
    // empties and the press is accepted.
    engine::WallClock::Advance(std::chrono::seconds(162));
    gift->Update();
    EXPECT_EQ(gift->FreeDelayTime->textValue(), "");
    gift->OnClick();
    EXPECT_TRUE(engine::AdNetwork::Current().IsShowing()) << "the video for 2 gems";
}

}  // namespace
}  // namespace game
