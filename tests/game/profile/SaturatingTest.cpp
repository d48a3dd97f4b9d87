/*
 * Checks that saturating sums and products stop at the ends of the 32-bit range, and that a
 * Statistics counter does the same when additions pass the top.
 */
#include "game/profile/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/profile/Statistics.h"

namespace game {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(SaturatingTest, SumsAndProductsStopAtTheEndsOfTheRange) {
    struct Case {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    };
    // The amount is 64 bits wide, so its own extremes are tried too. 2'147'483'640 + 37 would pass
    // the top by 30 and stops there; kMost + kLeast stays in range at -1.
    for (const Case& c : {Case{2'147'483'640, 37, kMost}, Case{5, -7, -2}, Case{kLeast, -1, kLeast},
                          Case{0, std::numeric_limits<std::int64_t>::max(), kMost},
                          Case{0, std::numeric_limits<std::int64_t>::min(), kLeast}, Case{kMost, kLeast, -1}})
        EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    EXPECT_EQ(SaturatingMul(150, 10), 1500);
    EXPECT_EQ(SaturatingMul(kMost, 60), kMost) << "a run's coins times the conversion";
    EXPECT_EQ(SaturatingMul(kLeast, 2), kLeast);
}

TEST(SaturatingTest, AStatisticCountsUpToTheTopAndStaysThere) {
    Statistics stats;
    stats.Add(Stat::KeysCollected, kMost - 1);
    stats.Add(Stat::KeysCollected, 5);
    EXPECT_EQ(stats[Stat::KeysCollected], kMost) << "not wrapped to a negative count";
}

}  // namespace
}  // namespace game
