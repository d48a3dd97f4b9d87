#pragma once
#include <cstdint>

namespace engine {

/// A small, portable pseudo-random generator (xoshiro128**): the same seed gives the same draws on every
/// machine. `Random::Shared()` is the one generator the game's draws use; a system that must not disturb
/// the shared sequence owns its own instance.
///
/// Ranges: an integer range includes `min` and excludes `max` (equal bounds give `min`; with `min > max`
/// the draw lies in (max, min]); a float range includes both bounds.
class Random {
public:
    /// The seed of every generator made without one, the shared one included.
    static constexpr std::uint32_t kProgramSeed = 0x9E3779B9u;

    explicit Random(std::uint32_t seed = kProgramSeed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t NextU32();
    /// Uniform in [0, 1].
    float Value();
    int Range(int min, int max);
    float Range(float min, float max);

    static Random& Shared();
    /// Reseeds the shared generator.
    static void InitState(std::uint32_t seed) { Shared().Seed(seed); }
    static int RangeInt(int min, int max) { return Shared().Range(min, max); }
    static float RangeFloat(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().Value(); }

private:
    std::uint32_t s_[4];
};

}  // namespace engine
