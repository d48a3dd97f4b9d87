/*
 * Turns stored text into numbers, flags, lists and maps and back again, and keeps a small registry
 * of animation events. Number and flag readers trim blanks, then accept the text only if all of it
 * fits; they answer an empty optional otherwise, which the list readers turn into an exception.
 * Map texts are flat lists split at separators with no escaping, so free text has to be cleaned
 * before it is stored in one. The registry and the draw seed are static state shared by the whole
 * program, without locking.
 */
#include "game/profile/Globals.h"

#include <charconv>
#include <system_error>

#include "engine/anim/AnimationClip.h"
#include "engine/io/Files.h"

namespace game {

std::vector<Globals::AddedAnimationEventInfo> Globals::addedAnimEvents;
std::optional<std::uint32_t> Globals::drawSeed;

namespace {

// The result is a view into the caller's text, not a copy. For " 42 " the first non-blank is at 1
// and the last at 2, giving a length of 2 - 1 + 1 = 2. Text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Shared by the 32-bit and 64-bit readers; T sets the range. " +7 " is trimmed, loses its "+" and
// reads as 7, while a lone "+" keeps it and fails.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes a "-" but no "+"; a "+" followed by another sign stays invalid.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All of the text must be used: "12a" stops at the "a", so `ptr` is not `end`. A number too
    // large for T, such as 3000000000 for 32 bits, comes back with an error code instead of being
    // cut.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only and ignores the locale, which is enough for the two words
        // compared here.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> Globals::TryParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<std::int64_t> Globals::TryParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<bool> Globals::TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// Works byte by byte, which is sound for UTF-8 because the bytes of "," and ";" never occur inside
// a longer sequence. The result can outgrow the reserved size: "a,b" goes from 3 bytes to 5.
std::string Globals::CleanFieldText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            out += "\xE2\x80\x9A";  // U+201A
        else if (c == ';')
            out += "\xCD\xBE";  // U+037E
        else
            out += c;
    }
    return out;
}

// {a: 1, b: 2} becomes "a,1,b,2". Keys and values must hold no "," of their own, or the pairs
// shift when read back.
std::string Globals::convertStringStringDictionaryToString(const Map<std::string, std::string>& map) {
    std::string out;
    for (const auto& [key, value] : map) Append(out, key, value, ',');
    return out;
}

Globals::Map<std::string, std::string> Globals::convertStringToStringStringDictionary(std::string_view text) {
    Map<std::string, std::string> map;
    // Key and value are copied into strings because the pieces are views into `text`, which the
    // map may outlive. "a,1,b,2,a,3" gives a = 3, still in first place, then b = 2.
    ReadPairs(text,
              [&map](std::string_view key, std::string_view value) { Put(map, std::string(key), std::string(value)); });
    return map;
}

std::vector<std::string> Globals::convertAllIntToString(const std::vector<std::int32_t>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (std::int32_t v : values) out.push_back(std::to_string(v));
    return out;
}

std::vector<std::string> Globals::convertAllBoolToString(const std::vector<bool>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (bool v : values) out.emplace_back(FormatBool(v));
    return out;
}

std::vector<std::int32_t> Globals::convertAllStringToInt(const std::vector<std::string>& texts) {
    std::vector<std::int32_t> out;
    out.reserve(texts.size());
    for (const std::string& t : texts) {
        const std::optional<std::int32_t> v = TryParseInt(t);
        // One bad element rejects the whole list: the values read so far are dropped with `out`,
        // so a caller never gets a shortened list.
        if (!v) throw std::invalid_argument("'" + t + "' is no whole number");
        out.push_back(*v);
    }
    return out;
}

std::vector<bool> Globals::convertAllStringToBool(const std::vector<std::string>& texts) {
    std::vector<bool> out;
    out.reserve(texts.size());
    for (const std::string& t : texts) {
        const std::optional<bool> v = TryParseBool(t);
        if (!v) throw std::invalid_argument("'" + t + "' is neither True nor False");
        out.push_back(*v);
    }
    return out;
}

std::string Globals::JoinInts(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

// The pieces are views, so `text` must outlive them. There is always one piece more than there are
// separators: "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Globals::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // After a trailing separator `start` equals the text's size, where substr is still valid
        // and gives the last, empty piece.
        start = at + 1;
    }
}

std::string Globals::GetUserDataPath() { return engine::Files::DataFolder(); }

// An event counts as known only if all four values match, the time by exact float comparison. The
// animation is compared by address and not owned.
bool Globals::TryAddAnimationEvent(const engine::Animation* animation, std::string_view clipName,
                                   const engine::AnimationEvent& event) {
    for (const AddedAnimationEventInfo& e : addedAnimEvents)
        if (e.animation == animation && e.clipName == clipName && e.time == event.time &&
            e.functionName == event.functionName)
            return false;
    // Names are stored as strings of the registry's own, so an entry does not depend on the
    // caller's `clipName` or `event` staying alive.
    addedAnimEvents.push_back({animation, std::string(clipName), event.time, event.functionName});
    return true;
}

}  // namespace game
