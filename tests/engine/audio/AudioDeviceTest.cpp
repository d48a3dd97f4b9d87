#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace {

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    engine::AudioSource& QuarterSecondSource() {
        auto& s = scene.CreateObject("sfx").AddComponent<engine::AudioSource>();
        s.clip = engine::AudioClip::Create("beep", 1, 48000, std::vector<float>(12000, 0.5f));
        return s;
    }
    engine::Scene scene;
};

TEST_F(AudioDeviceTest, DummyDriverOpensAndIsFedFromTheMixer) {
    tests::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    tests::LogCapture log;
    engine::SdlAudioDevice device;
    ASSERT_TRUE(device.isOpen());
    auto& s = QuarterSecondSource();
    s.Play();
    device.Update(1.0f / 60.0f);
    EXPECT_EQ(s.timeSamples(), 2400);  // the first update queues 50 ms
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioDeviceTest, WithoutADeviceItRunsMutedInRealTime) {
    tests::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    tests::LogCapture log;
    engine::SdlAudioDevice device;
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Log), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "muted"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);

    auto& s = QuarterSecondSource();
    s.Play();
    device.Update(0.125f);
    EXPECT_EQ(s.timeSamples(), 6000);
    device.Update(0.125f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioDeviceTest, MutedDeviceAdvancesByTheFrameTime) {
    engine::MutedAudioDevice device;
    auto& s = QuarterSecondSource();
    s.Play();
    for (int i = 0; i < 14; ++i) device.Update(1.0f / 60.0f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.timeSamples(), 14 * 800);
    device.Update(1.0f / 60.0f);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
