#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/LanguageKey.h"
#include "game/profile/StringUtility.h"
#include "game/progression/Characters.h"

namespace game {

/// One alternative look of a character.
struct CharacterTheme {
    /// 0 makes it a free theme.
    int price = 0;
    /// `coins` or `keys` can be bought.
    Characters::UnlockType unlockType = Characters::UnlockType::free;
    Color32 buttonBgColor;
    Color32 buttonIconColor;
    bool isNewInThisUpdate = false;
    LanguageKey unlockDescription = LanguageKey::NULL_;
    LanguageKey title = LanguageKey::NULL_;
    std::string description;
    int uiPriority = 0;

    /// The theme of a JSON object text. Unreadable names fall back instead of failing: the unlock type to
    /// `coins`, the unlock description to MINA_THEME_UNLOCK_DESCRIPTION, the title to
    /// MINA_THEME1_THEME_TITLE. A text that is no object gives the defaults.
    static CharacterTheme Parse(std::string_view json);
    /// Four decimal bytes r,g,b,a; fewer than four parts give all bytes 0, a part that is not a number
    /// from 0 to 255 gives 0 for that byte.
    static Color32 StringToColor32(std::string_view text);
    static std::string Color32ToString(Color32 colour);
};

/// Per character, the list of its themes in catalogue order (theme i + 1 is entry i; 0 is the default
/// look). Loaded once at boot from "Text/CharacterThemes".
class CharacterThemes {
public:
    static std::string_view path() { return "Text/CharacterThemes"; }
    static std::map<Characters::CharacterType, std::vector<CharacterTheme>> characterCustomThemes;

    /// Reads the catalogue asset; false when it is missing, empty or not a JSON object, and when an entry
    /// names no character (the entries read before it stay).
    static bool LoadFile();
    /// The same from the catalogue text.
    static bool LoadFromText(std::string_view text);
    /// The character's themes; none when the catalogue has none for it.
    static const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType type);
    /// Theme `index` of the character; none for 0 (the default look), for a character without themes and
    /// for an index beyond its list.
    static const CharacterTheme* GetThemeForCharacter(Characters::CharacterType type, int index);
};

}  // namespace game
