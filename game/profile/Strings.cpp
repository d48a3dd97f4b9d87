/*
 * Keeps the texts of one language in a vector indexed by the numeric value of LanguageKey and
 * answers lookups from it. Load reads the asset, has BuildTable make a full table from it, and
 * then replaces table and language together. The lookup by name resolves the name and goes on to
 * the lookup by key, which loads the default language if no load has succeeded yet. The state
 * shared by these calls is the StringsState held by engine::Services.
 */
#include "game/profile/Strings.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Resources.h"
#include "game/profile/StringUtility.h"

namespace game {
namespace {

struct StringsState {
    std::optional<std::string> language;
    std::vector<std::string> values;  // one text per key value once a load succeeded, else empty
    bool defaultLoadTried = false;
};

StringsState& State() { return engine::Services::Get<StringsState>(); }

// The result has kLanguageKeyCount elements however many entries the text holds, which lets Get
// index it by key without a size check.
std::vector<std::string> BuildTable(std::string_view text, const std::string& path) {
    std::vector<std::string> values(kLanguageKeyCount);
    // Tracked apart from values so that an entry with an empty text counts as set and is not
    // replaced by its key name.
    std::vector<bool> set(kLanguageKeyCount, false);
    std::size_t index = 0;
    while (auto entry = StringUtility::GetNextKeyValuePair(text, index)) {
        const auto key = ParseLanguageKey(entry->key);
        if (!key) {
            engine::Log::Error("Strings.Load: unknown key '" + std::string(entry->key) + "' in " + path +
                               "; entry skipped.");
        } else if (*key == LanguageKey::NULL_) {
            engine::Log::Error("Strings.Load: String set for NULL in " + path + "; entry skipped.");
        } else {
            const auto i = static_cast<std::size_t>(*key);
            // The entry holds only a view, so the text is copied into the table. When a key occurs
            // twice, the later text wins without a log line.
            values[i] = std::string(entry->value);
            set[i] = true;
        }
        // The entry that reaches the end of the text is stored above before the scan stops.
        if (entry->next >= text.size()) break;
        // This is the index of the next opening bracket, which lies beyond the current entry, so
        // each round moves forward and the loop ends.
        index = entry->next;
    }
    // Starts at 1, so index 0 is neither reported nor given a name.
    for (std::size_t i = 1; i < kLanguageKeyCount; ++i) {
        if (set[i]) continue;
        const std::string_view name = LanguageKeyName(static_cast<LanguageKey>(i));
        engine::Log::Error("Strings.Load: String not set for " + std::string(name) + " in " + path +
                           "; using the key name.");
        values[i] = std::string(name);
    }
    return values;
}

}  // namespace

std::optional<std::string> Strings::Language() { return State().language; }

void Strings::SetLanguage(const std::string& language) { Load(language); }

std::string Strings::LocalePath(std::string_view language) {
    std::string path(LOCALE_FILES_FOLDER);
    path += '/';
    path += language;
    path += LOCALE_FILES_MANDATORY_ENDING;
    return path;
}

bool Strings::Load(const std::string& language) {
    StringsState& s = State();
    if (s.language && *s.language == language) return true;
    const std::string path = LocalePath(language);
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Strings.Load: no locale asset " + path + " for language '" + language +
                           "'; the texts stay as they were.");
        return false;
    }
    s.values = BuildTable(*text, path);
    s.language = language;
    return true;
}

std::string Strings::Get(LanguageKey key) {
    const std::string_view name = LanguageKeyName(key);
    // Turns away values without a name before they can be used as an index into the table.
    if (name.empty()) {
        engine::Log::Error("Strings.Get: " + std::to_string(static_cast<int>(key)) + " is no LanguageKey.");
        return {};
    }
    if (key == LanguageKey::NULL_) return {};
    StringsState& s = State();
    // An earlier Load that failed leaves language empty, so the default is still tried after it.
    if (!s.language && !s.defaultLoadTried) {
        // Set before loading, so a missing default asset costs one attempt and not one per lookup.
        s.defaultLoadTried = true;
        LogWarning("Strings not loaded. Loading default language. Tried to get string: " + std::string(name));
        Load(std::string(DEFAULT_LANGUAGE));
    }
    if (s.values.empty()) return std::string(name);
    return s.values[static_cast<std::size_t>(key)];
}

std::string Strings::Get(std::string_view keyString) {
    if (keyString.empty()) return {};
    const auto key = ParseLanguageKey(keyString);
    if (!key) {
        engine::Log::Error("Strings.Get: '" + std::string(keyString) + "' is no LanguageKey.");
        return std::string(keyString);
    }
    return Get(*key);
}

bool Strings::Exists(std::string_view keyString) {
    return keyString.empty() || ParseLanguageKey(keyString).has_value();
}

void Strings::LogWarning(std::string_view msg, const engine::GameObject* context) {
    engine::Log::Warning(msg, context);
}

}  // namespace game
