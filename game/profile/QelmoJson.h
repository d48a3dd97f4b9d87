#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/JsonValue.h"

namespace game {

/// The one JSON reader and writer of the game: catalogues, the achievements file and the leaderboard
/// messages are read and written with these rules, quirks included, because the shipped texts rely on them:
/// - a number without "." is a 64-bit integer, with "." a double; a number that does not parse is 0 of its
///   type, so 1e5 reads as the integer 0 and 1.5e3 as the double 1500;
/// - commas in arrays and objects are skipped, so [1,,2,] is [1,2];
/// - an unknown escape (a backslash and any other character) is dropped with its character;
/// - the literals true, false and null are case-sensitive; text after the first value is ignored;
/// - strings are UTF-8 in memory: \u escapes (surrogate pairs included) become UTF-8, and an unpaired
///   surrogate or a byte of the text that is no UTF-8 becomes U+FFFD;
/// - the writer writes no white space, escapes every character outside 32..126 as \u and four lower-case
///   hex digits (a character beyond U+FFFF as its two surrogates) and writes a whole double without "."
///   (1000.0 as 1000, which reads back as the integer 1000).
/// Malformed input answers none and never throws: an unclosed container, a member name without a colon, a
/// word that is no literal where an array element is due, a colon there, a \u without four hex digits; a
/// malformed container inside another spoils the whole text, and so does nesting deeper than `kMaxDepth`.
class QelmoJson {
public:
    static constexpr int kMaxDepth = 512;

    /// The first JSON value of the text; none when the text does not start with a well-formed value.
    static std::optional<JsonValue> Deserialize(std::string_view json);
    /// The compact JSON text of a value.
    static std::string Serialize(const JsonValue& value);

    /// Reads one value from the start of a text; holds the text, a read position and the nesting depth.
    class Parser {
    public:
        /// What the token reader finds at the read position. `NULL_` stands for the literal null.
        enum class TOKEN { NONE, CURLY_OPEN, CURLY_CLOSE, SQUARED_OPEN, SQUARED_CLOSE, COLON, COMMA, STRING, NUMBER,
                           TRUE, FALSE, NULL_ };

        explicit Parser(std::string_view json) : json_(json) {}
        /// The value at the read position (see `QelmoJson::Deserialize`).
        std::optional<JsonValue> Parse();
        /// The read position: after a failed `Parse`, where reading stopped (for a report of the line).
        std::size_t position() const { return pos_; }
        /// Skips blanks and classifies what follows. "{", "[", a quote, ":" and the first character of a
        /// number stay unread; "}", "]", "," and words (true, false, null; any other word gives NONE) are read.
        TOKEN NextToken();

    private:
        bool ParseByToken(TOKEN token, JsonValue& out);
        bool ParseObject(JsonValue& out);
        bool ParseArray(JsonValue& out);
        /// Skips the character at the read position as the opening quote, then reads to the closing one.
        bool ParseString(std::string& out);
        bool ParseEscape(std::string& out);
        JsonValue ParseNumber();
        std::string_view NextWord();
        bool ReadHex4(std::uint32_t& unit);

        std::string_view json_;
        std::size_t pos_ = 0;
        int depth_ = 0;
    };

    /// Writes values as compact JSON text.
    class Serializer {
    public:
        /// Appends the text of value to out.
        static void Write(const JsonValue& value, std::string& out);
        /// Appends a JSON string literal of UTF-8 text (an invalid byte is written as \ufffd).
        static void WriteString(std::string_view text, std::string& out);
        /// The number forms of the writer: the shortest digits that read back as the same value; fixed
        /// notation for decimal exponents from -4 up to 14 (6 for a float), else a mantissa with "." and an
        /// exponent of at least two digits (1.0E+20, 1.5E-05), so that the reader sees a double. A whole value
        /// in fixed notation has no "." (1000). Not-a-number and infinities, which JSON cannot hold, give null.
        static std::string FormatDouble(double value);
        static std::string FormatSingle(float value);
    };

    /// Builds the JSON object text of a plain record, fields in the order they are added.
    class RecordWriter {
    public:
        /// Adds a field (a later field of the same name replaces the earlier one where it stands).
        RecordWriter& Field(std::string name, JsonValue value);
        std::string ToJson() const { return Serialize(JsonValue(object_)); }
        const JsonObject& Object() const { return object_; }

    private:
        JsonObject object_;
    };

    /// Reads plain-record fields back from a JSON object text: each `Read` overwrites the field only when
    /// the object names it with a value of a fitting type, and otherwise leaves it as it was.
    class RecordReader {
    public:
        /// Any text that is not a JSON object reads as an object without members (`IsObject` false).
        explicit RecordReader(std::string_view json);
        explicit RecordReader(JsonObject object) : object_(std::move(object)), isObject_(true) {}
        bool IsObject() const { return isObject_; }
        const JsonObject& Object() const { return object_; }

        /// Each answers whether the field was overwritten. Integer fields take integers within their range;
        /// float and double fields take either kind of number.
        bool Read(std::string_view name, std::string& field) const;
        bool Read(std::string_view name, bool& field) const;
        bool Read(std::string_view name, int& field) const;
        bool Read(std::string_view name, std::int64_t& field) const;
        bool Read(std::string_view name, float& field) const;
        bool Read(std::string_view name, double& field) const;

    private:
        JsonObject object_;
        bool isObject_ = false;
    };

    /// Decodes the well-formed UTF-8 sequence at text[i] into cp and answers its length; 0 when none starts
    /// there (a stray byte, an overlong form, a surrogate or a code above U+10FFFF).
    static std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp);
    static void AppendUtf8(std::uint32_t cp, std::string& out);
};

}  // namespace game
