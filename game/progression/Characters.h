#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/LanguageKey.h"
#include "game/progression/EnumNames.h"
#include "game/progression/TaskTarget.h"

namespace game {

// clang-format off
#define LR_CHARACTER_TYPE_MEMBERS(X) \
    X(slick) X(darcy) X(tricky) X(clown) X(none) X(spike) X(yutani) X(turtlefok) X(strong) X(catalina)
#define LR_CHARACTER_UNLOCK_TYPE_MEMBERS(X) X(free) X(symbols) X(coins) X(keys)
// clang-format on

/// The catalogue of playable characters, loaded once at boot from "Characters/data".
class Characters {
public:
    /// Values 0..9; stored by member name.
    enum class CharacterType : int { LR_CHARACTER_TYPE_MEMBERS(LR_ENUM_MEMBER) };
    /// How a character (or a character theme) is obtained; stored by member name.
    enum class UnlockType : int { LR_CHARACTER_UNLOCK_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    /// One character.
    struct Model {
        LanguageKey name = LanguageKey::NULL_;
        /// Name of the character's variant in the shared model template.
        std::string modelName;
        /// Price in the unlock currency, or the number of symbols for `symbols`.
        int Price = 0;
        UnlockType unlockType = UnlockType::free;
        std::string scrollSprite2dName;
        std::string symbolName;
        std::string symbolSprite2dName;
        /// Reported with magnitude 1 when the character is bought with coins; `none` for no report.
        TaskTarget taskTargetKey = TaskTarget::none;
        /// 0-based place in the shop.
        int order = 0;
        int sex = 0;

        /// The record of a JSON object text; none when the text is not a JSON object. Keys that are
        /// missing keep their defaults; an unknown member name is logged and keeps the default.
        static std::optional<Model> Parse(std::string_view json);
    };

    static std::string_view path() { return "Characters/data"; }
    /// The loaded characters, in type order.
    static std::map<CharacterType, Model> characterData;
    /// The shop order (position `order` holds the character with that order).
    static std::vector<CharacterType> characterOrder;

    /// Reads the catalogue asset. False, and nothing loaded, when the asset is missing or empty or is not
    /// a JSON object with entries. A bad entry (unknown type, a record that is no object, an order outside
    /// the catalogue) is logged and ends the load with false; the entries read before it stay.
    static bool LoadFile();
    /// The same from the catalogue text (the one place the catalogue is parsed).
    static bool LoadFromText(std::string_view text);
};

LR_ENUM_NAMES(Characters::CharacterType, LR_CHARACTER_TYPE_MEMBERS)
LR_ENUM_NAMES(Characters::UnlockType, LR_CHARACTER_UNLOCK_TYPE_MEMBERS)

}  // namespace game
