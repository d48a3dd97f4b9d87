/*
 * Checks that IntMask wraps bit numbers modulo 32, so 33 sets bit 1, -1 reads bit 31, and clearing
 * 32 turns 0x80000003 into 0x80000002.
 */
#include <gtest/gtest.h>

#include "game/profile/IntMask.h"

namespace game {
namespace {

TEST(IntMaskTest, BitsAreTakenModThirtyTwoAndTheIntegerKeepsThem) {
    IntMask mask;
    mask.Set(0, true);
    mask.Set(33, true);
    mask.Set(31, true);
    EXPECT_TRUE(mask[1]);
    EXPECT_TRUE(mask[-1]) << "bit 31";
    EXPECT_FALSE(mask[2]);
    const std::int32_t bits = mask;
    EXPECT_EQ(static_cast<std::uint32_t>(bits), 0x80000003u);
    mask.Set(32, false);
    EXPECT_EQ(IntMask(mask).mask, static_cast<std::int32_t>(0x80000002u));
}

}  // namespace
}  // namespace game
