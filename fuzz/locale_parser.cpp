// Feeds arbitrary text to the locale scanner the way a locale load walks it, and checks that every entry
// lies inside the text, is trimmed and moves the scan forward; key names and colour texts found in it
// go through their parsers too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/profile/LanguageKey.h"
#include "game/profile/StringUtility.h"

namespace {

bool Inside(std::string_view part, std::string_view text) {
    return part.empty() || (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
}

bool Trimmed(std::string_view part) { return game::StringUtility::Trim(part).size() == part.size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t index = 0;
    while (auto entry = game::StringUtility::GetNextKeyValuePair(text, index)) {
        if (entry->next <= index || entry->next > text.size()) std::abort();
        if (!Inside(entry->key, text) || !Inside(entry->value, text)) std::abort();
        if (!Trimmed(entry->key) || !Trimmed(entry->value)) std::abort();
        if (auto key = game::ParseLanguageKey(entry->key)) {
            if (game::LanguageKeyName(*key).size() != entry->key.size()) std::abort();
        }
        if (auto colour = game::StringUtility::TryStringToColor32(entry->value)) {
            if (game::StringUtility::TryStringToColor32(game::StringUtility::Color32ToString(*colour)) != colour)
                std::abort();
        }
        if (entry->next >= text.size()) break;
        index = entry->next;
    }
    return 0;
}
