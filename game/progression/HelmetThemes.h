#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/powerups/Helmet.h"
#include "game/profile/LanguageKey.h"
#include "game/profile/StringUtility.h"
#include "game/progression/EnumNames.h"
#include "game/progression/Helmets.h"
#include "game/progression/PowerupEnumNames.h"

namespace game {

// clang-format off
#define LR_HELMET_UI_ORDER_MEMBERS(X) X(First) X(Second)
#define LR_HELMET_THEME_IDENTIFIER_MEMBERS(X)                                                              \
    X(none) X(herohelmTheme01) X(herohelmTheme02) X(starhelmTheme01) X(starhelmTheme02) X(greatWhiteTheme01) \
    X(greatWhiteTheme02) X(surfhelmTheme01) X(surfhelmTheme02) X(monsterTheme1) X(monsterTheme2)             \
    X(snowhelmTheme1) X(snowhelmTheme2) X(miamiTheme1) X(miamiTheme2) X(skullfireTheme1) X(romeTheme01)      \
    X(skullfireTheme02) X(lumberjackTheme01) X(lumberjackTheme02) X(romeTheme02)
// clang-format on

/// The hoverboard themes per board, loaded once at boot from "Text/HelmetThemes".
class HelmetThemes {
public:
    /// A theme's slot on its board; stored by member name.
    enum class UIOrder : int { LR_HELMET_UI_ORDER_MEMBERS(LR_ENUM_MEMBER) };
    /// One theme across all boards (values 0..20); `none` is no theme. Stored by member name.
    enum class ThemeIdentifier : int { LR_HELMET_THEME_IDENTIFIER_MEMBERS(LR_ENUM_MEMBER) };

    /// One theme of a board.
    struct HelmetTheme {
        int price = 0;
        Helmets::UnlockType unlockType = Helmets::UnlockType::alwaysUnlocked;
        Color32 buttonBgColor;
        Color32 buttonIconColor;
        LanguageKey powerName = LanguageKey::NULL_;
        UIOrder uiOrder = UIOrder::First;
        Helmet::HelmAbility power = Helmet::HelmAbility::None;
        ThemeIdentifier identifier = ThemeIdentifier::none;
        std::string iconName;

        /// The theme of a JSON object text; none when the text is no JSON object or a colour byte or the
        /// price is malformed (content errors). Unknown names are logged and keep the defaults.
        static std::optional<HelmetTheme> Parse(std::string_view json);
    };

    using ThemeTable = std::vector<std::pair<Helmets::HelmType, std::vector<HelmetTheme>>>;

    static std::string_view path() { return "Text/HelmetThemes"; }
    /// The themes per board, boards in file order.
    static ThemeTable helmetThemes;

    /// Reads the catalogue asset; false when it is missing, empty or not a JSON object with entries, or
    /// when an entry is bad (logged; the boards read before it stay).
    static bool Load();
    /// The same from the catalogue text (the one place it is parsed).
    static bool LoadFromText(std::string_view text);
    /// The board's themes; none when it has none.
    static const std::vector<HelmetTheme>* Find(Helmets::HelmType helmType);
    /// The identifier of the board's first theme in slot tIndex; `none` when there is none (a negative
    /// slot is also logged).
    static ThemeIdentifier GetThemeIdentifier(Helmets::HelmType helmType, int tIndex);
    /// Whether the catalogue lists themes for the board.
    static bool DoesHelmHaveThemes(Helmets::HelmType helmType);
    /// The text of the `powerName` of the board's first theme with that power; empty (logged) when the
    /// board has no themes or none with that power.
    static std::string GetHelmPowerName(Helmets::HelmType helm, Helmet::HelmAbility power);
    /// Logs an error for every theme of the list whose slot an earlier theme of the list already takes;
    /// answers whether none did.
    static bool ValidateUIOrder(Helmets::HelmType helmType, const std::vector<HelmetTheme>& themes);
    /// `ValidateUIOrder` on every board of the catalogue.
    static bool VerifyData();
};

LR_ENUM_NAMES(HelmetThemes::UIOrder, LR_HELMET_UI_ORDER_MEMBERS)
LR_ENUM_NAMES(HelmetThemes::ThemeIdentifier, LR_HELMET_THEME_IDENTIFIER_MEMBERS)

}  // namespace game
