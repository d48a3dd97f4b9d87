/*
 * Checks how a run's statistics store score and coins, how distance, bonus units and pickups turn
 * into score, and what a reset clears. The profile supplies the multiplier, so a test that needs
 * more than 1 sets it through PlayerInfo first. CalculateScore counts only what was gained since
 * its previous call, so the order and number of calls matter to the expected values.
 */
#include "game/run/GameStats.h"

#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "game/profile/PlayerInfo.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

/// Fresh statistics and a fresh profile (multiplier 1) in a folder of the test's own.
class GameStatsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the services are reset while the temporary folder
    // still exists.
    ~GameStatsTest() override { engine::Services::Reset(); }
    static GameStats& Fresh(const tests::TempDir& dir) {
        // The folder is set before the reset, so a profile made afterwards belongs to this test's
        // folder.
        engine::Files::SetDataFolder(dir.Path());
        engine::Services::Reset();
        return GameStats::Instance();
    }
    tests::TempDir dir;
    // Must stay declared after dir: members are initialised in declaration order, and Fresh reads
    // the folder's path.
    GameStats& stats = Fresh(dir);
};

TEST_F(GameStatsTest, TheScoreIsHeldMaskedAndNeverBelowZero) {
    EXPECT_EQ(stats.score(), 0);
    EXPECT_EQ(stats.coins(), 0) << "fresh statistics hold no coins (not the mask itself)";
    struct Case {
        int set, want;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{-5, 0}, Case{2'000'000'000, 2'000'000'000}}) {
        stats.SetScore(c.set);
        EXPECT_EQ(stats.score(), c.want) << c.set;
    }
    stats.Reset();
    EXPECT_EQ(stats.score(), 0);
    stats.SetCoins(17);
    EXPECT_EQ(stats.coins(), 17) << "held through the session's mask";
    stats.Reset();
    EXPECT_EQ(stats.coins(), 0);
}

// Each frame the new whole meters count times the multiplier, with at most 4 pending bonus units; a frame
// in which the meters did not grow adds nothing and raises nothing.
TEST_F(GameStatsTest, TheDistanceScoreIsTheNewMetersTimesTheMultiplier) {
    int changes = 0;
    engine::Connection c = stats.OnScoreChanged.Add([&] { ++changes; });
    struct Step {
        float meters;
        int bonusAdded;
        int want;
        int raised;
    };
    PlayerInfo::Instance().InitCurrentTaskSet(2, 3, true);  // multiplier 3
    // At multiplier 3 the fourth step adds 2 new metres * 3 = 6 and 4 of the 10 bonus units * 3 =
    // 12, so 30 becomes 48. The 6 units left pay out 4 at 13 metres and the last 2 at 14, ending
    // at 72.
    for (const Step& s : {Step{0, 0, 0, 0}, Step{10, 0, 30, 1}, Step{10, 0, 30, 1}, Step{12, 10, 30 + 6 + 12, 2},
                          Step{13, 0, 48 + 3 + 12, 3}, Step{14, 0, 63 + 3 + 6, 4}, Step{14, 0, 72, 4}}) {
        stats.IncreaseAmountNeededToAdjustScoreBy(s.bonusAdded);
        stats.meters = s.meters;
        stats.CalculateScore();
        EXPECT_EQ(stats.score(), s.want) << s.meters;
        EXPECT_EQ(changes, s.raised) << s.meters;
    }
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(5), 0) << "the bonus is used up";
    stats.IncreaseAmountNeededToAdjustScoreBy(3);
    // A request for more than is pending gets what there is, and a negative request gets 0.
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(5), 3);
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(-1), 0);
}

TEST_F(GameStatsTest, WithTheDefaultMultiplierARunsScoreIsItsMeters) {
    for (int m = 1; m <= 250; ++m) {
        stats.meters = static_cast<float>(m);
        stats.CalculateScore();
    }
    EXPECT_EQ(stats.score(), 250);
}

TEST_F(GameStatsTest, PickupsScoreThirtyTimesTheMultiplierAndCurrencyConvertsAtTheRawOne) {
    PlayerInfo::Instance().InitCurrentTaskSet(1, 3, true);  // multiplier 2
    struct Case {
        PropType type;
        int add;
    };
    for (const Case& c : {Case{PropType::shield, 60}, Case{PropType::coinmagnet, 60}, Case{PropType::doubleMultiplier, 60},
                          Case{PropType::sprint, 60}, Case{PropType::chest, 60}, Case{PropType::letters, 60},
                          Case{PropType::flypack, 0}, Case{PropType::helmet, 0}, Case{PropType::supershoes, 0},
                          Case{PropType::headstart2000, 0}}) {
        // Setting 100 again keeps the cases from adding up, and shows that a pickup adds to the
        // score rather than replacing it.
        stats.SetScore(100);
        stats.AddScoreForPickup(c.type);
        EXPECT_EQ(stats.score(), 100 + c.add) << PropTypeName(c.type);
    }
    // At multiplier 2, 7 coins give 7 * 2 * 2 = 28 and 3 gems give 3 * 2 * 10 = 60.
    EXPECT_EQ(GameStats::CoinToScoreConversion(7), 7 * 2 * 2);
    EXPECT_EQ(GameStats::GemToScoreConversion(3), 3 * 2 * 10);
    stats.SetScoreBoosterActivated(true);
    EXPECT_EQ(PlayerInfo::Instance().scoreMultiplier(), 2 + 5);
    stats.Reset();
    EXPECT_FALSE(stats.scoreBoosterActivated()) << "a run starts without the booster";
}

}  // namespace
}  // namespace game
