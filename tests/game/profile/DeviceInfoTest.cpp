/*
 * Checks the rule that sorts devices into low and high performance, and the record built from a
 * device's raw facts.
 */
#include <gtest/gtest.h>

#include "game/profile/DeviceInfo.h"

using game::DeviceInfo;

namespace {

// More than three processors are never low and a single one is low. With two or three, a device
// escapes low only if memory is at least 512, graphics at least 250 and the number after the first
// "rev" in the processor type is above 5. In "prev 9 revs" that number is 9, so the device is not
// low.
TEST(DeviceInfoTest, LowPerformanceRule) {
    struct Case {
        int processors;
        const char* type;
        int memory, graphics;
        bool low;
    };
    const char* rev10 = "ARMv7 Processor rev 10 (v7l)";
    const Case cases[] = {
        {4, "", 0, 0, false},  // more than 3 processors is never low
        {8, "Intel(R) Xeon(R) CPU", 16000, 1024, false},
        {2, rev10, 1024, 256, false},
        {2, "ARMv7 Processor rev 3 (v7l)", 1024, 256, true},
        {2, "ARMv7 Processor", 1024, 256, true},  // no revision
        {3, "rev 6", 512, 250, false},            // no blank after the number, bounds met exactly
        {2, "rev 5 x", 512, 250, true},           // revision must be above 5
        {1, rev10, 1024, 256, true},
        {2, rev10, 511, 256, true},
        {2, rev10, 1024, 249, true},
        {2, "rev x10 y", 1024, 256, true},  // not a number
        {2, "rev", 1024, 256, true},
        {2, "prev 9 revs", 1024, 256, false},  // the first "rev" counts, wherever it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceInfo::IsLowPerformance(c.processors, c.type, c.memory, c.graphics), c.low)
            << c.processors << " '" << c.type << "' " << c.memory << " " << c.graphics;
}

TEST(DeviceInfoTest, RecordFromFacts) {
    DeviceInfo::Facts facts;
    facts.processorCount = 2;
    facts.processorType = "ARMv7 Processor rev 3";
    facts.deviceModel = "Test Phone";
    // A density of 0 counts as unknown and is replaced by 300.
    facts.dpi = 0;
    const DeviceInfo low(facts);
    EXPECT_EQ(low.performanceLevel, DeviceInfo::PerformanceLevel::Low);
    EXPECT_EQ(low.dpi, 300.f);
    EXPECT_EQ(low.deviceModel, "Test Phone");
    EXPECT_EQ(low.formFactor, DeviceInfo::FormFactor::small);
    EXPECT_FALSE(low.isHighres);

    // The processor text still says revision 3, so the processor count alone lifts the level to
    // High.
    facts.processorCount = 4;
    facts.dpi = 160;
    const DeviceInfo high(facts);
    EXPECT_EQ(high.performanceLevel, DeviceInfo::PerformanceLevel::High);
    EXPECT_EQ(high.dpi, 160.f);
}

}  // namespace
