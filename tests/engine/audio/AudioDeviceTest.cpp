/*
 * Drives the SDL and muted audio devices by hand, one Update per frame, and reads off the sources
 * how far playback moved. It also checks when a mixer's output counts as heard, and how the
 * limiter treats loud and quiet blocks. The device tests share a fixture that makes its scene the
 * current one, and the SDL tests choose the driver through an environment variable that must be
 * set before the device is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace {

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    // The scene is emptied while it is still the current one, so components that go away can still
    // find it.
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    // 12000 frames at 48000 Hz last 0.25 s. The scene owns the source, so the reference holds
    // until TearDown.
    engine::AudioSource& QuarterSecondSource() {
        auto& s = scene.CreateObject("sfx").AddComponent<engine::AudioSource>();
        s.clip = engine::AudioClip::Create("beep", 1, 48000, std::vector<float>(12000, 0.5f));
        return s;
    }
    engine::Scene scene;
};

TEST_F(AudioDeviceTest, DummyDriverOpensAndIsFedFromTheMixer) {
    // Declared before the device, so it is in force when the device opens and is put back only
    // after the device is gone.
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
    // A missing driver is an ordinary case: one plain log line, with no warning or error.
    EXPECT_EQ(log.Count(engine::LogLevel::Log), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "muted"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);

    auto& s = QuarterSecondSource();
    s.Play();
    // 0.125 s is 6000 frames, half the clip, so the second update reaches its end and stops the
    // source.
    device.Update(0.125f);
    EXPECT_EQ(s.timeSamples(), 6000);
    device.Update(0.125f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioDeviceTest, MutedDeviceAdvancesByTheFrameTime) {
    engine::MutedAudioDevice device;
    auto& s = QuarterSecondSource();
    s.Play();
    // Each update is 800 frames. After 14 the source stands at 11200 of 12000, and the 15th takes
    // it to the end.
    for (int i = 0; i < 14; ++i) device.Update(1.0f / 60.0f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.timeSamples(), 14 * 800);
    device.Update(1.0f / 60.0f);
    EXPECT_FALSE(s.isPlaying());
}

// The capture hears what a sound card would: the rendered mix, in step with the frames.
TEST_F(AudioDeviceTest, MutedDeviceCaptureRendersTheMixAsItAdvances) {
    engine::MutedAudioDevice device;
    std::vector<float> heard;
    device.SetCapture(&heard);
    auto& s = QuarterSecondSource();
    s.Play();
    for (int i = 0; i < 16; ++i) device.Update(1.0f / 60.0f);
    // 16 updates of 800 frames with two channels each. Frame i sits at 2 * i and 2 * i + 1, so 2 *
    // 11999 + 1 is the right channel of the clip's last frame and 2 * 12000 the first value after
    // it.
    ASSERT_EQ(heard.size(), 16u * 800 * 2);
    EXPECT_FLOAT_EQ(heard[0], 0.5f);
    EXPECT_FLOAT_EQ(heard[2 * 11999 + 1], 0.5f);
    EXPECT_FLOAT_EQ(heard[2 * 12000], 0.0f) << "the clip ended";
    EXPECT_FALSE(s.isPlaying());
}

// Clips' samples are wanted only while some mixer's output is played or kept: a sound card that opened,
// a capture. A muted device, one without a driver, and a device gone leave nothing heard.
TEST_F(AudioDeviceTest, AMixerIsHeardWhileASoundCardOrACaptureTakesItsOutput) {
    // The answer covers all mixers, so one left over from another test would spoil the checks that
    // follow.
    ASSERT_FALSE(engine::Mixer::AnyHeard());
    {
        engine::MutedAudioDevice device;
        EXPECT_FALSE(engine::Mixer::AnyHeard());
        std::vector<float> heard;
        device.SetCapture(&heard);
        device.SetCapture(&heard);
        EXPECT_TRUE(engine::Mixer::AnyHeard());
        device.SetCapture(nullptr);
        EXPECT_FALSE(engine::Mixer::AnyHeard()) << "a capture set twice is one listener";
        // Set once more so that the device goes out of scope with a capture still attached, and
        // its destructor has to drop it.
        device.SetCapture(&heard);
    }
    EXPECT_FALSE(engine::Mixer::AnyHeard()) << "a capturing device destroyed";
    for (const char* driver : {"dummy", "no-such-driver"}) {
        tests::ScopedEnv env("SDL_AUDIODRIVER", driver);
        tests::LogCapture log;
        {
            engine::SdlAudioDevice device;
            // True with the dummy driver, which opens, and false with the unknown one, which
            // leaves the device muted.
            EXPECT_EQ(engine::Mixer::AnyHeard(), device.isOpen()) << driver;
        }
        EXPECT_FALSE(engine::Mixer::AnyHeard()) << driver;
    }
}

// A mix louder than full scale is held under the ceiling without a hard edge; a quiet one is untouched.
TEST(LimiterTest, HoldsLoudMixesUnderTheCeilingAndLeavesQuietOnesAlone) {
    engine::Limiter limiter;
    // 960 values are 480 stereo frames; Process takes the number of frames, not of values.
    std::vector<float> quiet(960, 0.5f);
    limiter.Process(quiet.data(), 480, 48000);
    for (float v : quiet) EXPECT_FLOAT_EQ(v, 0.5f);
    std::vector<float> loud(9600);
    // Both channels get the same sine with a peak of 1.6, well over full scale.
    for (std::size_t i = 0; i < loud.size(); i += 2) loud[i] = loud[i + 1] = 1.6f * std::sin(0.05f * static_cast<float>(i));
    limiter.Process(loud.data(), 4800, 48000);
    float peak = 0;
    for (float v : loud) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, limiter.ceiling + 1e-6f);
    // The lower bound rules out a limiter that meets the ceiling by turning the mix far down.
    EXPECT_GT(peak, 0.9f);
    // The same limiter goes on, so this block starts with the gain the loud one left behind. Only
    // the last value is checked, after a full second for the gain to recover.
    std::vector<float> after(96000, 0.3f);
    limiter.Process(after.data(), 48000, 48000);
    EXPECT_NEAR(after.back(), 0.3f, 1e-3f) << "the gain comes back once the mix is quiet";
}

}  // namespace
