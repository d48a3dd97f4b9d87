#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// Composite formatting of the game's texts: "{index[,alignment][:format]}" items filled from the
/// arguments, "{{" and "}}" for braces. Number formats: "D<n>" (at least n digits, zero-filled), "N<n>"
/// (grouped thousands, n decimals), "F<n>" (n decimals), "P<n>" (a share as a percentage with n
/// decimals: 0.5 is "50%"), and custom patterns of '0' (a digit that is
/// always written), '#' (a digit written only when significant), ',' between digit places (thousands
/// grouped) and '.' (the decimal point): "{0:000}" writes 7 as "007", "{0:#,###0}" writes 1234567 as
/// "1,234,567". A text argument ignores the format. An item whose index has no argument, or a malformed
/// item, is written as it stands.
class TextFormat {
public:
    /// A number (any integer or floating type) or a text.
    struct Arg {
        template <class T>
            requires std::integral<T>
        Arg(T v) : value(static_cast<std::int64_t>(v)) {}  // NOLINT(google-explicit-constructor)
        template <class T>
            requires std::floating_point<T>
        Arg(T v) : value(static_cast<double>(v)) {}  // NOLINT(google-explicit-constructor)
        Arg(std::string v) : value(std::move(v)) {}  // NOLINT(google-explicit-constructor)
        Arg(std::string_view v) : value(std::string(v)) {}  // NOLINT(google-explicit-constructor)
        Arg(const char* v) : value(std::string(v)) {}  // NOLINT(google-explicit-constructor)
        std::variant<std::int64_t, double, std::string> value;
    };

    static std::string Format(std::string_view pattern, std::initializer_list<Arg> args);
    /// One value with one format (the part after the colon).
    static std::string FormatNumber(double value, bool isInteger, std::string_view format);
};

}  // namespace engine
