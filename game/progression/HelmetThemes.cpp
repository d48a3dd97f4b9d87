/*
 * Reads the helmet themes and answers lookups by helmet type. Load fetches the asset and
 * LoadFromText parses it, passing each theme through HelmetTheme::Parse into one shared table that
 * Find searches for the other lookups. Loading stops at the first malformed entry and keeps the
 * helmets read before it, so its result tells whether the table is complete. VerifyData is a
 * separate pass over the loaded table, which loading does not run.
 */
#include "game/progression/HelmetThemes.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/profile/Strings.h"
#include "game/progression/CatalogueJson.h"

namespace game {

HelmetThemes::ThemeTable HelmetThemes::helmetThemes;

// A key that is absent leaves its member at the default. The whole theme is refused for a text
// that is no object, a price that is no integer or a colour with a bad part; the results of the
// enumeration, language key and icon reads are not looked at.
std::optional<HelmetThemes::HelmetTheme> HelmetThemes::HelmetTheme::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    const JsonValue& o = *value;
    HelmetTheme t;
    if (const JsonValue* price = o.Find("price")) {
        if (!price->IsInt()) {
            engine::Log::Error("HelmetThemes: a theme's price is not an integer.");
            return std::nullopt;
        }
        t.price = static_cast<int>(price->AsInt());
    }
    CatalogueJson::ReadEnum(o, "unlockType", t.unlockType, " is not a elemet of Helmets.UnlockType");
    for (auto [key, colour] : {std::pair{"buttonBgColor", &t.buttonBgColor}, {"buttonIconColor", &t.buttonIconColor}}) {
        std::string text;
        if (!CatalogueJson::ReadString(o, key, text)) continue;
        // Exactly four parts are needed; with another count the colour stays all zeros.
        if (std::count(text.begin(), text.end(), ',') != 3) continue;
        // Only a text with three commas gets here: "10,20,30" was skipped without a message, while
        // "10,20,30,255" is converted, and a failure now refuses the theme.
        const std::optional<Color32> c = StringUtility::TryStringToColor32(text);
        if (!c) {
            engine::Log::Error("HelmetThemes: the colour '" + text + "' has a part that is no byte.");
            return std::nullopt;
        }
        *colour = *c;
    }
    CatalogueJson::ReadLanguageKey(o, "powerName", t.powerName, " is not a elemet of LanguageKey");
    CatalogueJson::ReadEnum(o, "uiOrder", t.uiOrder, " is not a elemet of UIOrder");
    CatalogueJson::ReadEnum(o, "power", t.power, " is not a elemet of Helmet.HelmAbility");
    CatalogueJson::ReadEnum(o, "identifier", t.identifier, " is not a elemet of ThemeIdentifier");
    CatalogueJson::ReadString(o, "iconName", t.iconName);
    return t;
}

bool HelmetThemes::Load() {
    helmetThemes.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool HelmetThemes::LoadFromText(std::string_view text) {
    // Repeated from Load because this can be called directly, and the loop below appends: without
    // it a second load would add to the old table.
    helmetThemes.clear();
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Object, true);
    if (!root) return false;
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<Helmets::HelmType> type = EnumNames<Helmets::HelmType>::Parse(key);
        if (!type) {
            engine::Log::Error(key + " is not a elemet of Helmets.HelmType!");
            return false;
        }
        // The texts are nested twice: a helmet's value is a text holding an array, and each
        // element of that array is again a text holding one theme.
        const std::optional<JsonValue> list = CatalogueJson::Nested(value);
        if (!list || !list->IsArray()) {
            engine::Log::Error("HelmetThemes: the themes of " + key + " are not a JSON array text.");
            return false;
        }
        std::vector<HelmetTheme> themes;
        for (const JsonValue& element : list->AsArray()) {
            std::optional<HelmetTheme> theme =
                element.IsString() ? HelmetTheme::Parse(element.AsString()) : std::nullopt;
            if (!theme) {
                engine::Log::Error("HelmetThemes: a theme of " + key + " is not a readable theme object.");
                return false;
            }
            themes.push_back(std::move(*theme));
        }
        // Added only once the whole list has parsed, so a failure leaves no helmet with part of
        // its themes.
        helmetThemes.emplace_back(*type, std::move(themes));
    }
    return true;
}

const std::vector<HelmetThemes::HelmetTheme>* HelmetThemes::Find(Helmets::HelmType helmType) {
    // The first entry of a type wins. The returned pointer refers into the table and must not be
    // kept across another load, which clears it.
    for (const auto& [type, themes] : helmetThemes)
        if (type == helmType) return &themes;
    return nullptr;
}

// A helmet listed with an empty array counts as having themes, since Find looks only for the
// entry.
bool HelmetThemes::DoesHelmHaveThemes(Helmets::HelmType helmType) { return Find(helmType) != nullptr; }

std::string HelmetThemes::GetHelmPowerName(Helmets::HelmType helm, Helmet::HelmAbility power) {
    const std::vector<HelmetTheme>* themes = Find(helm);
    if (!themes) {
        engine::Log::Error("No helm themes exist for helm type: " + std::string(EnumName(helm)) +
                           ". Returning empty string.");
        return {};
    }
    for (const HelmetTheme& t : *themes)
        if (t.power == power) return Strings::Get(t.powerName);
    engine::Log::Error("No helm theme of type " + std::string(EnumName(helm)) + " not found. Returning empty string.");
    return {};
}

bool HelmetThemes::ValidateUIOrder(Helmets::HelmType helmType, const std::vector<HelmetTheme>& themes) {
    std::set<UIOrder> free = {UIOrder::First, UIOrder::Second};
    bool valid = true;
    for (const HelmetTheme& t : themes) {
        // Erasing succeeds once for each order, so First, Second, First fails at the third theme.
        // An order outside these two fails at once, which limits a valid helmet to two themes;
        // fewer are accepted.
        if (free.erase(t.uiOrder) > 0) continue;
        engine::Log::Error("UIOrder is repeated in themes for helm: " + std::string(EnumName(helmType)) +
                           ". Please make sure no UIOrder enum member is repeated within the same theme set for a "
                           "specific helm.");
        valid = false;
    }
    return valid;
}

bool HelmetThemes::VerifyData() {
    bool valid = true;
    // The call stands left of the && so that it runs for each helmet even after one has failed,
    // and all repeats get logged.
    for (const auto& [type, themes] : helmetThemes) valid = ValidateUIOrder(type, themes) && valid;
    return valid;
}

HelmetThemes::ThemeIdentifier HelmetThemes::GetThemeIdentifier(Helmets::HelmType helmType, int tIndex) {
    if (tIndex < 0) {
        engine::Log::Warning("Theme index is smaller than 0");
        return ThemeIdentifier::none;
    }
    const std::vector<HelmetTheme>* themes = Find(helmType);
    if (!themes) return ThemeIdentifier::none;
    // The index is matched with the number of the UI order, not with the place in the list, so the
    // order of themes in the catalogue does not matter. An index that no theme has gives none
    // without a message.
    for (const HelmetTheme& t : *themes)
        if (static_cast<int>(t.uiOrder) == tIndex) return t.identifier;
    return ThemeIdentifier::none;
}

}  // namespace game
