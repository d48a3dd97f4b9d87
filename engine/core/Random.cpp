/*
 * Expands a 32-bit seed into four state words, then steps that state once per draw. The float and
 * integer ranges are all derived from NextU32, so the order of calls decides what each caller
 * gets.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Advances x through the reference, so successive calls give different words from one seed.
std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (auto& v : s_) v = SplitMix(x);
    // An all-zero state would only ever produce zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes below; the order of these steps defines the sequence.
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over [0, 2^24 - 1] maps onto [0, 1] with both ends reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    // Takes no draw, so the sequence does not advance.
    if (min == max) return min;
    if (min < max) {
        // Widened to 64 bits because the full int span overflows an int. Range(3, 7) has span 4
        // and gives 3 to 6.
        std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(NextU32() % span));
    }
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    // Range(5, 2) has span 3 and gives 3 to 5.
    return static_cast<int>(max + 1 + static_cast<std::int64_t>(NextU32() % span));
}

float Random::Range(float min, float max) {
    const float v = Value();
    if (v >= 1.0f) return max;
    // Rounding of min + (max - min) * v can land one step outside the bounds.
    const float r = min + (max - min) * v;
    return min <= max ? std::clamp(r, min, max) : std::clamp(r, max, min);
}

Random& Random::Shared() {
    static Random r;
    return r;
}

}  // namespace engine
