/*
 * Checks what Device reports about the machine, how it parses a processor name out of given text,
 * and how it resolves graphics memory and screen DPI. Those two settings take a value set by code
 * first, then an environment variable, then a default. Values set by code are static and outlive a
 * test, while environment changes last only for their block.
 */
#include "engine/core/Device.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

using engine::Device;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    // Passing nullopt withdraws the override; one left in place would hide the environment and
    // default values that other tests expect.
    void TearDown() override {
        Device::SetGraphicsMemoryMB(std::nullopt);
        Device::SetScreenDpi(std::nullopt);
    }
};

TEST_F(DeviceTest, ReadsTheMachine) {
    EXPECT_GE(Device::ProcessorCount(), 1);
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    EXPECT_FALSE(Device::ProcessorType().empty());
    EXPECT_EQ(Device::DeviceModel(), "Linux PC");
}

TEST_F(DeviceTest, ProcessorTypeComesFromTheFirstModelName) {
    struct Case {
        const char* cpuInfo;
        const char* want;
    };
    // A blank model name is passed over and the search goes on, so the third case gives "later";
    // text with no model name gives "unknown".
    for (const Case& c : {Case{"processor\t: 0\nmodel name\t: AMD EPYC 7B13 rev 10 x\nflags\t: fpu\n"
                               "model name\t: second\n",
                               "AMD EPYC 7B13 rev 10 x"},
                          Case{"processor : 0\nBogoMIPS : 50.00\nHardware : Qualcomm\n", "unknown"},
                          Case{"model name\t:   \nmodel name\t: later\n", "later"}, Case{"", "unknown"},
                          Case{"model name: no newline at end", "no newline at end"}})
        EXPECT_EQ(Device::ProcessorTypeFromCpuInfo(c.cpuInfo), c.want) << c.cpuInfo;
}

TEST_F(DeviceTest, SettingsComeFromSetThenEnvironmentThenDefault) {
    {
        tests::ScopedEnv gpu("LANERUNNER_GPU_MEMORY_MB", std::nullopt), dpi("LANERUNNER_DPI", std::nullopt);
        EXPECT_EQ(Device::GraphicsMemoryMB(), 1024);
        EXPECT_EQ(Device::ScreenDpi(), 160.f);
    }
    tests::ScopedEnv gpu("LANERUNNER_GPU_MEMORY_MB", "256"), dpi("LANERUNNER_DPI", "401.5");
    EXPECT_EQ(Device::GraphicsMemoryMB(), 256);
    EXPECT_EQ(Device::ScreenDpi(), 401.5f);
    Device::SetGraphicsMemoryMB(2048);
    Device::SetScreenDpi(320.f);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 2048);
    EXPECT_EQ(Device::ScreenDpi(), 320.f);
}

TEST_F(DeviceTest, MalformedEnvironmentValuesAreIgnoredWithAWarning) {
    for (const char* bad : {"lots", "-5", "0", "12MB"}) {
        tests::ScopedEnv gpu("LANERUNNER_GPU_MEMORY_MB", bad), dpi("LANERUNNER_DPI", bad);
        tests::LogCapture log;
        EXPECT_EQ(Device::GraphicsMemoryMB(), 1024) << bad;
        EXPECT_EQ(Device::ScreenDpi(), 160.f) << bad;
        // One warning from each getter: a bad value is reported and the default used. "12MB" shows
        // that a leading number is not enough.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << bad;
    }
}

}  // namespace
