// The music and its jingles, the count-up ticks, the runner's sounds and the sound switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "game/presentation/CharacterAudio.h"
#include "game/presentation/IngameLoop.h"
#include "game/presentation/JingleSounds.h"
#include "game/presentation/ScoreCounterSoundPlayer.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/Settings.h"
#include "game/ui/SoundButton.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::SetDataFolder(data.Path());
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        engine::ClipLibrary::Register(engine::AudioClip::Create("ingame", 1, 48000, std::vector<float>(48000, 0.1f)));
        engine::ClipLibrary::Register(engine::AudioClip::Create("start", 1, 48000, std::vector<float>(4800, 0.1f)));
        engine::ClipLibrary::Register(engine::AudioClip::Create("unlock", 1, 48000, std::vector<float>(4800, 0.1f)));
        engine::GameObject& sound = scene.CreateObject("SoundManager");
        manager = &sound.AddComponent<SoundManager>();
        music = &scene.CreateObject("IngameLoop", &sound.transform()).AddComponent<IngameLoop>();
        start = &scene.CreateObject("StartSound", &sound.transform()).AddComponent<StartSound>();
        unlock = &scene.CreateObject("UnlockSound", &sound.transform()).AddComponent<UnlockSound>();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::AudioListener::volume = 1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0);
            scene.RunRoutines();
        }
    }
    void Select(LoopType loop, bool stop) {
        manager->SetLoopState(loop);
        manager->BackgroundSoundChange(stop);
    }
    tests::TempDir data;
    engine::Scene scene;
    SoundManager* manager = nullptr;
    IngameLoop* music = nullptr;
    StartSound* start = nullptr;
    UnlockSound* unlock = nullptr;
};

// Before the first run the menu hears the music as a run does; from then on the menu muffles it at 0.3
// and every run but the first starts it again from its beginning.
TEST_F(MusicTest, TheMenuMuffleBeginsAfterTheFirstRunAndEachLaterRunRestartsTheMusic) {
    ASSERT_NE(music->backgroundMusic, nullptr);
    EXPECT_TRUE(music->backgroundMusic->isPlaying());
    EXPECT_EQ(music->backgroundMusic->volume, 2.0f);
    EXPECT_TRUE(music->backgroundMusic->bypassEffects);
    Select(LoopType::ingame, true);  // the top menu before any run
    EXPECT_EQ(manager->ingame, music);
    EXPECT_EQ(music->backgroundMusic->volume, 2.0f) << "nothing before the first run";
    Select(LoopType::ingame, false);
    EXPECT_TRUE(music->hasPlayedIntro);
    Select(LoopType::ingame, true);
    EXPECT_EQ(music->backgroundMusic->volume, 0.3f);
    EXPECT_FALSE(music->backgroundMusic->bypassEffects) << "the low-pass filter muffles the menu's music";
    music->backgroundMusic->SetTimeSamples(12000);
    Select(LoopType::ingame, false);
    EXPECT_EQ(music->backgroundMusic->timeSamples(), 0) << "a later run starts the music again";
    EXPECT_EQ(music->backgroundMusic->volume, 2.0f);
    EXPECT_TRUE(music->backgroundMusic->isPlaying()) << "the music never stops";
}

// A jingle ducks the music: down over 0.5 s, held for its pause, back up to the in-run volume over its
// fade-up time, also when it sounded in a menu.
TEST_F(MusicTest, AJingleDucksTheMusicAndBringsItBackToTheRunVolume) {
    Select(LoopType::ingame, false);
    Select(LoopType::ingame, true);  // in the menu, at 0.3
    Select(LoopType::start, false);
    EXPECT_TRUE(start->source->isPlaying());
    Frames(31);
    EXPECT_NEAR(music->musicVolume, 0.0f, 1e-3f) << "down after 0.5 s";
    Frames(55);
    EXPECT_EQ(music->musicVolume, 0.0f) << "held for the start jingle's second";
    Frames(60);
    EXPECT_GT(music->musicVolume, 0.5f);
    EXPECT_LT(music->musicVolume, 2.0f);
    Frames(70);
    EXPECT_EQ(music->musicVolume, 2.0f) << "back at the in-run volume after 2 s, though in a menu";
    Select(LoopType::unlock, false);
    Frames(32 + 170);
    EXPECT_EQ(music->musicVolume, 0.0f) << "the unlock jingle holds for 3 s";
}

TEST_F(MusicTest, TheCountUpTicksAtTheLatestPitchAndEndsWithATickAtPitchTwo) {
    engine::ClipLibrary::Register(engine::AudioClip::Create("scoreTick", 1, 48000, std::vector<float>(100, 0.1f)));
    auto& ticks = scene.CreateObject("Ticks").AddComponent<ScoreCounterSoundPlayer>();
    std::vector<float> pitches;
    float factor = 0;
    for (int i = 0; i < 30; ++i) {
        ticks.PlayCoinSound(factor);
        factor += 0.05f;
        const bool before = ticks.scoreSource->isPlaying();
        Frames(1);
        if (!before || ticks.scoreSource->pitch != (pitches.empty() ? -1 : pitches.back()))
            pitches.push_back(ticks.scoreSource->pitch);
    }
    EXPECT_GE(pitches.size(), 7u) << "a tick every 0.0625 s over half a second";
    ticks.StopScoreSound();
    Frames(5);
    EXPECT_EQ(ticks.scoreSource->pitch, 2.0f) << "the last tick";
}

// The runner's lane changes and turns sound; a turbo headstart without a sound is quiet and fine.
TEST_F(MusicTest, TheRunnersSoundsFollowItsEvents) {
    CharacterAudio& audio = scene.CreateObject("Runner").AddComponent<CharacterAudio>();
    audio.DodgeLeft.Clip = "dodgeLeft";
    audio.DodgeRight.Clip = "dodgeRight";
    audio.TurnLeft.Clip = "turnLeft";
    audio.HandleOnChangeTrack(true);
    audio.HandleOnChangeTrack(false);
    audio.OnDoTurn(true);
    audio.HandleOnTurboHeadstartInput();
    std::vector<std::string> names;
    for (const SoundManager::SoundInfo& s : manager->soundList()) names.push_back(s.name());
    EXPECT_EQ(names, (std::vector<std::string>{"dodgeRight", "dodgeLeft", "turnLeft", "empty", "empty"}));
}

// The switch turns the listener off and on and stores the choice; a click on the "on" face while the
// option is already off only puts the view right.
TEST_F(MusicTest, TheSoundSwitchFlipsTheOptionAndItsView) {
    engine::GameObject& holder = scene.CreateObject("SoundButton");
    engine::GameObject& on = scene.CreateObject("On", &holder.transform());
    engine::GameObject& off = scene.CreateObject("Off", &holder.transform());
    on.AddComponent<engine::UIButton>();
    off.AddComponent<engine::UIButton>();
    SoundButton& button = holder.AddComponent<SoundButton>();
    button.on = &on;
    button.off = &off;
    button.Start();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    on.GetComponent<engine::UIButton>()->onClick.Raise();
    EXPECT_FALSE(Settings::optionSound());
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_TRUE(off.activeSelf());
    button.SetView(true);
    button.ClickON();
    EXPECT_FALSE(Settings::optionSound()) << "already off: it stays off";
    EXPECT_TRUE(off.activeSelf());
    off.GetComponent<engine::UIButton>()->onClick.Raise();
    EXPECT_TRUE(Settings::optionSound());
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
}

}  // namespace
}  // namespace game
