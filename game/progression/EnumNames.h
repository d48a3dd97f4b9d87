#pragma once
#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

/// Enumerations stored by member name (save files, catalogues) are declared once as an X-macro list of
/// their members, so that the members and their names cannot drift apart:
///
///     #define LR_FRUIT_MEMBERS(X) X(apple) X(pear)
///     enum class Fruit : int { LR_FRUIT_MEMBERS(LR_ENUM_MEMBER) };
///     LR_ENUM_NAMES(Fruit, LR_FRUIT_MEMBERS)      // inside namespace game, after the owner is complete
///
/// Members are numbered 0, 1, 2 ... in declared order.
#define LR_ENUM_MEMBER(name) name,
#define LR_ENUM_NAME_TEXT(name) #name,
#define LR_ENUM_NAMES(Type, MEMBERS)                                              \
    template <>                                                                   \
    struct EnumNameTable<Type> {                                                  \
        static constexpr std::string_view names[] = {MEMBERS(LR_ENUM_NAME_TEXT)}; \
    };

namespace game {

/// Member names of a persisted enumeration, index = member value; specialised by `LR_ENUM_NAMES`.
template <class E>
struct EnumNameTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNameTable<E>::names;
};

/// Name <-> value conversions of a persisted enumeration.
template <NamedEnum E>
class EnumNames {
public:
    static constexpr std::size_t Count() { return std::size(EnumNameTable<E>::names); }

    /// True for a declared member (a value cast from an out-of-range integer is not one).
    static constexpr bool IsDeclared(E value) {
        const auto i = static_cast<long long>(value);
        return i >= 0 && static_cast<std::size_t>(i) < Count();
    }
    /// The declared name, or the empty text for a value that is no declared member.
    static constexpr std::string_view Name(E value) {
        return IsDeclared(value) ? EnumNameTable<E>::names[static_cast<std::size_t>(value)] : std::string_view{};
    }
    /// The member of exactly this name (letter case matters); none otherwise.
    static constexpr std::optional<E> Parse(std::string_view name) {
        for (std::size_t i = 0; i < Count(); ++i)
            if (EnumNameTable<E>::names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
    /// The first member whose name equals this one ignoring ASCII letter case; none otherwise.
    static std::optional<E> ParseIgnoreCase(std::string_view name) {
        for (std::size_t i = 0; i < Count(); ++i)
            if (EqualsIgnoreCase(EnumNameTable<E>::names[i], name)) return static_cast<E>(i);
        return std::nullopt;
    }
    /// Every member in declared order.
    static constexpr std::array<E, std::size(EnumNameTable<E>::names)> All() {
        std::array<E, std::size(EnumNameTable<E>::names)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<E>(i);
        return out;
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

/// Shorthands for `EnumNames<E>::Name` and `EnumNames<E>::Parse`.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    return EnumNames<E>::Name(value);
}
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    return EnumNames<E>::Parse(name);
}

}  // namespace game
