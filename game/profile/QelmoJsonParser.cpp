/*
 * Turns JSON text into a JsonValue tree by recursive descent over one shared read position, pos_.
 * NextToken classifies what comes next, ParseByToken picks the reader for it, and objects and
 * arrays call back into both for their contents. Each reader must leave pos_ just past what it
 * took, since the next token starts there. Commas, unknown escapes and malformed numbers are
 * treated leniently, while a failure passes up as false until Parse answers nullopt.
 */
#include "game/profile/QelmoJson.h"

#include <array>
#include <charconv>
#include <cstring>

namespace game {

namespace {

using TOKEN = QelmoJson::Parser::TOKEN;

enum CharClass : std::uint8_t { kOther = 0, kBlank = 1, kDelimiter = 2 };

// Blanks are only these four; a word ends at a blank or at any character that has a meaning of its own.
constexpr std::array<std::uint8_t, 256> MakeClasses() {
    // Value-initialised to 0, which is kOther, so letters, digits, signs and bytes from 0x80 up
    // stay part of a word.
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) classes[c] = kBlank;
    for (unsigned char c : {'{', '}', '[', ']', ',', ':', '"'}) classes[c] = kDelimiter;
    return classes;
}
constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

// The cast matters where char is signed: byte 0xC3 would otherwise give a negative index.
bool IsBlank(char c) { return kClasses[static_cast<unsigned char>(c)] == kBlank; }
bool EndsWord(char c) { return kClasses[static_cast<unsigned char>(c)] != kOther; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::uint32_t kReplacement = 0xFFFD;
bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Reads one value and stops; text after it is not looked at. The token is checked here because
// ParseByToken would turn a stray one into null: the text "null" answers a null value, while "]"
// or an empty text answers nullopt.
std::optional<JsonValue> QelmoJson::Parser::Parse() {
    const TOKEN token = NextToken();
    switch (token) {
        case TOKEN::CURLY_OPEN:
        case TOKEN::SQUARED_OPEN:
        case TOKEN::STRING:
        case TOKEN::NUMBER:
        case TOKEN::TRUE:
        case TOKEN::FALSE:
        case TOKEN::NULL_: {
            JsonValue value;
            if (!ParseByToken(token, value)) return std::nullopt;
            return value;
        }
        default: return std::nullopt;
    }
}

// Openers, quotes, colons and numbers are reported with pos_ still on them, for the caller or the
// matching reader to step over. Closers, commas and words are already consumed on return, so
// stepping again would lose a character.
QelmoJson::Parser::TOKEN QelmoJson::Parser::NextToken() {
    while (pos_ < json_.size() && IsBlank(json_[pos_])) ++pos_;
    // Blanks up to the end, where a further token is due, answer NONE (so the enclosing value fails).
    if (pos_ >= json_.size()) return TOKEN::NONE;
    switch (json_[pos_]) {
        case '{': return TOKEN::CURLY_OPEN;
        case '[': return TOKEN::SQUARED_OPEN;
        case '"': return TOKEN::STRING;
        case ':': return TOKEN::COLON;
        case '}': ++pos_; return TOKEN::CURLY_CLOSE;
        case ']': ++pos_; return TOKEN::SQUARED_CLOSE;
        case ',': ++pos_; return TOKEN::COMMA;
        case '-':
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': return TOKEN::NUMBER;
        default: break;
    }
    // Blanks and delimiters are dealt with by now, so the word has at least one character and pos_
    // moves on even when it is unknown. Case counts: "True" answers NONE.
    const std::string_view word = NextWord();
    if (word == "true") return TOKEN::TRUE;
    if (word == "false") return TOKEN::FALSE;
    if (word == "null") return TOKEN::NULL_;
    return TOKEN::NONE;
}

std::string_view QelmoJson::Parser::NextWord() {
    const std::size_t start = pos_;
    while (pos_ < json_.size() && !EndsWord(json_[pos_])) ++pos_;
    return json_.substr(start, pos_ - start);
}

bool QelmoJson::Parser::ParseByToken(TOKEN token, JsonValue& out) {
    switch (token) {
        case TOKEN::CURLY_OPEN: return ParseObject(out);
        case TOKEN::SQUARED_OPEN: return ParseArray(out);
        case TOKEN::STRING: {
            std::string text;
            if (!ParseString(text)) return false;
            out = JsonValue(std::move(text));
            return true;
        }
        case TOKEN::NUMBER: out = ParseNumber(); return true;
        case TOKEN::TRUE: out = JsonValue(true); return true;
        case TOKEN::FALSE: out = JsonValue(false); return true;
        // In a value's place, null and every token that starts no value (a stray bracket, comma or colon,
        // an unknown word) read as null.
        default: out = JsonValue(); return true;
    }
}

// Commas are simply skipped between members, so {"a":1,,"b":2,} gives two. In {"a":,"b":1} the
// comma is taken in the value's place and "a" becomes null.
bool QelmoJson::Parser::ParseObject(JsonValue& out) {
    // Bounds the recursion through ParseByToken, counting objects and arrays together. Failing
    // paths leave depth_ raised, which has no effect because a failure ends the whole parse.
    if (++depth_ > kMaxDepth) return false;
    ++pos_;  // "{"
    JsonObject object;
    object.Reserve(8);  // records usually have a handful of fields; saves the first regrowths
    for (;;) {
        const TOKEN token = NextToken();
        if (token == TOKEN::NONE) return false;
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::CURLY_CLOSE) break;
        std::string name;
        if (!ParseString(name)) return false;
        if (NextToken() != TOKEN::COLON) return false;
        ++pos_;  // ":"
        JsonValue value;
        if (!ParseByToken(NextToken(), value)) return false;
        object.Set(std::move(name), std::move(value));
    }
    --depth_;
    out = JsonValue(std::move(object));
    return true;
}

bool QelmoJson::Parser::ParseArray(JsonValue& out) {
    if (++depth_ > kMaxDepth) return false;
    ++pos_;  // "["
    JsonArray array;
    for (;;) {
        const TOKEN token = NextToken();
        if (token == TOKEN::NONE) return false;
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::SQUARED_CLOSE) break;
        // The token reader leaves a colon unread, so taking it as an element would never advance.
        if (token == TOKEN::COLON) return false;
        array.emplace_back();
        // Parsed straight into the new element. A nested array is built in its own local, so
        // nothing resizes this one while the reference is in use.
        if (!ParseByToken(token, array.back())) return false;
    }
    --depth_;
    out = JsonValue(std::move(array));
    return true;
}

