// Super shoes and super mystery boxes lie on open stretches of road: over a long
// autopilot run the runner takes both, the shoes' pickup puts the shoes on, and each box is rolled from
// the Super table and waits in the profile for the celebration.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/powerups/SuperShoes.h"
#include "game/profile/LoadScene.h"
#include "game/progression/Upgrades.h"
#include "game/run/Autopilot.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::GameSceneTest;

TEST_F(GameSceneTest, SuperShoesAndSuperMysteryBoxesAreMetOnTheRoadAndDoTheirWork) {
    Upgrades::LoadFile();
    WireMysteryBoxes();
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetTutorialCompleted(true);
    profile.SetHasReceivedFirstSMBKey(true);  // past the first box's fixed prize: every box is rolled
    Track::Instance()->tutorial = false;
    engine::Random::InitState(3);
    LoadScene::finished = true;
    engine::Input::SetSource(std::make_unique<Autopilot>(93, 0.0f));
    SuperShoes* shoes = SuperShoes::Instance();
    ASSERT_NE(shoes, nullptr);
    int shoesStarted = 0;
    engine::Connection started = shoes->OnSwitchToSuperShoes.Add([&] { ++shoesStarted; });
    tests::LogCapture log;
    EXPECT_TRUE(RunsOfAtLeast(15000, [](bool) {}));
    const int boxes = log.Count(engine::LogLevel::Log, "Pickup: super chest");
    EXPECT_GE(shoesStarted, 1) << "the shoes' pickup starts them";
    EXPECT_EQ(log.Count(engine::LogLevel::Log, "Pickup: supershoes"), shoesStarted);
    EXPECT_GE(boxes, 1);
    int superBoxes = 0;
    for (const CelebrationReward& r : profile.pendingRewards()) {
        if (r.CelebrationRewardOrigin != CelebrationRewardOrigin::SuperChest) continue;
        ++superBoxes;
        EXPECT_NE(r.rewardType, CelebrationRewardType::_notset);
        EXPECT_GE(r.amount, 1);
    }
    EXPECT_EQ(superBoxes, boxes) << "each box waits for the celebration";
    LoadScene::finished = false;
    Upgrades::upgrades.clear();
}

}  // namespace
}  // namespace game
