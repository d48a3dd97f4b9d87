#pragma once
#include <cstdint>

namespace game {

/// A set of 32 bit positions kept in one 32-bit integer (the daily word's collected letters). Converts
/// to and from the integer without change of its bits.
struct IntMask {
    std::int32_t mask = 0;

    constexpr IntMask() = default;
    constexpr IntMask(std::int32_t value) : mask(value) {}    // NOLINT(google-explicit-constructor)
    constexpr operator std::int32_t() const { return mask; }  // NOLINT(google-explicit-constructor)

    /// Whether the bit is set; the bit number is taken mod 32 (its lowest five bits).
    constexpr bool operator[](int bit) const { return (Bits() >> (bit & 31)) & 1u; }
    /// Sets or clears the bit; the bit number is taken mod 32.
    constexpr void Set(int bit, bool on) {
        const std::uint32_t b = 1u << (bit & 31);
        mask = static_cast<std::int32_t>(on ? Bits() | b : Bits() & ~b);
    }

    friend constexpr bool operator==(IntMask a, IntMask b) { return a.mask == b.mask; }

private:
    constexpr std::uint32_t Bits() const { return static_cast<std::uint32_t>(mask); }
};

}  // namespace game
