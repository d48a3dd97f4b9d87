/*
 * Chooses an index by weight: Add appends to a list of running totals, and Draw takes a number
 * below the last total and finds its entry by binary search.
 */
#include "game/profile/WeightedChoice.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

namespace game {

void WeightedChoice::Add(std::int64_t weight) {
    // Each weight below 2^32 and at most 2^31 entries: the running total stays far inside 64 bits.
    const std::int64_t w = std::clamp<std::int64_t>(weight, 0, std::numeric_limits<std::uint32_t>::max());
    totals_.push_back(total() + w);
}

std::size_t WeightedChoice::Draw(const std::vector<std::int64_t>& totals, engine::Random& random) {
    const std::int64_t total = totals.empty() ? 0 : totals.back();
    if (total <= 0) return totals.size();
    std::int64_t draw = 0;
    if (total <= std::numeric_limits<int>::max()) {
        draw = random.Range(0, static_cast<int>(total));
    } else {
        // Drawn in its own statement, because the operands of | have no fixed order of evaluation.
        const std::uint64_t high = random.NextU32();
        const std::uint64_t bits = (high << 32) | random.NextU32();
        draw = static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(total));
    }
    // Finds the first total above draw. Weights 2, 0, 3 give totals 2, 2, 5: draw 1 picks index 0
    // and draw 2 picks index 2, so the zero weight is never chosen.
    return static_cast<std::size_t>(std::upper_bound(totals.begin(), totals.end(), draw) - totals.begin());
}

}  // namespace game
