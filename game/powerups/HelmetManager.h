#pragma once
#include <array>

#include "engine/core/Event.h"
#include "game/progression/Helmets.h"

namespace game {

/// Which hoverboard is equipped or shown in the menus, and whether its theme slots are active.
class HelmetManager {
public:
    using OnHelmetChangeDelegate = engine::Event<void(Helmets::HelmType)>;

    static HelmetManager& Instance();
    HelmetManager();

    /// The profile's board for runs.
    static Helmets::HelmType CurrentlyEquippedHelmet();
    /// Bought, or always unlocked by the catalogue.
    static bool isHelmetUnlocked(Helmets::HelmType type);
    /// Shown in the shop (unless hidden until unlocked).
    static bool isHelmActive(Helmets::HelmType type);
    /// The profile has activated the board's first theme in UI slot `themeIndex` (0 `First`, 1 `Second`);
    /// false for a board without themes or a slot without one.
    static bool IsCustomSetEquippedForHelm(Helmets::HelmType type, int themeIndex);
    static bool IsThemeActiveForUIIndex(Helmets::HelmType type, int uiIndex);

    void ResetDisplayedCustomSets(Helmets::HelmType type);
    void ChangedDisplayedHelmet(Helmets::HelmType type);
    Helmets::HelmType CurrentlyDisplayedHelmet() const { return currentlyDisplayedHelmet; }
    void DisplayCustomSet(int themeIndex, bool display);
    bool ShouldCustomSetBeDisplayed(int themeIndex) const;

    Helmets::HelmType currentlyDisplayedHelmet = Helmets::HelmType::notset;
    std::array<bool, 2> displayUserSets{false, false};
    OnHelmetChangeDelegate OnDisplayedHelmetChange;
};

}  // namespace game
