/*
 * Drives a SoundManager inside a small scene and checks how it hands sounds to its pool of five
 * players, draws volume and pitch, switches background loops and copes with a second manager. A
 * test asks for a sound, gets back the pool entry used with the drawn values, then reads that
 * entry from soundList(). Players are released by routines that depend on game time, so nothing
 * becomes free until Frame() has run often enough. The fixture owns the scene, and the scene owns
 * the manager that the tests reach through a raw pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/SoundManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Stands in for a background loop and counts the calls it receives, so a test can tell which loop
// the manager addressed and how often.
class CountingLoop final : public SoundLoop {
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0, stops = 0;
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        // With fixed stepping every frame lasts 1/60 s, so the tests can turn frame counts into
        // seconds.
        engine::Time::SetFixedStep(true);
        // A constant seed makes the volume and pitch draws the same on every run.
        engine::Random::InitState(7);
        manager = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    void TearDown() override {
        // The scene is emptied while it is still the current one, and the static pointer to it is
        // cleared before the fixture's member is destroyed.
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    static AudioClipInfo Clip(std::string name) {
        AudioClipInfo info;
        info.Clip = std::move(name);
        return info;
    }
    /// Plays and answers the pool entry used.
    std::size_t Play(const std::string& name) {
        const auto play = manager->PlayAudioClip(Clip(name));
        EXPECT_TRUE(play.has_value()) << name;
        // The pool has five entries, so 999 can never pass for a real one in the index
        // comparisons.
        return play ? play->entry : 999;
    }
    // Time moves on before the routines run, so a waiting release sees the new time within the
    // same frame.
    void Frame() {
        engine::Time::BeginFrame(0);
        scene.RunRoutines();
    }
    engine::Scene scene;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, NothingPlaysWithoutAClip) {
    EXPECT_FALSE(manager->PlayAudioClip(AudioClipInfo{}).has_value());
    for (const SoundManager::SoundInfo& s : manager->soundList()) EXPECT_TRUE(s.available);
}

TEST_F(SoundManagerTest, SoundsOfOneFrameUseDifferentPlayers) {
    ASSERT_EQ(manager->soundList().size(), 5u);
    std::set<std::size_t> used;
    // No Frame() runs between these plays, so no player is released and each call has to find
    // another one.
    for (int i = 0; i < 5; ++i) used.insert(Play("coin"));
    EXPECT_EQ(used.size(), 5u) << "a busy player is not taken while free ones remain";
    EXPECT_EQ(Play("crash"), 0u) << "with all five busy the first player is taken over";
    EXPECT_EQ(manager->soundList()[0].name(), "crash");
}

TEST_F(SoundManagerTest, ARepeatedSoundReusesItsPlayerOnceFree) {
    // Names the clip library lacks: they count as 0 s long.
    const std::size_t a = Play("hop");
    Play("tumble");
    for (int i = 0; i < 8; ++i) Frame();  // past 0.1 s: both players are free again
    ASSERT_TRUE(manager->soundList()[a].available);
    EXPECT_EQ(Play("tumble"), 1u) << "the player that last played tumble, though an empty one comes first";
    // Entries 0 and 1 are free by now but still carry the names hop and tumble, which leaves 2 as
    // the first unnamed one.
    EXPECT_EQ(Play("touch"), 2u) << "a new sound takes the first player still named empty";
}

TEST_F(SoundManagerTest, VolumeAndPitchAreDrawnBetweenTheBounds) {
    AudioClipInfo fixed = Clip("tick");
    fixed.minVolume = fixed.maxVolume = 0.25f;
    fixed.minPitch = fixed.maxPitch = 1.5f;
    const auto exact = manager->PlayAudioClip(fixed);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->volume, 0.25f);
    EXPECT_EQ(exact->pitch, 1.5f);
    // These clips keep the default bounds of AudioClipInfo, 0.5 to 0.7 for volume and 0.8 to 1.1
    // for pitch; twenty draws test the range rather than one lucky value.
    for (int i = 0; i < 20; ++i) {
        const auto play = manager->PlayAudioClip(Clip("coin"));
        ASSERT_TRUE(play);
        EXPECT_GE(play->volume, 0.5f);
        EXPECT_LE(play->volume, 0.7f);
        EXPECT_GE(play->pitch, 0.8f);
        EXPECT_LE(play->pitch, 1.1f);
    }
}

TEST_F(SoundManagerTest, LoopStateNoneKeepsTheSelectedPlayer) {
    CountingLoop ingame, start;
    manager->SetLoopPlayer(LoopType::ingame, &ingame);
    manager->SetLoopPlayer(LoopType::start, &start);
    manager->SetLoopState(LoopType::ingame);
    manager->SetLoopState(LoopType::none);
    manager->BackgroundSoundChange(false);
    manager->BackgroundSoundChange(true);
    // After ingame and then none, the two background changes must add up to one play and one stop
    // on the ingame loop.
    EXPECT_EQ(ingame.plays, 1);
    EXPECT_EQ(ingame.stops, 1);
    EXPECT_EQ(start.plays, 0);

    manager->SetLoopState(LoopType::shield);  // no shield player in this scene
    tests::LogCapture log;
    manager->BackgroundSoundChange(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// A play starts the clip on its player's own source, fully 2D, and keeps the player busy for the clip's
// length plus 0.1 s of game time, whatever its pitch; the release stops the source.
TEST_F(SoundManagerTest, APlaySoundsOnItsPlayersSourceForTheClipsLength) {
    // 24000 samples at 48000 Hz make a clip of 0.5 s.
    engine::ClipLibrary::Register(engine::AudioClip::Create("beep", 1, 48000, std::vector<float>(24000, 0.25f)));
    AudioClipInfo beep = Clip("beep");
    beep.minPitch = beep.maxPitch = 2.0f;
    const auto play = manager->PlayAudioClip(beep);
    ASSERT_TRUE(play);
    const SoundManager::SoundInfo& entry = manager->soundList()[play->entry];
    ASSERT_NE(entry.audioSource, nullptr);
    EXPECT_TRUE(entry.audioSource->isPlaying());
    EXPECT_EQ(entry.audioSource->clip->name(), "beep");
    EXPECT_EQ(entry.audioSource->spatialBlend, 0.0f);
    EXPECT_EQ(entry.audioSource->pitch, 2.0f);
    // The player is due back after 0.6 s, which is 36 frames: 35 frames fall just short and the
    // two after them pass it. Had the pitch of 2 counted, the wait would have been 0.35 s and the
    // entry would already be free here.
    for (int i = 0; i < 35; ++i) Frame();  // 0.58 s
    EXPECT_FALSE(entry.available) << "busy for 0.5 s + 0.1 s, the pitch not counted";
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_TRUE(entry.available);
    EXPECT_FALSE(entry.audioSource->isPlaying());
}

TEST_F(SoundManagerTest, AClipTheLibraryLacksIsLoggedOncePlaysNothingAndFreesItsPlayer) {
    tests::LogCapture log;
    const std::size_t a = Play("nosuchclip");
    Play("nosuchclip");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no clip named nosuchclip"), 1);
    EXPECT_FALSE(manager->soundList()[a].audioSource->isPlaying());
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
    EXPECT_EQ(SoundManager::Instance(), manager);
    scene.CreateObject("Other").AddComponent<SoundManager>();
    // The duplicate's removal is carried out by this flush, so the managers are counted after it.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace
