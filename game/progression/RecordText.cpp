/*
 * Turns pieces of record text into numbers and truth values, and back again. The parsers answer
 * none for text they cannot take whole, and the two integer `Require` forms build on them, raising
 * `RecordParseError` with the field name instead. Splitting and the "True"/"False" text are passed
 * on to `Globals`.
 */
#include "game/progression/RecordText.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "game/profile/Globals.h"

namespace game {

std::vector<std::string_view> RecordText::Split(std::string_view text, char separator) {
    return Globals::Split(text, separator);
}

std::string_view RecordText::FormatBool(bool value) { return Globals::FormatBool(value); }

namespace {

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    // `std::from_chars` does not accept a leading plus, so it is taken off first; a text of just
    // "+" then counts as empty.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "2147483648" read as 32 bits sets `ec`, while "12a" reads 12 without
    // an error and stops before `end`.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> RecordText::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> RecordText::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> RecordText::ParseFloat(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::int32_t RecordText::RequireInt32(std::string_view text, std::string_view field) {
    if (auto v = ParseInt32(text)) return *v;
    throw RecordParseError(std::string(field) + ": '" + std::string(text) + "' is not an integer");
}

std::int64_t RecordText::RequireInt64(std::string_view text, std::string_view field) {
    if (auto v = ParseInt64(text)) return *v;
    throw RecordParseError(std::string(field) + ": '" + std::string(text) + "' is not an integer");
}

std::string RecordText::FormatFloat(float value) {
    // The bound keeps the value inside the range of `long long`, beyond which the cast is
    // undefined. 1000000 is thus written as "1000000", not with an exponent.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e18f)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::optional<bool> RecordText::ParseBoolIgnoreCase(std::string_view text) {
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Only `text` is lowered, so `word` must be given in lower case. The cast matters because
        // `std::tolower` is undefined for negative char values.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

}  // namespace game
