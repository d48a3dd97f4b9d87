#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace game {

/// The one weighted choice of every weight and probability read from content: running totals of the
/// weights in 64 bits (a weight below 0 counts as 0), and a draw that finds its entry among them. Neither
/// the memory nor the time depends on how large a weight is.
class WeightedChoice {
public:
    /// Adds an entry of `weight`.
    void Add(std::int64_t weight);
    void Clear() { totals_.clear(); }
    const std::vector<std::int64_t>& totals() const { return totals_; }
    std::int64_t total() const { return totals_.empty() ? 0 : totals_.back(); }

    /// The index of the entry a draw from `random` falls on; `size` when every weight is 0. A total that
    /// fits an int takes one integer draw in [0, total), a larger one two 32-bit draws.
    std::size_t Draw(engine::Random& random) const { return Draw(totals_, random); }
    static std::size_t Draw(const std::vector<std::int64_t>& totals, engine::Random& random);

private:
    std::vector<std::int64_t> totals_;
};

}  // namespace game
