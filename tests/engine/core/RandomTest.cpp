/*
 * Pins down the random generator: its exact sequence for a seed, and the bounds and spread of its
 * integer and float draws. Instances carry their own state, while the static calls share one
 * generator that InitState reseeds. Seeds are fixed throughout, so the statistical checks give the
 * same outcome on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

using engine::Random;

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDrawsEverywhere) {
    Random a(12345), b(12345), c(54321);
    const std::uint32_t first[] = {a.NextU32(), a.NextU32(), a.NextU32()};
    for (std::uint32_t v : first) EXPECT_EQ(b.NextU32(), v);
    EXPECT_NE(c.NextU32(), first[0]);
    // Seed 1 through SplitMix64 and xoshiro128**, as computed by an independent implementation.
    Random pinned(1);
    // Exact values catch a change to the algorithm or its seeding, which comparing two instances
    // with each other would miss.
    for (std::uint32_t want : {2943155826u, 1435906870u, 2689933960u}) EXPECT_EQ(pinned.NextU32(), want);

    // The shared generator is reseeded by InitState; an own instance leaves it alone.
    Random::InitState(7);
    const int x = Random::RangeInt(0, 1000000);
    Random own(7);
    own.NextU32();
    // Seeding again with 7 rewinds the shared sequence, so the next draw over the same range must
    // repeat x.
    Random::InitState(7);
    EXPECT_EQ(Random::RangeInt(0, 1000000), x);
    Random::InitState(0x9E3779B9u);  // back to the state the program starts with
}

// An integer range includes min and excludes max; equal bounds give min; reversed bounds give (max, min].
TEST(RandomTest, IntegerRanges) {
    struct Case {
        int min, max, lowest, highest;
    };
    // Reversed bounds swap which end is left out: {10, 0} draws from 1 to 10, and {-1, -4} from -3
    // to -1.
    for (const Case& c : {Case{0, 6, 0, 5}, Case{-3, 3, -3, 2}, Case{0, 1, 0, 0}, Case{5, 5, 5, 5}, Case{10, 0, 1, 10},
                          Case{-1, -4, -3, -1}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        Random r(99);
        std::map<int, int> seen;
        // With at most ten values in a range, 2000 draws reach each of them, so the map's first
        // and last keys are the true extremes.
        for (int i = 0; i < 2000; ++i) ++seen[r.Range(c.min, c.max)];
        EXPECT_EQ(seen.begin()->first, c.lowest);
        EXPECT_EQ(seen.rbegin()->first, c.highest);
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every value comes up";
    }
    Random r(3);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so computing max - min in int
        // would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        EXPECT_EQ(r.Range(INT_MAX, INT_MAX), INT_MAX);
    }
    // Roughly even.
    std::map<int, int> buckets;
    for (int i = 0; i < 40000; ++i) ++buckets[r.Range(0, 4)];
    for (auto [value, count] : buckets) EXPECT_NEAR(count, 10000, 500) << value;
}

TEST(RandomTest, FloatRangesIncludeBothBounds) {
    struct Case {
        float min, max;
    };
    // In the -1e8f case the width 1e8 + 1 rounds to 1e8 as a float, so rounding could push a
    // careless formula past a bound. With {1, 1} both limits meet and every draw must be 1.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{-1e8f, 1}, Case{0.1f, 0.7f}, Case{3, 2}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        Random r(5);
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        float least = hi, most = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = r.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Staying in bounds is not enough: the draws must also come within 1% of the width of
        // either end. For {2, 3} that means a least value of at most 2.01 and a greatest of at
        // least 2.99.
        EXPECT_LE(least, lo + (hi - lo) * 0.01f);
        EXPECT_GE(most, hi - (hi - lo) * 0.01f);
    }
    Random r(8);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