// Alternates between copying a run of plain ASCII and handling the byte that stopped it: one from
// 0x80 up, the closing quote or a backslash. Raw control characters such as a newline are kept.
bool QelmoJson::Parser::ParseString(std::string& out) {
    if (pos_ < json_.size()) ++pos_;  // the opening quote, or whatever stands in its place
    const char* const text = json_.data();
    const std::size_t size = json_.size();
    for (;;) {
        std::size_t run = pos_;
        while (run < size && text[run] != '"' && text[run] != '\\' && static_cast<unsigned char>(text[run]) < 0x80)
            ++run;
        out.append(text + pos_, run - pos_);
        pos_ = run;
        if (pos_ >= size) return true;  // the end of the text also ends the string
        if (static_cast<unsigned char>(text[pos_]) >= 0x80) {
            std::uint32_t cp = 0;
            // A length of 0 replaces and skips a single byte, so decoding resumes at the very next
            // one and a good character after a bad byte survives.
            const std::size_t length = DecodeUtf8(json_, pos_, cp);
            if (length == 0) {
                AppendUtf8(kReplacement, out);
                ++pos_;
            } else {
                out.append(text + pos_, length);
                pos_ += length;
            }
            continue;
        }
        if (text[pos_++] == '"') return true;
        if (!ParseEscape(out)) return false;
    }
}

bool QelmoJson::Parser::ParseEscape(std::string& out) {
    if (pos_ >= json_.size()) return true;  // a backslash at the very end ends the string
    const char c = json_[pos_++];
    switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return true;  // an unknown escape is dropped with its character
    }
    std::uint32_t unit = 0;
    if (!ReadHex4(unit)) return false;
    if (IsHighSurrogate(unit)) {
        // Only an escaped low surrogate right after completes the pair; anything else leaves it unpaired.
        std::uint32_t low = 0;
        const std::size_t save = pos_;
        if (pos_ + 1 < json_.size() && json_[pos_] == '\\' && json_[pos_ + 1] == 'u') {
            pos_ += 2;
            if (ReadHex4(low) && IsLowSurrogate(low)) {
                AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
                return true;
            }
            pos_ = save;
        }
        AppendUtf8(kReplacement, out);
        return true;
    }
    AppendUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out);
    return true;
}

// Moves pos_ only once all four digits are accepted; on failure it stays on the first.
bool QelmoJson::Parser::ReadHex4(std::uint32_t& unit) {
    if (json_.size() - pos_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(json_[pos_ + i]);
        if (digit < 0) return false;
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    pos_ += 4;
    return true;
}

// Never fails: a word that is not wholly a number in range becomes 0. A "." decides the type, so
// 12 is an integer and 12.0 a double.
JsonValue QelmoJson::Parser::ParseNumber() {
    const std::string_view word = NextWord();
    const char* first = word.data();
    const char* last = first + word.size();
    if (std::memchr(first, '.', word.size()) == nullptr) {
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(first, last, integer);
        // from_chars stops quietly at the first character it cannot use, so the end check is what
        // turns 12abc, and 1e5 without a ".", into 0.
        if (error != std::errc() || end != last) integer = 0;
        return JsonValue(integer);
    }
    double number = 0.0;
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
    if (error != std::errc() || end != last) number = 0.0;
    return JsonValue(number);
}

}  // namespace game
