#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/LanguageKey.h"

namespace engine {
class GameObject;
}

namespace game {

/// The string table of one language, loaded from the text asset "Text/<language>_locale" and read by key.
///
/// A load never stops the game: a missing asset logs an error and keeps the table (and language) that was
/// loaded before; an unknown key or an entry for NULL in the asset logs an error and is skipped; a key
/// without an entry logs an error and gets its member name as text. The language is recorded only once a
/// load has read its asset. Main thread only; the state lives in `engine::Services` (reset with it).
class Strings {
public:
    static constexpr std::string_view LOCALE_FILES_FOLDER = "Text";
    static constexpr std::string_view LOCALE_FILES_MANDATORY_ENDING = "_locale";
    /// The language loaded when a text is asked for before any load.
    static constexpr std::string_view DEFAULT_LANGUAGE = "english";

    /// The language of the last successful load; none before one.
    static std::optional<std::string> Language();
    /// Loads language (as `Load`).
    static void SetLanguage(const std::string& language);

    /// Loads the table of language, unless it is the loaded one already (exact comparison). Answers false
    /// when the asset is missing (logged; nothing changes), true otherwise, also when entries were bad
    /// (each problem logged as an error line).
    static bool Load(const std::string& language);

    /// The text of key. Before any load, logs the warning "Strings not loaded. Loading default language.
    /// Tried to get string: " + the member name and loads the default language (tried once only).
    /// `NULL_` gives an empty text; so does a value outside the enumeration (logged as an error). While no
    /// table could be loaded, the text is the key's member name.
    static std::string Get(LanguageKey key);
    /// The text of the member named keyString (letter case ignored); empty for an empty name. A name that
    /// is no member logs an error and gives the name itself.
    static std::string Get(std::string_view keyString);
    /// False exactly when keyString is not empty and names no member.
    static bool Exists(std::string_view keyString);

    /// Writes a warning to the log, naming context when given.
    static void LogWarning(std::string_view msg, const engine::GameObject* context = nullptr);

    /// The asset path of a language's table: "Text/" + language + "_locale".
    static std::string LocalePath(std::string_view language);
};

}  // namespace game
