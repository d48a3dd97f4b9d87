// What a run sounds like, listened to through the muted audio device's capture: the music and a jump's
// one-shot are in the mix, nothing clips, and with the sound switched off the mix is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MutedAudioDevice.h"
#include "game/presentation/CharacterAudio.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Settings.h"
#include "game/run/Character.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

constexpr int kRate = engine::Mixer::kSampleRate;

class SoundInRunTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        FrontScreenRunTest::SetUp();
        device.SetCapture(&mix);
    }
    void TearDown() override {
        device.SetCapture(nullptr);
        engine::AudioListener::volume = 1;
        FrontScreenRunTest::TearDown();
    }
    /// Frames as the game steps them, each followed by the audio device's update.
    void Listen(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            device.Update(engine::Time::unscaledDeltaTime());
        }
    }
    /// The left channel of captured frames [from, from + count).
    std::vector<float> Left(std::size_t from, std::size_t count) const {
        std::vector<float> out;
        for (std::size_t i = from; i < from + count && 2 * i < mix.size(); ++i) out.push_back(mix[2 * i]);
        return out;
    }
    static float Rms(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s) sum += static_cast<double>(v) * v;
        return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    }
    /// How much of the signal at `at` is the clip (normalised cross-correlation, 1 for the clip alone).
    float Likeness(std::size_t at, const engine::AudioClip& clip) const {
        const std::vector<float> x = Left(at, static_cast<std::size_t>(clip.samples()));
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double y = clip.data()[i];
            xy += x[i] * y;
            xx += static_cast<double>(x[i]) * x[i];
            yy += y * y;
        }
        return xx > 0 && yy > 0 ? static_cast<float>(xy / std::sqrt(xx * yy)) : 0.0f;
    }
    std::size_t Captured() const { return mix.size() / 2; }

    engine::MutedAudioDevice device;
    std::vector<float> mix;
};

TEST_F(SoundInRunTest, ARunPlaysItsMusicAndAJumpsOneShotWithoutClippingAndIsSilentWithTheSoundOff) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    clearTrack = true;
    ASSERT_TRUE(Settings::optionSound()) << "an empty store means sound on";
    StartFromTheFrontScreen();
    Listen(180);  // three seconds of the run
    const std::vector<float> run = Left(Captured() - 2 * kRate, 2 * kRate);
    EXPECT_GT(Rms(run), 0.03f) << "the run's music sounds";

    // The jump's sound, at pitch 1 so that its shape can be found in the mix.
    AudioClipInfo jump = runner->GetComponent<CharacterAudio>()->Jump.at(0);
    jump.minPitch = jump.maxPitch = 1;
    const engine::AudioClipPtr clip = engine::ClipLibrary::Get(jump.Clip);
    ASSERT_NE(clip, nullptr);
    const std::size_t at = Captured();
    ASSERT_TRUE(SoundManager::Instance()->PlayAudioClip(jump));
    Listen(60);
    EXPECT_GT(Likeness(at, *clip), 0.5f) << "the jump is heard over the music";
    EXPECT_LT(std::fabs(Likeness(at - static_cast<std::size_t>(kRate) / 2, *clip)), 0.3f)
        << "half a second earlier there is only the music";

    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.96f) << "nothing clips";
    EXPECT_GT(peak, 0.1f);

    Settings::SetOptionSound(false);
    Listen(2);  // the listener's gain glides to 0 over one block
    const std::size_t quiet = Captured();
    Listen(60);
    const std::vector<float> off = Left(quiet, Captured() - quiet);
    EXPECT_EQ(*std::max_element(off.begin(), off.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }),
              0.0f)
        << "sound off: silence";
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
}

}  // namespace
}  // namespace game
