#include "engine/core/StableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Keys with many equals, in the orders that trip up an insertion sort: sorted, reversed, all equal, one
// out of place at either end. Equals keep their order, exactly as the library's stable sort leaves them.
TEST(StableSortTest, OrdersAsTheLibrarysStableSortDoesKeepingEqualsInTheirOrder) {
    const std::vector<std::vector<int>> cases = {
        {},
        {7},
        {1, 2, 3, 4, 5},
        {5, 4, 3, 2, 1},
        {2, 2, 2, 2},
        {9, 1, 1, 1, 1},
        {1, 1, 1, 1, 0},
        {3, 1, 2, 3, 1, 2, 3, 1, 2, 0, 3},
    };
    for (const std::vector<int>& keys : cases) {
        std::vector<std::pair<int, int>> mine;  // key, position before sorting
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) mine.emplace_back(keys[static_cast<std::size_t>(i)], i);
        std::vector<std::pair<int, int>> expected = mine;
        const auto byKey = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
        std::stable_sort(expected.begin(), expected.end(), byKey);
        engine::StableSortInPlace(mine.begin(), mine.end(), byKey);
        EXPECT_EQ(mine, expected) << "case of " << keys.size();
    }
}

}  // namespace
