/*
 * Checks that the sound option is read from the key-value store once, on first use, and drives the
 * listener volume: 1 for on, 0 for off. The fixture installs an in-memory store, and resetting the
 * services makes Settings forget what it has loaded, which also lets one test play two processes
 * in a row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Services.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/profile/Settings.h"

using engine::AudioListener;
using engine::KeyValueStore;
using game::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        auto owned = std::make_unique<engine::MemoryKeyValueStore>();
        // The plain pointer is taken before the move leaves owned empty; the tests use it to look
        // into the installed store.
        store = owned.get();
        KeyValueStore::Install(std::move(owned));
        savedVolume = AudioListener::volume;
        // Neither 0 nor 1, so a test can tell that the option was really applied.
        AudioListener::volume = 0.5f;
    }
    void TearDown() override {
        engine::Services::Reset();
        AudioListener::volume = savedVolume;
    }
    engine::MemoryKeyValueStore* store = nullptr;
    float savedVolume = 1;
};

TEST_F(SettingsTest, MissingOptionMeansSoundOn) {
    EXPECT_TRUE(Settings::optionSound());
    EXPECT_EQ(AudioListener::volume, 1.f);
    // Falling back to the default must not write it into the store.
    EXPECT_FALSE(store->HasKey("OPTION_SOUND"));
}

TEST_F(SettingsTest, StoredOptionIsReadOnceAndApplied) {
    store->SetInt("OPTION_SOUND", 0);
    EXPECT_FALSE(Settings::optionSound());
    EXPECT_EQ(AudioListener::volume, 0.f);
    store->SetInt("OPTION_SOUND", 1);  // a later change of the store is not read again
    EXPECT_FALSE(Settings::optionSound());
}

TEST_F(SettingsTest, ChoicePersistsThroughTheStore) {
    Settings::SetOptionSound(false);
    EXPECT_EQ(store->GetInt("OPTION_SOUND", -1), 0);
    EXPECT_EQ(AudioListener::volume, 0.f);
    EXPECT_FALSE(Settings::optionSound());

    // The next process reads what this one wrote.
    auto next = std::make_unique<engine::MemoryKeyValueStore>();
    // The value is carried over before the reset, while the first store is still installed.
    next->SetInt("OPTION_SOUND", store->GetInt("OPTION_SOUND"));
    engine::Services::Reset();
    KeyValueStore::Install(std::move(next));
    EXPECT_FALSE(Settings::optionsLoaded());
    EXPECT_FALSE(Settings::optionSound());
    Settings::SetOptionSound(true);
    EXPECT_EQ(KeyValueStore::Instance().GetInt("OPTION_SOUND", -1), 1);
    EXPECT_EQ(AudioListener::volume, 1.f);
}

TEST_F(SettingsTest, ComponentAppliesTheStoredChoiceWhenCreated) {
    store->SetInt("OPTION_SOUND", 0);
    engine::Scene scene;
    // Adding the component is enough: no frame runs and nothing here asks for the option first.
    scene.CreateObject("Settings").AddComponent<Settings>();
    EXPECT_TRUE(Settings::optionsLoaded());
    EXPECT_EQ(AudioListener::volume, 0.f);
}

}  // namespace
