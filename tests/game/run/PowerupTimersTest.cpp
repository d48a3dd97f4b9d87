// The power-up timers of the run statistics, with the durations of the shipped upgrades catalogue.
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "game/powerups/Helmet.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"
#include "game/run/GameStats.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

class PowerupTimersTest : public testing::CataloguedRunTest {
protected:
    static float Duration(PropType t) { return PlayerInfo::Instance().GetPowerupDuration(t); }
};

TEST_F(PowerupTimersTest, TimersRunDownReplaceTheirKindAndStandStillWithoutARunningState) {
    GameStats& stats = GameStats::Instance();
    StartFromTheFrontScreen();
    auto magnet = stats.RegisterPowerup(PropType::coinmagnet);
    auto shield = stats.RegisterPowerup(PropType::shield);
    EXPECT_EQ(magnet->timeLeft, Duration(PropType::coinmagnet));
    Frames(60);
    EXPECT_NEAR(magnet->timeLeft, Duration(PropType::coinmagnet) - 1, 0.02f);
    EXPECT_NEAR(shield->timeLeft, Duration(PropType::shield) - 1, 0.02f);
    auto again = stats.RegisterPowerup(PropType::coinmagnet);
    ASSERT_EQ(stats.GetActivePowerups().size(), 2u);
    EXPECT_EQ(stats.GetActivePowerups().back(), again) << "the newer record, last";
    EXPECT_EQ(again->timeLeft, Duration(PropType::coinmagnet)) << "a fresh full duration";
    EXPECT_NEAR(magnet->timeLeft, Duration(PropType::coinmagnet) - 1, 0.02f) << "the old record, kept by its owner, stays valid";

    // The head start's timer has no time and is gone at the next tick.
    stats.RegisterPowerup(PropType::headstart2000);
    EXPECT_EQ(stats.GetActivePowerups().size(), 3u);
    Frames(1);
    EXPECT_EQ(stats.GetActivePowerups().size(), 2u);

    // No character state (the menu's stage): the shield stands still, the magnet runs on.
    game->ChangeState(nullptr);
    const float shieldLeft = shield->timeLeft, magnetLeft = again->timeLeft;
    stats.UpdatePowerupTimes(0.5f);
    EXPECT_EQ(shield->timeLeft, shieldLeft);
    EXPECT_NEAR(again->timeLeft, magnetLeft - 0.5f, 1e-4f);
    // While dead, nothing moves.
    stats.pausePowerups = true;
    stats.UpdatePowerupTimes(5);
    EXPECT_NEAR(again->timeLeft, magnetLeft - 0.5f, 1e-4f);
    stats.pausePowerups = false;
    stats.ClearPowerups();
    EXPECT_TRUE(stats.GetActivePowerups().empty());
}

// A board's timer stays for the explosion's delay and the 5 s cool-down past its time, and only then is
// a new board allowed.
TEST_F(PowerupTimersTest, TheHoverboardsTimerOutlivesItsTimeByTheCoolDown) {
    GameStats& stats = GameStats::Instance();
    StartFromTheFrontScreen();
    Helmet& board = *Helmet::Instance();
    auto record = stats.RegisterPowerup(PropType::helmet);
    board.isActive = false;
    board.isInCooldown = true;
    board.isAllowed = false;
    stats.RemoveHoverHelmPowerup();
    stats.UpdatePowerupTimes(1);
    ASSERT_EQ(stats.GetActivePowerups().size(), 1u);
    EXPECT_FALSE(board.isAllowed);
    stats.UpdatePowerupTimes(board.WaitForParticlesDelay + 4.5f);
    EXPECT_TRUE(stats.GetActivePowerups().empty());
    EXPECT_TRUE(board.isAllowed);
    EXPECT_FALSE(board.isInCooldown);
    EXPECT_LT(record->timeLeft, -5.0f);
}

}  // namespace
}  // namespace game
