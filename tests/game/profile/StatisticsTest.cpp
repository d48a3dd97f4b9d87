/*
 * Checks Statistics as a set of integer counters keyed by Stat. A real change marks the set dirty
 * and calls the handler of that stat; ToString writes name=value entries joined by semicolons, and
 * Parse reads them back, skipping bad entries with a warning.
 */
#include <gtest/gtest.h>

#include "game/profile/Statistics.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

TEST(StatisticsTest, ChangesThroughTheIndexerSetDirtyAndCallTheHandler) {
    Statistics stats;
    EXPECT_EQ(stats.ToString(), "");
    EXPECT_FALSE(stats.dirty());
    std::vector<std::pair<Stat, int>> calls;
    stats.SetHandler(Stat::PickupPowerup, [&](Stat s, int v) { calls.emplace_back(s, v); });
    stats.Set(Stat::PickupPowerup, 0);
    EXPECT_FALSE(stats.dirty()) << "the same value changes nothing";
    stats.Add(Stat::PickupPowerup, 1);
    // No handler is set for this stat, so calls must still hold just the one PickupPowerup change.
    stats.Set(Stat::KeysCollected, 4);
    EXPECT_TRUE(stats.dirty());
    EXPECT_EQ(calls, (std::vector<std::pair<Stat, int>>{{Stat::PickupPowerup, 1}}));
}

TEST(StatisticsTest, TextRoundTripInMemberOrder) {
    Statistics stats;
    // The stats are set in another order than the expected text, which shows that the output does
    // not follow the order of the calls.
    stats.Set(Stat::ChestesOpened, 1);
    stats.Set(Stat::PickupPowerup, 12);
    stats.Set(Stat::KeysCollected, 3);
    stats.Set(Stat::Diamond, -2);
    const std::string text = stats.ToString();
    EXPECT_EQ(text, "Diamond=-2;PickupPowerup=12;KeysCollected=3;ChestesOpened=1");
    const Statistics back = Statistics::Parse(text);
    EXPECT_EQ(back.ToString(), text);
    // Filling the counters from text does not count as a change.
    EXPECT_FALSE(back.dirty());
}

TEST(StatisticsTest, ReadingSkipsWhatItCannotReadAndKeepsTheRest) {
    struct Case {
        const char* text;
        Stat stat;
        int value;
        bool warns;
    };
    // Names match in any case, and the number 25 works in place of PickupPowerup. An empty entry
    // between two semicolons warns, and so does a number too big for an int. A repeated stat is no
    // error: the later entry wins, so 1 then 2 reads as 2.
    for (const Case& c :
         {Case{"pickuppowerup=3", Stat::PickupPowerup, 3, false}, Case{"25=4", Stat::PickupPowerup, 4, false},
          Case{"Foo=3;KeysCollected=2", Stat::KeysCollected, 2, true},
          Case{"=5;KeysCollected=2", Stat::KeysCollected, 2, true},
          Case{"PickupPowerup=x;KeysCollected=2", Stat::KeysCollected, 2, true},
          Case{"PickupPowerup;KeysCollected=2", Stat::KeysCollected, 2, true},
          Case{"KeysCollected=2;;Diamond=1", Stat::KeysCollected, 2, true},
          Case{"KeysCollected=9999999999;KeysCollected=2", Stat::KeysCollected, 2, true},
          Case{"KeysCollected=1;KeysCollected=2", Stat::KeysCollected, 2, false}}) {
        // A new capture for each case keeps one case's warnings out of the next one's count.
        tests::LogCapture log;
        const Statistics stats = Statistics::Parse(c.text);
        EXPECT_EQ(stats[c.stat], c.value) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns) << c.text;
    }
    tests::LogCapture log;
    Statistics::Parse("Foo=3");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Unknown int stat \"Foo\"encountered while reading statistics: "));
}

}  // namespace
}  // namespace game
