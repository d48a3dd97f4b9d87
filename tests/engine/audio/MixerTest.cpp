/*
 * Mixes sources of a small scene into a buffer and compares single samples with values worked out
 * by hand. The clips are chosen so that the output tells what happened: a constant shows the gain,
 * a ramp shows the playback position, and a sine shows copying and filtering. Each Render call
 * goes on where the last one stopped, so the order of Play, seeks, flag changes and renders within
 * a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::Vec3;

// With a constant clip an output sample divided by the value is the gain, at whatever frame one
// looks.
AudioClipPtr Constant(float value, int frames, int rate = 48000) {
    return AudioClip::Create("constant", 1, rate, std::vector<float>(static_cast<std::size_t>(frames), value));
}

AudioClipPtr Sine(float hz, int frames, int rate = 48000) {
    std::vector<float> d(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) d[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return AudioClip::Create("sine", 1, rate, std::move(d));
}

// Sample i is i / frames, so the value heard names the position: 0.4 in a ramp of 1000 is frame
// 400. The first sample is 0 and cannot be told from silence.
AudioClipPtr Ramp(int frames) {
    std::vector<float> d(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) d[i] = static_cast<float>(i) / frames;
    return AudioClip::Create("ramp", 1, 48000, std::move(d));
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        // The listener stands at the origin, so a source's position is also its offset from the
        // ears.
        scene.CreateObject("ears").AddComponent<engine::AudioListener>();
    }
    void TearDown() override {
        // The listener volume is static and would carry over into the next test.
        engine::AudioListener::volume = 1.0f;
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    // The clip may be null, for a source that plays only one-shots. The scene owns the source, so
    // the reference ends with its object.
    AudioSource& Source(AudioClipPtr clip, Vec3 at = Vec3(0.0f)) {
        auto& o = scene.CreateObject("source");
        o.transform().SetPosition(at);
        auto& s = o.AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // The output is interleaved stereo: frame i has its left sample at 2 * i and its right one at
    // 2 * i + 1.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.Render(out.data(), frames);
        return out;
    }
    // Frames until the output falls silent for good.
    static int SoundingFrames(const std::vector<float>& out) {
        // Starting at -1 makes a silent buffer count as 0 frames. Zeros between sounding frames do
        // not end the count, as only the last nonzero value matters.
        int last = -1;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (out[i] != 0.0f) last = static_cast<int>(i / 2);
        return last + 1;
    }

    engine::Scene scene;
    engine::Mixer mixer;
};

TEST_F(MixerTest, ConstantClipRendersValueTimesVolumeThenEnds) {
    // 1.75 shows that a volume above 1 is not cut off: 0.4 becomes 0.7.
    for (float volume : {0.25f, 1.0f, 1.75f}) {
        auto& s = Source(Constant(0.4f, 1000));
        s.volume = volume;
        s.Play();
        auto out = Render(1500);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_FLOAT_EQ(out[2 * i], 0.4f * volume) << "volume " << volume << " frame " << i;
            ASSERT_FLOAT_EQ(out[2 * i + 1], 0.4f * volume);
        }
        EXPECT_EQ(SoundingFrames(out), 1000);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(s.timeSamples(), 0);
        // Each round removes its source, so the next one renders alone.
        scene.Destroy(s.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(MixerTest, SineAtPitchOneIsCopiedSampleForSample) {
    auto clip = Sine(440.0f, 4800);
    auto& s = Source(clip);
    s.volume = 0.5f;
    s.Play();
    auto out = Render(4800);
    for (int i = 0; i < 4800; ++i) ASSERT_NEAR(out[2 * i], 0.5f * clip->data()[i], 1e-6f) << i;
}

// At 48000 Hz output a clip lasts frames * 48000 / clipRate / pitch: 2400 frames at 24000 Hz and
// pitch 1 take 4800, and pitch 2 brings that back to 2400. Render asks for 6000, more than the
// longest case.
TEST_F(MixerTest, PitchAndClipRateSetTheDuration) {
    struct Case {
        int clipRate;
        float pitch;
        int expectedFrames;
    };
    for (const Case& c : {Case{48000, 1.0f, 2400}, Case{48000, 2.0f, 1200}, Case{48000, 0.5f, 4800},
                          Case{24000, 1.0f, 4800}, Case{24000, 2.0f, 2400}}) {
        auto& s = Source(Constant(1.0f, 2400, c.clipRate));
        s.pitch = c.pitch;
        s.Play();
        auto out = Render(6000);
        EXPECT_EQ(SoundingFrames(out), c.expectedFrames) << c.clipRate << " Hz at pitch " << c.pitch;
        EXPECT_FALSE(s.isPlaying());
        scene.Destroy(s.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(MixerTest, DistanceRolloffOfA3DSource) {
    // Linear falls from 1 at minDistance to 0 at maxDistance: at 6 it is (10 - 6) / (10 - 2) =
    // 0.5. Logarithmic is minDistance / distance, 2 / 4 = 0.5, and stays at 2 / 10 = 0.2 beyond
    // maxDistance. The blend mixes that gain with 1, so 0.5 at distance 10 gives half of 0 plus
    // half of 1.
    struct Case {
        engine::AudioRolloffMode mode;
        float distance, spatialBlend, expectedGain;
    };
    using M = engine::AudioRolloffMode;
    // minDistance 2, maxDistance 10, the source straight ahead of the listener.
    for (const Case& c :
         {Case{M::Linear, 1, 1, 1.0f}, Case{M::Linear, 2, 1, 1.0f}, Case{M::Linear, 6, 1, 0.5f},
          Case{M::Linear, 10, 1, 0.0f}, Case{M::Linear, 30, 1, 0.0f}, Case{M::Linear, 10, 0.5f, 0.5f},
          Case{M::Logarithmic, 2, 1, 1.0f}, Case{M::Logarithmic, 4, 1, 0.5f}, Case{M::Logarithmic, 10, 1, 0.2f},
          Case{M::Logarithmic, 40, 1, 0.2f}, Case{M::Linear, 500, 0, 1.0f}, Case{M::Logarithmic, 500, 0, 1.0f}}) {
        auto& s = Source(Constant(1.0f, 512), Vec3(0, 0, c.distance));
        s.spatialBlend = c.spatialBlend;
        s.rolloffMode = c.mode;
        s.minDistance = 2;
        s.maxDistance = 10;
        s.Play();
        auto out = Render(256);
        EXPECT_NEAR(out[100], c.expectedGain, 1e-5f) << "distance " << c.distance << " blend " << c.spatialBlend;
        EXPECT_NEAR(out[101], c.expectedGain, 1e-5f);
        scene.Destroy(s.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(MixerTest, SpatialBlendZeroIgnoresPlaceAndSide) {
    // spatialBlend is left at its default, which has to be 0 here. A 3D source this far to the
    // right would be quieter or lean to one side.
    auto& s = Source(Constant(1.0f, 512), Vec3(800, 0, 0));
    s.rolloffMode = engine::AudioRolloffMode::Linear;
    s.Play();
    auto out = Render(256);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], 1.0f);
}

TEST_F(MixerTest, A3DSourceOnTheRightIsLouderOnTheRight) {
    auto& s = Source(Constant(1.0f, 512), Vec3(1, 0, 0));
    s.spatialBlend = 1;
    s.Play();
    auto out = Render(256);
    // The right channel at full level shows that distance 1 costs nothing yet, so the drop on the
    // left comes from the side alone.
    EXPECT_FLOAT_EQ(out[1], 1.0f);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_LT(out[0], 0.5f);
}

TEST_F(MixerTest, ListenerVolumeScalesEverything) {
    engine::AudioListener::volume = 0.25f;
    auto& s = Source(Constant(0.8f, 512));
    s.volume = 2;
    s.Play();
    s.PlayOneShot(Constant(0.4f, 512), 0.5f);
    auto out = Render(256);
    // The source's volume scales the one-shot as well: 1.6 from the clip and 0.4 from the one-shot
    // make 2.0, and the listener brings that to 0.5. The sum passes 1 on the way and must not be
    // clipped there.
    EXPECT_FLOAT_EQ(out[10], (0.8f * 2 + 0.4f * 2 * 0.5f) * 0.25f);
}

TEST_F(MixerTest, PlaybackPositionReadAndSet) {
    auto& s = Source(Ramp(1000));
    EXPECT_EQ(s.timeSamples(), 0);
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    // The position survives Play, so the first frame heard is 400 / 1000 = 0.4, and 100 frames
    // later the source stands at 500.
    s.SetTimeSamples(400);  // before Play: where Play starts
    EXPECT_EQ(s.timeSamples(), 400);
    s.Play();
    auto out = Render(100);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_EQ(s.timeSamples(), 500);
    EXPECT_FLOAT_EQ(s.time(), 500.0f / 48000.0f);

    s.SetTime(200.0f / 48000.0f);  // while playing: a jump
    EXPECT_EQ(s.timeSamples(), 200);
    out = Render(10);
    EXPECT_FLOAT_EQ(out[0], 0.2f);

    // 5000 is held to the clip's 1000 frames, which leaves nothing to play.
    s.SetTimeSamples(5000);  // clamped to the clip: it ends at the next mix
    Render(10);
    EXPECT_FALSE(s.isPlaying());

    s.Play();  // a fresh Play starts from the top again
    out = Render(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.001f);

    s.SetTimeSamples(300);  // set, then Play, on a playing source: starts there
    s.Play();
    EXPECT_FLOAT_EQ(Render(1)[0], 0.3f);
    // The render in between uses up the seek, so the next Play starts at 0 and not at 600. Without
    // that render Play would start at the seek, as just above.
    s.SetTimeSamples(600);  // a seek mixed before the next Play is forgotten by it
    Render(1);
    s.Play();
    EXPECT_FLOAT_EQ(Render(1)[0], 0.0f);

    s.Stop();
    EXPECT_EQ(s.timeSamples(), 0);
}

TEST_F(MixerTest, LoopingWrapsAroundAndKeepsPlaying) {
    auto clip = Ramp(100);
    auto& s = Source(clip);
    s.loop = true;
    s.Play();
    auto out = Render(250);
    // 250 frames are two and a half passes, with the position back at 50 afterwards.
    for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[2 * i], clip->data()[i % 100]) << i;
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.timeSamples(), 50);
    // Clearing the flag does not cut the sound: the 50 frames left of this pass are still heard.
    s.loop = false;  // the loop flag is read live: this pass is the last
    out = Render(100);
    EXPECT_EQ(SoundingFrames(out), 50);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(MixerTest, OneShotsLayerOnTheSourceAndEnd) {
    // Without a clip of its own the source still counts as playing while a one-shot sounds.
    auto& s = Source(nullptr);
    s.volume = 0.5f;
    s.PlayOneShot(Constant(1.0f, 300), 1.0f);
    s.PlayOneShot(Constant(1.0f, 100), 0.5f);
    EXPECT_TRUE(s.isPlaying());
    auto out = Render(400);
    // Source volume times one-shot volume: 0.5 * 1 + 0.5 * 0.5. At frame 200 the shorter one has
    // ended and 0.5 remains.
    EXPECT_FLOAT_EQ(out[0], 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 200], 0.5f);
    EXPECT_EQ(SoundingFrames(out), 300);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(MixerTest, PauseHoldsAndUnPauseResumes) {
    auto& s = Source(Ramp(1000));
    s.Play();
    Render(100);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    auto out = Render(100);
    EXPECT_EQ(SoundingFrames(out), 0);
    // The position stands still while paused, so the first frame after UnPause is 100 / 1000 =
    // 0.1.
    EXPECT_EQ(s.timeSamples(), 100);
    s.UnPause();
    out = Render(1);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
}

TEST_F(MixerTest, StopDisableAndClipChangeSilenceTheSource) {
    auto& a = Source(Constant(1.0f, 4800));
    a.Play();
    a.PlayOneShot(Constant(1.0f, 4800));
    // Stop ends the layered one-shot together with the clip.
    a.Stop();
    EXPECT_FALSE(a.isPlaying());

    auto& b = Source(Constant(1.0f, 4800));
    b.Play();
    b.gameObject().SetActive(false);
    EXPECT_FALSE(b.isPlaying());

    auto& c = Source(Constant(1.0f, 4800));
    c.Play();
    // Changing the clip does not switch playback over to the new one: the source falls silent and
    // needs another Play.
    c.clip = Constant(0.5f, 4800);
    // The whole output must be silent, so this render also proves that the first two sources add
    // nothing.
    EXPECT_EQ(SoundingFrames(Render(100)), 0);
    EXPECT_FALSE(c.isPlaying());

    tests::LogCapture log;
    b.Play();  // inactive object: refused
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "disabled"));
    EXPECT_EQ(SoundingFrames(Render(100)), 0);
}

// Float sums depend on their order: sources are added up in the order they were made, whatever order they
// started in, so the same scene mixes to the same samples. Here the two small ones vanish against the large
// one when added after it, but not when added to each other first.
TEST_F(MixerTest, SourcesAddUpInTheOrderTheyWereMade) {
    auto& large = Source(Constant(1.0f, 100));
    auto& small1 = Source(Constant(3e-8f, 100));
    auto& small2 = Source(Constant(3e-8f, 100));
    // Started in the reverse of the order they were made, and one of them through PlayOneShot, so
    // neither the start order nor the way of starting may decide the sum.
    small2.Play();
    small1.PlayOneShot(Constant(3e-8f, 100));
    large.Play();
    const auto out = Render(1);
    // Near 1.0f half a float step is about 5.96e-8. Adding 3e-8 twice in turn is rounded away each
    // time and leaves 1, while 3e-8 + 3e-8 = 6e-8 added at once would reach the next float.
    // EXPECT_FLOAT_EQ would accept both, hence the exact comparison.
    float expected = 0;
    for (float v : {1.0f, 3e-8f, 3e-8f}) expected += v;
    EXPECT_EQ(out[0], expected);
    EXPECT_EQ(out[1], expected);
}

// The mixer stops looking at a source once it is silent: playing it again, in either way, must make it heard,
// and a source destroyed while it sounds is simply gone.
TEST_F(MixerTest, ASourceThatFellSilentIsHeardWhenItPlaysAgain) {
    auto& s = Source(Constant(0.5f, 10));
    auto& gone = Source(Constant(0.25f, 1000));
    s.Play();
    gone.Play();
    // 20 frames outlast the clip of 10 but not the one of 1000, so one source has ended and the
    // other is destroyed in the middle of its sound.
    Render(20);
    EXPECT_FALSE(s.isPlaying());
    scene.Destroy(gone.gameObject());
    scene.FlushDestroyed();
    s.Play();
    // 0.5 and not 0.75: the destroyed source adds nothing any more.
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
    Render(20);
    s.PlayOneShot(Constant(0.125f, 10));
    EXPECT_FLOAT_EQ(Render(1)[0], 0.125f);
}

TEST_F(MixerTest, PlayOnAwakePlaysWhenEnabled) {
    auto& o = scene.CreateObject("music");
    // The object is inactive while the component is added, so clip and loop are in place before it
    // is first enabled. playOnAwake is left at its default, which has to be on.
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = Constant(1.0f, 4800);
    s.loop = true;
    o.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.playOnAwake = false;
    // Switching off stops the music, and switching on again must not restart it now that the flag
    // is cleared.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(MixerTest, VolumeChangeGlidesOverOneBlock) {
    auto& s = Source(Constant(1.0f, 4800));
    s.Play();
    // One block at full volume gives the glide a level to start from; a source that has just
    // started has its gain at once.
    Render(64);
    s.volume = 0.0f;
    auto out = Render(64);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    // An even glide from 1 to 0 over 64 frames would be at about 0.5 in the middle and 0.016 at
    // the last frame; the bounds leave room for other curves. The next block starts at 0.
    EXPECT_GT(out[2 * 32], 0.3f);
    EXPECT_LT(out[2 * 63], 0.05f);
    EXPECT_FLOAT_EQ(Render(64)[0], 0.0f);
}

TEST_F(MixerTest, LowPassFilterCutsHighsUnlessBypassed) {
    // Root mean square of one channel, as it steps by 2 from an even index. `from` counts values,
    // not frames, so 1000 skips the first 500 frames while the filter settles.
    auto rms = [](const std::vector<float>& v, std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < v.size(); i += 2) sum += double(v[i]) * v[i];
        return std::sqrt(sum / static_cast<double>((v.size() - from) / 2));
    };
    auto& s = Source(Sine(12000.0f, 48000));
    auto& filter = s.gameObject().AddComponent<engine::AudioLowPassFilter>();
    filter.cutoffFrequency = 500;
    s.Play();
    EXPECT_LT(rms(Render(4800), 1000), 0.01);

    s.bypassEffects = true;
    // A full-scale sine has an RMS of the square root of 0.5, about 0.707, so bypassing brings
    // back the unfiltered clip while it plays.
    EXPECT_NEAR(rms(Render(4800), 0), std::sqrt(0.5), 0.01);

    s.bypassEffects = false;
    s.clip = Constant(0.5f, 48000);  // the pass band goes through unchanged
    // Needed because the new clip has silenced the source.
    s.Play();
    auto out = Render(4800);
    // A constant has no highs to cut, so once the filter has settled, well before frame 4000, it
    // comes through at its own level.
    EXPECT_NEAR(out[2 * 4000], 0.5f, 1e-3f);
}

}  // namespace
