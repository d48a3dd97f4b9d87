// The sounds shipped in content/Audio/Sounds, and what the catalogue does with a broken one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipLibrary.h"
#include "game/presentation/SoundCatalogue.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

// The catalogue is static and shared by all tests, so a test that needs a known start clears it
// before loading.
class SoundCatalogueTest : public ::testing::Test {
protected:
    // Whatever a test loaded, the next one reads the shipped catalogue again.
    void TearDown() override { SoundCatalogue::Clear(); }
    // The largest sample by absolute value, 0 for an empty clip. Reading the samples also renders
    // a clip that has not been rendered yet.
    static float Peak(const engine::AudioClip& c) {
        float p = 0;
        for (float s : c.data()) p = std::max(p, std::fabs(s));
        return p;
    }
    // Sums in double, so that a long clip's many small squares are not lost to rounding. The
    // divisor is at least 1, which makes an empty clip give 0 and not a division by zero.
    static float Rms(const engine::AudioClip& c) {
        double sum = 0;
        for (float s : c.data()) sum += static_cast<double>(s) * s;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, c.data().size()))));
    }
};

// Every sound the game is set up with is there, and the levels leave room: the music at its in-run volume
// of 2 plus the loudest one-shot at its loudest stays under full scale.
TEST_F(SoundCatalogueTest, TheShippedSoundsAreAllThereAndLeaveHeadroom) {
    SoundCatalogue::Clear();
    // Has to exist before Load, so that it catches the errors logged while loading.
    tests::LogCapture log;
    ASSERT_TRUE(SoundCatalogue::Load());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const char* loops[] = {"ingame", "magnetLoop", "shieldLoop", "flypackLoop", "tramcarLoop"};
    const char* jingles[] = {"start", "revive", "unlock", "chestopen", "chestshow"};
    const char* shots[] = {"jump",  "roll",   "dodgeLeft", "dodgeRight",     "turnLeft", "turnRight",  "coin",
                           "pickup", "crash", "crashHigh", "stumble",        "stumbleBush", "stumbleSide", "powerup",
                           "powerdown", "turboHeadstart", "click", "slideIn", "slideInFanfare", "skillReady",
                           "scoreTick", "highscore"};
    float loudestShot = 0;
    for (const char* name : shots) {
        ASSERT_TRUE(SoundCatalogue::Has(name)) << name;
        const AudioClipInfo info = SoundCatalogue::Info(name);
        const engine::AudioClipPtr clip = engine::ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_LE(clip->length(), 2.5f) << name << " is a short sound";
        EXPECT_GT(Peak(*clip), 0.1f) << name;
        // Level at the loudest the catalogue may play it: a peak of 0.5 with a maximum volume of
        // 0.8 counts as 0.4.
        loudestShot = std::max(loudestShot, Peak(*clip) * info.maxVolume);
    }
    for (const char* name : jingles) {
        const engine::AudioClipPtr clip = engine::ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_LE(Peak(*clip), 0.7f) << name;
    }
    for (const char* name : loops) ASSERT_NE(engine::ClipLibrary::Get(name), nullptr) << name;
    const engine::AudioClipPtr music = engine::ClipLibrary::Get("ingame");
    const float inRun = 2.0f;
    // Adds the two peaks as if they fell on the same instant, the worst case. Music peaking at 0.2
    // gives 0.4, and with a one-shot at 0.5 the sum is 0.9, within the limit.
    EXPECT_LT(Peak(*music) * inRun + loudestShot, 0.95f) << "music " << Peak(*music) << ", one-shot " << loudestShot;
    // Average level in decibels relative to full scale: an RMS of 0.05 doubles to 0.1, which is
    // -20 dB and inside the window below.
    const float rmsDb = 20 * std::log10(Rms(*music) * inRun);
    EXPECT_GT(rmsDb, -26.0f) << "the run's music is heard";
    EXPECT_LT(rmsDb, -12.0f) << "and leaves room for the one-shots";
    EXPECT_GE(music->length(), 10.0f) << "a loop long enough not to wear";
}

// The catalogue's clips are rendered when first used or a budget at a time: none given, none done.
TEST_F(SoundCatalogueTest, SoundsAreRenderedOnFirstUseOrWithinABudget) {
    SoundCatalogue::Clear();
    ASSERT_TRUE(SoundCatalogue::Load());
    // Fetching a clip does not render it, which the check on `jump` confirms. It has to come
    // before Peak, whose reading of the samples does.
    const engine::AudioClipPtr jump = engine::ClipLibrary::Get("jump"), music = engine::ClipLibrary::Get("ingame");
    ASSERT_TRUE(jump && music);
    EXPECT_FALSE(jump->rendered());
    EXPECT_GT(Peak(*jump), 0.1f);
    EXPECT_TRUE(jump->rendered()) << "played, or read, it is rendered";
    // The result tells whether everything is rendered, not whether this call did some work: a
    // budget of 0 gives false while clips are waiting and true once none is left.
    EXPECT_FALSE(SoundCatalogue::RenderSome(0));
    EXPECT_FALSE(music->rendered());
    // A budget too large to run out, so one call finishes all the clips.
    EXPECT_TRUE(SoundCatalogue::RenderSome(1e9));
    EXPECT_TRUE(music->rendered());
    EXPECT_TRUE(SoundCatalogue::RenderSome(0)) << "nothing left";
}

TEST_F(SoundCatalogueTest, ABrokenSoundStopsTheCatalogueThereWithALine) {
    // A valid sound put ahead of the bad one in each text, to show that loading keeps what it read
    // before it stopped.
    const std::string good = R"("beep": {"wave": "Sine", "from": 440, "seconds": 0.1, "peak": 0.5})";
    // Each entry fails in its own way, among them an unknown wave, a volume range with its ends
    // swapped, a peak above 1, a song without tracks and a number where an object belongs. All are
    // named "x", so one message fits them all.
    for (const std::string& bad : {
             std::string(R"("x": {"wave": "Piano", "seconds": 0.1})"),
             std::string(R"("x": {"seconds": 0.1, "volume": [0.8, 0.2]})"),
             std::string(R"("x": {"seconds": 0.1, "peak": 1.5})"),
             std::string(R"("x": {"song": {"bpm": 120, "beats": 4}})"),
             std::string(R"("x": {"song": {"bpm": 120, "beats": 4, "tracks": [{"voice": {}, "notes": "0:1"}]}})"),
             std::string(R"("x": 3)")}) {
        // A fresh capture in each pass, so that an earlier entry's error cannot satisfy the check
        // for this one.
        tests::LogCapture log;
        EXPECT_FALSE(SoundCatalogue::LoadFromText("{\"sounds\": {" + good + ", " + bad + "}}")) << bad;
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "the sound 'x' cannot be read")) << bad;
        EXPECT_TRUE(SoundCatalogue::Has("beep")) << "the sounds before it stay";
    }
    tests::LogCapture log;
    EXPECT_FALSE(SoundCatalogue::LoadFromText("[]"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "not an object with \"sounds\""));
    const AudioClipInfo none = SoundCatalogue::Info("nosuchsound");
    // Asked a second time on purpose: the count below shows that a missing name is warned about
    // once, not at each request.
    SoundCatalogue::Info("nosuchsound");
    EXPECT_TRUE(none.Clip.empty()) << "plays nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no sound named 'nosuchsound'"), 1);
}

}  // namespace
}  // namespace game
