#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/EnumNames.h"

namespace game {

/// Raised when a record text of the profile (a weekly task, a top-run entry ...) holds a piece that does
/// not parse; the profile's loader treats it as a failed load.
class RecordParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Helpers for the comma- and semicolon-separated record texts kept in the profile and the catalogues.
struct RecordText {
    /// Every piece between separators, empty pieces included ("a,,b," gives four pieces).
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    /// A decimal integer with an optional sign and nothing else (no blanks); none when it does not fit.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    /// A decimal number with "." as the decimal point (an optional exponent is accepted).
    static std::optional<float> ParseFloat(std::string_view text);

    /// As `ParseInt32`, raising `RecordParseError` naming `field` when the piece does not parse.
    static std::int32_t RequireInt32(std::string_view text, std::string_view field);
    static std::int64_t RequireInt64(std::string_view text, std::string_view field);
    /// The member of exactly this name, raising `RecordParseError` naming `field` otherwise.
    template <NamedEnum E>
    static E RequireEnum(std::string_view text, std::string_view field) {
        if (auto v = EnumNames<E>::Parse(text)) return *v;
        throw RecordParseError(std::string(field) + ": '" + std::string(text) + "' is no member name");
    }

    /// A float as text: whole values as plain digits (never an exponent, so the integer readers take them
    /// back), other values in their shortest general form.
    static std::string FormatFloat(float value);
    /// "True" or "False".
    static std::string_view FormatBool(bool value);
    /// "true"/"false" in any letter case; none otherwise.
    static std::optional<bool> ParseBoolIgnoreCase(std::string_view text);
};

}  // namespace game
