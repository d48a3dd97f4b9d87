#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// `value` + `amount`, held at the ends of the 32-bit range instead of wrapping: every balance, counter
/// and statistic of the profile changes through it (a wrapped balance would turn a full purse into an
/// empty one, a wrapped counter could never reach its goal again).
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    // Clamped first so that the sum itself cannot leave the 64-bit range.
    const std::int64_t step = std::clamp<std::int64_t>(amount, 2 * lo, 2 * hi);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value + step, lo, hi));
}

/// `a` × `b` held at the ends of the 32-bit range.
constexpr std::int32_t SaturatingMul(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    a = std::clamp(a, lo, hi);
    b = std::clamp(b, lo, hi);
    return static_cast<std::int32_t>(std::clamp(a * b, lo, hi));
}

}  // namespace game
