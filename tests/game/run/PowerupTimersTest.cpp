// The power-up timers of the run statistics, with the durations of the shipped upgrades catalogue.
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Sprint.h"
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

// What runs down in each state of the runner: the shield and the board stand still during the jetpack,
// the sprint and with no state; the shield also while the board is on; the others always run.
TEST_F(PowerupTimersTest, WhatStandsStillInEachStateTable) {
    GameStats& stats = GameStats::Instance();
    StartFromTheFrontScreen();
    enum class State { Running, Jetpack, Sprint, NoState, Board };
    struct Case {
        State state;
        PropType kind;
        bool runs;
    };
    const std::vector<Case> cases{
        {State::Running, PropType::shield, true},       {State::Running, PropType::helmet, true},
        {State::Running, PropType::coinmagnet, true},   {State::Jetpack, PropType::shield, false},
        {State::Jetpack, PropType::helmet, false},      {State::Jetpack, PropType::coinmagnet, true},
        {State::Jetpack, PropType::doubleMultiplier, true}, {State::Sprint, PropType::shield, false},
        {State::Sprint, PropType::helmet, false},       {State::Sprint, PropType::doubleMultiplier, true},
        {State::NoState, PropType::shield, false},      {State::NoState, PropType::helmet, false},
        {State::NoState, PropType::coinmagnet, true},   {State::Board, PropType::shield, false},
        {State::Board, PropType::coinmagnet, true},
    };
    Helmet& board = *Helmet::Instance();
    for (const Case& c : cases) {
        stats.ClearPowerups();
        auto record = stats.RegisterPowerup(c.kind);
        record->timeLeft = 5;
        board.isActive = c.state == State::Board;
        switch (c.state) {
            case State::Jetpack: game->characterState = game->GetFlypack(); break;
            case State::Sprint: game->characterState = game->GetSprint(); break;
            case State::NoState: game->characterState = nullptr; break;
            default: game->characterState = game->GetRunning(); break;
        }
        stats.UpdatePowerupTimes(1);
        EXPECT_FLOAT_EQ(record->timeLeft, c.runs ? 4.0f : 5.0f)
            << PropTypeName(c.kind) << " in state " << static_cast<int>(c.state);
    }
    board.isActive = false;
    game->characterState = game->GetRunning();
    // The jetpack's own timer stays past its time while the jetpack lasts, then goes.
    stats.ClearPowerups();
    auto flight = stats.RegisterPowerup(PropType::flypack);
    flight->timeLeft = 0.5f;
    game->characterState = game->GetFlypack();
    stats.UpdatePowerupTimes(1);
    EXPECT_EQ(stats.GetActivePowerups().size(), 1u);
    game->characterState = game->GetRunning();
    stats.UpdatePowerupTimes(0.01f);
    EXPECT_TRUE(stats.GetActivePowerups().empty());
    EXPECT_LT(flight->timeLeft, 0) << "the record its owner keeps is still there to read";
}

}  // namespace
}  // namespace game
