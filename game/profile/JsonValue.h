#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class JsonValue;

/// A JSON array.
using JsonArray = std::vector<JsonValue>;

/// A JSON object: string keys kept in the order in which they were first set; setting a key that is
/// already there replaces its value in place. Iterates as (key, value) pairs in that order.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    JsonObject();
    /// Sets the entries in list order (a repeated key keeps its first place and its last value).
    JsonObject(std::initializer_list<Entry> entries);
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    /// The value under key; nullptr when there is none.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Adds key at the end, or replaces the value of an existing key where it stands.
    void Set(std::string key, JsonValue value);
    /// Makes room for count entries without changing the object.
    void Reserve(std::size_t count);

    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    /// Values may be changed through these; keys must not be (the lookup index relies on them).
    iterator begin();
    iterator end();

    /// Same entries in the same order.
    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    std::size_t Lookup(std::string_view key) const;
    void IndexEntry(std::size_t position);
    void RebuildIndex();

    std::vector<Entry> entries_;
    // Open-addressing table of entry positions + 1 (0 = free slot), kept only for larger objects so that
    // building an object stays linear; small objects are searched in order.
    std::vector<std::uint32_t> index_;
};

/// The kinds of JSON value.
enum class Type { Null, Bool, Int, Double, String, Array, Object };

/// One JSON value: null, a boolean, a 64-bit integer (a number written without "."), a double (a number
/// written with "."), a UTF-8 string, an array or an object. The `As...` accessors answer a neutral value
/// (false, 0, an empty string, array or object) when the value is of another type.
class JsonValue {
public:
    JsonValue() noexcept = default;
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) noexcept : value_(value) {}
    /// Integers of every width. An unsigned value above the 64-bit signed range is kept as the nearest
    /// double, as it has no integer form here.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    JsonValue(T value) noexcept {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) {
                value_ = static_cast<double>(value);
                return;
            }
        }
        value_ = static_cast<std::int64_t>(value);
    }
    /// A single character becomes a one-character string.
    JsonValue(char value) : value_(std::string(1, value)) {}
    JsonValue(double value) noexcept : value_(value) {}
    /// Single precision: type Double, written with the float's own shortest text (0.1f as 0.1), not with
    /// the digits of its widened double.
    JsonValue(float value) noexcept : value_(Single{value}) {}
    JsonValue(const char* value) : value_(std::string(value)) {}
    JsonValue(std::string_view value) : value_(std::string(value)) {}
    JsonValue(std::string value) noexcept : value_(std::move(value)) {}
    JsonValue(JsonArray value) noexcept : value_(std::move(value)) {}
    JsonValue(JsonObject value) noexcept : value_(std::move(value)) {}

    Type type() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsDouble() const { return std::holds_alternative<double>(value_) || std::holds_alternative<Single>(value_); }
    /// A number of either kind.
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<JsonArray>(value_); }
    bool IsObject() const { return std::holds_alternative<JsonObject>(value_); }
    /// A Double made from a float.
    bool IsSinglePrecision() const { return std::holds_alternative<Single>(value_); }

    bool AsBool() const;
    /// 0 unless the value is an Int (a Double is not converted).
    std::int64_t AsInt() const;
    /// A Double, or an Int converted; 0 otherwise.
    double AsDouble() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    const JsonObject& AsObject() const;

    /// The member key of an object; nullptr when there is none or this is not an object.
    const JsonValue* Find(std::string_view key) const;

    /// Same type and value; numbers of different types (1 and 1.0) differ, a float and a double are both
    /// Doubles and compare by value.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    struct Single {
        float value;
    };
    std::variant<std::monostate, bool, std::int64_t, double, Single, std::string, JsonArray, JsonObject> value_;
};

// Defined here because they need JsonValue complete.
inline std::size_t JsonObject::size() const { return entries_.size(); }
inline bool JsonObject::empty() const { return entries_.empty(); }
inline JsonObject::const_iterator JsonObject::begin() const { return entries_.begin(); }
inline JsonObject::const_iterator JsonObject::end() const { return entries_.end(); }
inline JsonObject::iterator JsonObject::begin() { return entries_.begin(); }
inline JsonObject::iterator JsonObject::end() { return entries_.end(); }

}  // namespace game
