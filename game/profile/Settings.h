#pragma once
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

/// The player's sound on/off choice, kept in the key-value store under "OPTION_SOUND" (1 on, 0 off) and
/// applied to the global audio volume (`engine::AudioListener::volume`, 1 or 0). Static state, read from
/// the store once per process; the scene component reads it when it is created. The state lives in
/// `engine::Services` (reset with it).
class Settings final : public engine::Component {
public:
    static constexpr std::string_view OPTION_SOUND_KEY = "OPTION_SOUND";
    static constexpr int OPTION_SOUND_DEFAULT = 1;

    /// The option; the first read loads it from the store.
    static bool optionSound();
    /// Keeps the option, sets the global volume to 1 (on) or 0 (off), writes 1 or 0 to the store and
    /// saves the store at once.
    static void SetOptionSound(bool on);
    /// Once per process: reads the store (missing: on), sets the global volume from it.
    static void LoadOptionsIfNeeded();
    /// Whether the option has been read from the store.
    static bool optionsLoaded();

    void Awake() override;
};

}  // namespace game
