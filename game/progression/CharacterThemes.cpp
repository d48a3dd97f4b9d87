/*
 * Loads the alternative looks of the characters from a JSON catalogue and hands them out by theme
 * number. LoadFile fetches the text, LoadFromText fills the static map with one list per
 * character, and CharacterTheme::Parse reads each theme, which is itself a JSON text inside a
 * string. The lookups return pointers into that map, so a later load, which clears it, makes
 * pointers taken before it invalid.
 */
#include "game/progression/CharacterThemes.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/progression/CatalogueJson.h"
#include "game/progression/RecordText.h"

namespace game {

std::map<Characters::CharacterType, std::vector<CharacterTheme>> CharacterThemes::characterCustomThemes;

CharacterTheme CharacterTheme::Parse(std::string_view json) {
    CharacterTheme t;
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return t;
    const JsonValue& o = *value;
    CatalogueJson::ReadInt(o, "price", t.price);
    CatalogueJson::ReadInt(o, "uiPriority", t.uiPriority);
    // A missing key keeps the default `free`, while a name that is present but unknown becomes
    // `coins`.
    if (const JsonValue* v = o.Find("unlockType"); v && v->IsString())
        t.unlockType = EnumNames<Characters::UnlockType>::Parse(v->AsString()).value_or(Characters::UnlockType::coins);
    std::string colour;
    // Both colours use the same buffer; each is converted only if its own key was read, so the
    // first can't leak into the second.
    if (CatalogueJson::ReadString(o, "buttonBgColor", colour)) t.buttonBgColor = StringToColor32(colour);
    if (CatalogueJson::ReadString(o, "buttonIconColor", colour)) t.buttonIconColor = StringToColor32(colour);
    CatalogueJson::ReadBool(o, "isNewInThisUpdate", t.isNewInThisUpdate);
    if (const JsonValue* v = o.Find("unlockDescription"); v && v->IsString())
        t.unlockDescription = ParseLanguageKey(v->AsString()).value_or(LanguageKey::MINA_THEME_UNLOCK_DESCRIPTION);
    if (const JsonValue* v = o.Find("title"); v && v->IsString())
        t.title = ParseLanguageKey(v->AsString()).value_or(LanguageKey::MINA_THEME1_THEME_TITLE);
    CatalogueJson::ReadString(o, "description", t.description);
    return t;
}

Color32 CharacterTheme::StringToColor32(std::string_view text) {
    const std::vector<std::string_view> parts = RecordText::Split(text, ',');
    if (parts.size() < 4) return {};
    auto byte = [](std::string_view part) -> std::uint8_t {
        const std::optional<std::int32_t> v = RecordText::ParseInt32(part);
        // Out-of-range values become 0 and are not clamped: "255,128,300,255" gives 255, 128, 0,
        // 255.
        return v && *v >= 0 && *v <= 255 ? static_cast<std::uint8_t>(*v) : 0;
    };
    return Color32{byte(parts[0]), byte(parts[1]), byte(parts[2]), byte(parts[3])};
}

std::string CharacterTheme::Color32ToString(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

bool CharacterThemes::LoadFile() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool CharacterThemes::LoadFromText(std::string_view text) {
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Object, false);
    if (!root) return false;
    // Cleared only after the root was accepted, so an unusable text leaves the loaded catalogue as
    // it was.
    characterCustomThemes.clear();
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<Characters::CharacterType> type = EnumNames<Characters::CharacterType>::Parse(key);
        if (!type) {
            engine::Log::Error("CharacterThemes: '" + key + "' is not a character type.");
            return false;
        }
        std::vector<CharacterTheme> themes;
        const std::optional<JsonValue> list = CatalogueJson::Nested(value);
        if (list && list->IsArray())
            for (const JsonValue& element : list->AsArray())
                themes.push_back(CharacterTheme::Parse(element.IsString() ? element.AsString() : std::string()));
        // A value that is not a list still stores an empty one, so the lookup then finds a list
        // without themes and not a null pointer.
        characterCustomThemes.insert_or_assign(*type, std::move(themes));
    }
    return true;
}

const std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(Characters::CharacterType type) {
    auto it = characterCustomThemes.find(type);
    return it == characterCustomThemes.end() ? nullptr : &it->second;
}

const CharacterTheme* CharacterThemes::GetThemeForCharacter(Characters::CharacterType type, int index) {
    const std::vector<CharacterTheme>* themes = TryGetCustomThemesForChar(type);
    // The test for 0 and below comes first because a negative index cast to size_t would turn into
    // a huge number. With three themes, index 3 gives entry 2 and index 4 gives null.
    if (index <= 0 || !themes || static_cast<std::size_t>(index) > themes->size()) return nullptr;
    return &(*themes)[static_cast<std::size_t>(index - 1)];
}

}  // namespace game
