/*
 * Answers which hoverboard the profile has equipped and unlocked, and keeps a separate state for
 * the board shown in the menus. The static queries read the profile and the catalogues on each
 * call and cache nothing. The two display flags are a copy: ResetDisplayedCustomSets fills them
 * from the profile, and DisplayCustomSet changes them without writing back.
 */
#include "game/powerups/HelmetManager.h"

#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/HelmetThemes.h"

namespace game {

namespace {

/// The first theme of the board in that UI slot; none without one.
const HelmetThemes::HelmetTheme* ThemeInSlot(Helmets::HelmType type, int slot) {
    const std::vector<HelmetThemes::HelmetTheme>* themes = HelmetThemes::Find(type);
    if (!themes) return nullptr;
    for (const HelmetThemes::HelmetTheme& t : *themes)
        if (static_cast<int>(t.uiOrder) == slot) return &t;
    return nullptr;
}

/// The catalogue entry, looked up without the missing-entry error (a board the catalogue lacks counts
/// as an ordinary one).
const Helmets::Helm* Entry(Helmets::HelmType type) {
    for (const auto& [t, helm] : Helmets::helmData)
        if (t == type) return &helm;
    return nullptr;
}

}  // namespace

HelmetManager& HelmetManager::Instance() { return engine::Services::Get<HelmetManager>(); }

// Only the flags are filled from the equipped board; currentlyDisplayedHelmet stays notset until
// ChangedDisplayedHelmet is called.
HelmetManager::HelmetManager() { ResetDisplayedCustomSets(PlayerInfo::Instance().currentHelmet()); }

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() { return PlayerInfo::Instance().currentHelmet(); }

// The catalogue is asked first, so an always unlocked board needs no entry in the profile. A type
// found in neither counts as locked.
bool HelmetManager::isHelmetUnlocked(Helmets::HelmType type) {
    if (const Helmets::Helm* h = Entry(type); h && h->unlockType == Helmets::UnlockType::alwaysUnlocked) return true;
    for (const auto& [t, unlocked] : PlayerInfo::Instance().helmetUnlockStatus())
        if (t == type) return unlocked;
    return false;
}

bool HelmetManager::isHelmActive(Helmets::HelmType type) {
    const Helmets::Helm* h = Entry(type);
    return !h || h->unlockType != Helmets::UnlockType::hiddenUntillUnlocked;
}

// The slot only finds the theme; the profile is asked by the theme's identifier.
bool HelmetManager::IsCustomSetEquippedForHelm(Helmets::HelmType type, int themeIndex) {
    const HelmetThemes::HelmetTheme* theme = ThemeInSlot(type, themeIndex);
    return theme && PlayerInfo::Instance().helmetUserData().IsThemeActive(type, theme->identifier);
}

bool HelmetManager::IsThemeActiveForUIIndex(Helmets::HelmType type, int uiIndex) {
    return ThemeInSlot(type, uiIndex) && IsCustomSetEquippedForHelm(type, uiIndex);
}

// A board without themes sets both flags to false, so nothing lingers from the board shown before.
void HelmetManager::ResetDisplayedCustomSets(Helmets::HelmType type) {
    const bool themed = HelmetThemes::Find(type) != nullptr;
    for (int i = 0; i < 2; ++i) displayUserSets[static_cast<std::size_t>(i)] = themed && IsThemeActiveForUIIndex(type, i);
}

void HelmetManager::ChangedDisplayedHelmet(Helmets::HelmType type) {
    currentlyDisplayedHelmet = type;
    ResetDisplayedCustomSets(type);
    // Raised last, so listeners already read the new board and its flags.
    OnDisplayedHelmetChange.Raise(type);
}

// An index other than 0 or 1 is ignored here and answered with false by
// ShouldCustomSetBeDisplayed.
void HelmetManager::DisplayCustomSet(int themeIndex, bool display) {
    if (themeIndex >= 0 && themeIndex < 2) displayUserSets[static_cast<std::size_t>(themeIndex)] = display;
}

bool HelmetManager::ShouldCustomSetBeDisplayed(int themeIndex) const {
    return themeIndex >= 0 && themeIndex < 2 && displayUserSets[static_cast<std::size_t>(themeIndex)];
}

}  // namespace game
