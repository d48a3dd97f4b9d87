// Hoverboards, their themes, and the power-up upgrades (consumable amounts and tiers).
#include <algorithm>
#include <limits>

#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/progression/Upgrades.h"

namespace game {

namespace {

using HelmType = Helmets::HelmType;

// The pointer leads into the map's own storage and is good only until an entry is added or
// removed.
bool* FindFlag(Globals::Map<HelmType, bool>& map, HelmType type) {
    for (auto& [key, value] : map)
        if (key == type) return &value;
    return nullptr;
}

// Updates the entry in place if there is one, so a type never appears twice.
void SetFlag(Globals::Map<HelmType, bool>& map, HelmType type) {
    if (bool* flag = FindFlag(map, type))
        *flag = true;
    else
        map.emplace_back(type, true);
}

// Null means that the catalogue has no such power-up; callers must test for it.
const Upgrade* Catalogue(PropType type) {
    const auto it = Upgrades::upgrades.find(type);
    return it == Upgrades::upgrades.end() ? nullptr : &it->second;
}

std::string PropName(PropType type) { return std::string(EnumName(type)); }

}  // namespace

void PlayerInfo::UnlockHelmet(HelmType type) {
    SetFlag(helmetUnlockStatus_, type);
    // Raised after the flag is set, so listeners already find the hoverboard unlocked.
    OnHelmUnlocked.Raise(type);
    dirty_ = true;
    saveRequested_ = true;
}

// A type without an entry has nothing to lock; no entry is made and the profile stays unchanged.
void PlayerInfo::LockHelm(HelmType type) {
    if (bool* flag = FindFlag(helmetUnlockStatus_, type)) {
        *flag = false;
        dirty_ = true;
    }
}

void PlayerInfo::MarkHelmetAsSeen(HelmType type) {
    SetFlag(helmetsSeen_, type);
    dirty_ = true;
}

void PlayerInfo::UnlockTheme(HelmType type, HelmetThemes::ThemeIdentifier theme) {
    helmetUserData_.SetThemeOwned(type, theme);
    saveRequested_ = true;
}

// Having an entry in upgradeAmounts_ is what makes a power-up a consumable here. Others are logged
// and count as 0.
int PlayerInfo::GetUpgradeAmount(PropType type) const {
    if (const std::int32_t* amount = FindProp(upgradeAmounts_, type)) return *amount;
    LogError("PlayerInfo: " + PropName(type) + " is not a consumable; it has no amount.");
    return 0;
}

void PlayerInfo::IncreaseUpgradeAmount(PropType type, int amount) {
    std::int32_t* held = FindProp(upgradeAmounts_, type);
    if (!held) {
        LogError("Trying to increase upgrade amount for a non-consumable");
        return;
    }
    *held = SaturatingAdd(*held, amount);
    dirty_ = true;
    onPowerupAmountChanged.Raise();
}

void PlayerInfo::UseUpgrade(PropType type) {
    std::int32_t* held = FindProp(upgradeAmounts_, type);
    if (!held) return;
    // The guard keeps the decrement from overflowing at the smallest 32-bit value.
    if (*held > std::numeric_limits<std::int32_t>::min()) --*held;
    dirty_ = true;
    onPowerupAmountChanged.Raise();
}

// A power-up without a tier entry counts as tier 0, with no log.
int PlayerInfo::GetCurrentTier(PropType type) const {
    const std::int32_t* tier = FindProp(upgradeTiers_, type);
    return tier ? *tier : 0;
}

// The highest tier index, counted from 0: six durations with numberOfTiers 4 give 3. No value
// means the power-up is not in the catalogue, which callers treat as no upper bound; one listed
// without durations gives 0.
std::optional<int> PlayerInfo::TopTier(PropType type) {
    const Upgrade* upgrade = Catalogue(type);
    if (!upgrade) return std::nullopt;
    // The durations are what a tier reads: a tier count beyond them has nothing to read.
    std::size_t tiers = upgrade->durations.size();
    // A count of 0 or less sets no limit of its own, leaving the durations to decide.
    if (upgrade->numberOfTiers > 0) tiers = std::min(tiers, static_cast<std::size_t>(upgrade->numberOfTiers));
    return tiers == 0 ? 0 : static_cast<int>(tiers - 1);
}

void PlayerInfo::IncreasePowerupTier(PropType type) {
    std::int32_t* tier = FindProp(upgradeTiers_, type);
    if (!tier) {
        LogError("Trying to increase tier for a non-tiered upgrade");
        return;
    }
    // The top tier itself is refused, so with top 3 the last step taken is from 2 to 3.
    if (const std::optional<int> top = TopTier(type); top && *tier >= *top) {
        LogWarning("PlayerInfo: " + PropName(type) + " is at its top tier " + std::to_string(*top) + " already.");
        return;
    }
    // Still needed for a power-up outside the catalogue, which has no top tier to stop it.
    if (*tier == std::numeric_limits<std::int32_t>::max()) return;
    ++*tier;
    dirty_ = true;
}

// Brings loaded tiers into the catalogue's range: with top 3, a saved 9 becomes 3 and a saved -2
// becomes 0. A type the catalogue lacks is only raised to 0.
void PlayerInfo::ClampTiers() {
    for (auto& [type, tier] : upgradeTiers_) {
        int clamped = std::max(tier, 0);
        if (const std::optional<int> top = TopTier(type)) clamped = std::min(clamped, *top);
        if (clamped == tier) continue;
        LogWarning("PlayerInfo: the saved tier " + std::to_string(tier) + " of " + PropName(type) +
                   " is beyond the catalogue's tiers; it is taken as " + std::to_string(clamped) + ".");
        tier = clamped;
    }
}

// Reads the duration of the current tier, clamped to the list so that the index is valid whatever
// the table holds. Without a catalogue entry or durations the result is 0.
float PlayerInfo::GetPowerupDuration(PropType type) const {
    const Upgrade* upgrade = Catalogue(type);
    if (!upgrade || upgrade->durations.empty()) return 0;
    const int last = static_cast<int>(upgrade->durations.size()) - 1;
    return upgrade->durations[static_cast<std::size_t>(std::clamp(GetCurrentTier(type), 0, last))];
}

float PlayerInfo::GetPowerupSpeed(PropType type) const {
    const Upgrade* upgrade = Catalogue(type);
    // A power-up missing from the catalogue has speed 0.
    return upgrade ? upgrade->speed : 0;
}

float PlayerInfo::GetPowerupLandSpeed(PropType type) const {
    const Upgrade* upgrade = Catalogue(type);
    return upgrade ? upgrade->landSpeed : 0;
}

}  // namespace game
