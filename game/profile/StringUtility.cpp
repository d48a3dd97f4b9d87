/*
 * Scans bracketed locale text and converts colours, bytes and letter case, keeping no state
 * between calls. The caller drives a locale scan: GetNextKeyValuePair finds its delimiters with
 * NonEscapedIndexOf, trims both halves and returns the index to pass in next. Keys and values are
 * views, so the scanned text must outlive them. StringToColor32 relies on TryStringToColor32,
 * which sends the parts through ParseChannel.
 */
#include "game/profile/StringUtility.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"

namespace game {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::optional<std::uint8_t> ParseChannel(std::string_view part) {
    // std::from_chars skips no leading white space, so " 12" would fail without this trim.
    part = StringUtility::Trim(part);
    if (part.empty()) return std::nullopt;
    unsigned value = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // Comparing ptr with end rejects trailing characters: "12x" parses as 12 but stops early. The
    // range test turns down "256", so the cast below cannot drop bits.
    if (ec != std::errc() || ptr != end || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::size_t StringUtility::NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char ch) {
    // A start at or past the end skips the loop and gives npos, so a caller may pass the index
    // after the last character. The look-behind may read the character before startIndex.
    for (std::size_t i = startIndex; i < text.size(); ++i)
        if (text[i] == ch && (i == 0 || text[i - 1] != '\\')) return i;
    return std::string_view::npos;
}

std::string StringUtility::ToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string_view StringUtility::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<StringUtility::KeyValuePair> StringUtility::GetNextKeyValuePair(std::string_view text,
                                                                              std::size_t startIndex) {
    const std::size_t open = NonEscapedIndexOf(text, startIndex, '[');
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = NonEscapedIndexOf(text, open + 1, ']');
    if (close == std::string_view::npos) return std::nullopt;
    std::size_t next = NonEscapedIndexOf(text, close + 1, '[');
    if (next == std::string_view::npos) next = text.size();
    KeyValuePair pair;
    pair.key = Trim(text.substr(open + 1, close - open - 1));
    // In "[A] x [B] y" open is 0, close is 2 and next is 6, so the three characters " x " are cut
    // out and trimmed to "x".
    pair.value = Trim(text.substr(close + 1, next - close - 1));
    pair.next = next;
    return pair;
}

std::string StringUtility::ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase) {
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::string StringUtility::Color32ToString(Color32 colour) {
    return std::to_string(colour.a) + "," + std::to_string(colour.b) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.r);
}

std::optional<Color32> StringUtility::TryStringToColor32(std::string_view text) {
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // Parts past the fourth are counted but not stored, which keeps the write inside the array
        // while count still shows that there were too many.
        if (count < parts.size()) parts[count] = part;
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // "1,2,3" leaves here with a colour rather than nullopt, before its parts are parsed, so
    // StringToColor32 logs nothing for it.
    if (count != parts.size()) return Color32{};
    std::array<std::uint8_t, 4> channels{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto v = ParseChannel(parts[i]);
        if (!v) return std::nullopt;
        channels[i] = *v;
    }
    Color32 c;
    // The part order must match the one Color32ToString writes, or a round trip would swap
    // channels.
    c.a = channels[0];
    c.b = channels[1];
    c.g = channels[2];
    c.r = channels[3];
    return c;
}

Color32 StringUtility::StringToColor32(std::string_view text) {
    if (auto c = TryStringToColor32(text)) return *c;
    engine::Log::Error("StringUtility.StringToColor32: '" + std::string(text) +
                       "' is not four numbers from 0 to 255; using the colour 0,0,0,0.");
    return Color32{};
}

}  // namespace game
