#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/profile/Color32.h"

namespace game {

/// The scanner of the locale text format and small text conversions.
///
/// Locale text: a sequence of entries "[KEY] text". The key is everything between the brackets, the text
/// everything after the closing bracket up to the next opening bracket or the end, both trimmed of white
/// space at both ends (inner line breaks stay). Anything before the first opening bracket is ignored. A
/// bracket directly preceded by a backslash is no delimiter, and the backslash stays in the text.
class StringUtility {
public:
    /// One entry of a locale text, as views into the scanned text.
    struct KeyValuePair {
        std::string_view key;
        std::string_view value;
        /// Where the search for the following entry starts: the index of the next opening bracket, or the
        /// text length.
        std::size_t next = 0;
    };

    /// The next complete entry at or after startIndex; none when no opening bracket with a closing bracket
    /// after it follows (a truncated entry at the end is no entry).
    static std::optional<KeyValuePair> GetNextKeyValuePair(std::string_view text, std::size_t startIndex);
    /// The index of the next ch at or after startIndex that is not directly preceded by a backslash;
    /// npos when there is none.
    static std::size_t NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char ch);
    /// text without white space (blank, tab, line feed, carriage return, vertical tab, form feed) at both ends.
    static std::string_view Trim(std::string_view text);
    /// The text with its ASCII letters in upper case (the shops' titles and notes).
    static std::string ToUpper(std::string text);

    /// Two hexadecimal digits per byte, high digit first, a-f when lowerCase else A-F; no separators.
    static std::string ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase);

    /// The four channels as decimal numbers joined by ",", in the order alpha, blue, green, red
    /// (opaque pure red is "255,0,0,255").
    static std::string Color32ToString(Color32 colour);
    /// Reads the form written by `Color32ToString`. Any number of comma-separated parts other than four
    /// gives the colour with all channels 0. A part that is not a decimal number from 0 to 255 (blanks
    /// around it allowed) logs an error naming the text and also gives all channels 0.
    static Color32 StringToColor32(std::string_view text);
    /// As `StringToColor32`, without logging: none when a part is not a number from 0 to 255.
    static std::optional<Color32> TryStringToColor32(std::string_view text);
};

}  // namespace game
