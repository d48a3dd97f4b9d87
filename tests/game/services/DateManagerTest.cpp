// The time left in the leaderboard week, as the weekly tasks popup shows it.
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "game/services/DateManager.h"

namespace game {
namespace {

TEST(DateManagerTest, TheWeekEndsOnMondayAtMidnight) {
    struct Case {
        DateTime at;
        bool sundayStart;
        double hoursLeft;
    };
    const Case cases[] = {
        {DateTime(2018, 5, 28, 0, 0, 0), false, 7 * 24},   // Monday 00:00: a whole week
        {DateTime(2018, 6, 3, 23, 0, 0), false, 1},        // Sunday 23:00
        {DateTime(2018, 5, 30, 12, 0, 0), false, 4 * 24 + 12},
        {DateTime(2018, 6, 2, 0, 0, 0), true, 24},         // weeks from Sunday: Saturday 00:00
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DateManager::CalcRemainTimeToWeekend(c.at, c.sundayStart), c.hoursLeft * 3600);
}

TEST(DateManagerTest, TheCountdownTextAndTheClockWithoutAServer) {
    DateManager::Reset();
    engine::WallClock::SetLocalOffset(0);
    engine::WallClock::SetFixed(engine::WallClock::FromCivil({2027, 1, 6, 20, 56, 53, 0}, 0));  // a Wednesday
    // No server time has come: the device's clock, 4 days 3:03:07 to Monday.
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "99:3:7LEFT");
    EXPECT_DOUBLE_EQ(DateManager::span, 99 * 3600 + 3 * 60 + 7);
    engine::WallClock::SetFixed(std::nullopt);
    engine::WallClock::SetLocalOffset(std::nullopt);
}

}  // namespace
}  // namespace game
