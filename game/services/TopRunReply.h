#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class JsonValue;

/// Checks for what leaderboard replies carry, so that nothing a server sends is used unchecked: counts,
/// ranks and scores are JSON integers from 0 to the int32 maximum, a week is six digits, a country code a
/// few ASCII letters and digits, a nickname or a message bounded text without control characters.
class TopRunReply {
public:
    /// Longest nickname kept or sent, in characters.
    static constexpr std::size_t kMaxNameLength = 16;
    /// Longest country code taken.
    static constexpr std::size_t kMaxCountryLength = 8;
    /// Longest server message shown, in characters.
    static constexpr std::size_t kMaxMessageLength = 80;

    /// A reply counts as a status reply when its text holds "status" in double quotes.
    static bool IsStatusReply(std::string_view reply);
    /// The value when it is a JSON integer from 0 to the int32 maximum; none otherwise (and for none).
    static std::optional<int> Count(const JsonValue* value);
    /// Six ASCII digits.
    static bool IsWeek(std::string_view text);
    /// One to `kMaxCountryLength` ASCII letters and digits.
    static bool IsCountry(std::string_view text);
    /// The text without control characters and bytes that are no UTF-8, blanks trimmed at both ends, cut
    /// to `maxLength` characters (trimmed again after the cut).
    static std::string CleanText(std::string_view text, std::size_t maxLength);
    /// `CleanText` with `kMaxNameLength`: what a nickname may be.
    static std::string CleanNickname(std::string_view text) { return CleanText(text, kMaxNameLength); }
};

}  // namespace game
