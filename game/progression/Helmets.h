#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/profile/LanguageKey.h"
#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_HELM_TYPE_MEMBERS(X)                                                                       \
    X(notset) X(normal) X(bouncer) X(lowrider) X(snowhelm) X(surfhelm) X(theoriginal) X(miami) X(monster) \
    X(speedhelm) X(rome) X(kitty) X(flamingo) X(gliderhelm)
#define LR_HELM_UNLOCK_TYPE_MEMBERS(X) X(alwaysUnlocked) X(free) X(coins) X(hiddenUntillUnlocked) X(keys)
// clang-format on

/// The hoverboard catalogue, loaded once at boot from "Text/Helm" (and its order list "Text/HelmOrder").
class Helmets {
public:
    /// Values 0..13; stored by member name.
    enum class HelmType : int { LR_HELM_TYPE_MEMBERS(LR_ENUM_MEMBER) };
    /// How a hoverboard (or a hoverboard theme) is obtained; stored by member name.
    enum class UnlockType : int { LR_HELM_UNLOCK_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    /// One hoverboard.
    struct Helm {
        LanguageKey name = LanguageKey::NULL_;
        /// Key into the preview models.
        std::string helmModelName;
        int price = 0;
        UnlockType unlockType = UnlockType::alwaysUnlocked;
        /// The special power's description; `NULL_` for none.
        LanguageKey description = LanguageKey::NULL_;

        /// The record of a JSON object text; none when the text is no JSON object. Unknown names are
        /// logged and keep the defaults, but for an unknown unlock type, which makes the board
        /// `hiddenUntillUnlocked`: locked, out of the shop and not for sale until the profile unlocks it.
        static std::optional<Helm> Parse(std::string_view json);
    };

    /// The catalogue in file order (the shop shows the boards in this order).
    using HelmTable = std::vector<std::pair<HelmType, Helm>>;

    static std::string_view path() { return "Text/Helm"; }
    static HelmTable helmData;
    /// The order list; loaded and kept, read by nothing.
    static std::vector<HelmType> helmOrder;

    /// Reads both assets. False when either is missing, empty or not the expected JSON container, and when
    /// an entry is bad (logged; the entries read before it stay).
    static bool Load();
    /// The same from the two texts (the one place they are parsed).
    static bool LoadFromText(std::string_view catalogue, std::optional<std::string_view> order);
    /// The catalogue entry of a type; none (logged as an error) for a type the catalogue lacks.
    static const Helm* Find(HelmType type);
};

LR_ENUM_NAMES(Helmets::HelmType, LR_HELM_TYPE_MEMBERS)
LR_ENUM_NAMES(Helmets::UnlockType, LR_HELM_UNLOCK_TYPE_MEMBERS)

}  // namespace game
