/*
 * Keeps the sound choice in one shared SettingsState, with the key-value store as its lasting
 * copy. Reads go through LoadOptionsIfNeeded, which consults the store until optionsLoaded is set;
 * a write updates state, volume and store together.
 */
#include "game/profile/Settings.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Services.h"
#include "engine/io/KeyValueStore.h"

namespace game {
namespace {

struct SettingsState {
    bool optionsLoaded = false;
    bool optionSound = true;
};

SettingsState& State() { return engine::Services::Get<SettingsState>(); }

void ApplyVolume(bool on) { engine::AudioListener::volume = on ? 1.f : 0.f; }

const std::string& Key() {
    static const std::string key(Settings::OPTION_SOUND_KEY);
    return key;
}

}  // namespace

bool Settings::optionSound() {
    LoadOptionsIfNeeded();
    return State().optionSound;
}

void Settings::SetOptionSound(bool on) {
    SettingsState& s = State();
    // A write counts as loaded: a later first read must not replace the choice with the stored value.
    s.optionsLoaded = true;
    s.optionSound = on;
    ApplyVolume(on);
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.SetInt(Key(), on ? 1 : 0);
    store.Save();
}

void Settings::LoadOptionsIfNeeded() {
    SettingsState& s = State();
    if (s.optionsLoaded) return;
    // Any stored number but 0 counts as on.
    s.optionSound = engine::KeyValueStore::Instance().GetInt(Key(), OPTION_SOUND_DEFAULT) != 0;
    ApplyVolume(s.optionSound);
    s.optionsLoaded = true;
}

// Also true after SetOptionSound alone, with no read from the store; asking does not trigger a
// load.
bool Settings::optionsLoaded() { return State().optionsLoaded; }

void Settings::Awake() { LoadOptionsIfNeeded(); }

}  // namespace game
