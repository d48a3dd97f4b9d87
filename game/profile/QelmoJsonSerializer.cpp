/*
 * Writes a JsonValue tree as compact JSON, appending to one string that is passed down through the
 * recursion. Write picks the form by type and sends texts and keys through WriteString and
 * fractional numbers through AppendFloat. The output is pure ASCII, and its number layouts are
 * chosen so that the parser can read them back.
 */
#include "game/profile/QelmoJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnitEscape(std::uint32_t unit, std::string& out) {
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    out.append(escape, sizeof escape);
}

// Lays out shortest round-trip digits the way the writer wants them, appending to out. `switchAt` is the
// decimal exponent from which a value is written with an exponent (15 for doubles, 7 for floats); from -5
// down as well.
template <typename Float>
void AppendFloat(Float value, int switchAt, std::string& out) {
    // JSON has no form for NaN or the infinities, so they read back as null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Also catches -0.0, which compares equal to 0 and so loses its sign.
    if (value == 0) {
        out += '0';
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that restore the same Float. That is
    // at most 17 for a double, so digits has room.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const char* p = buffer;
    const char* const end = result.ptr;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    // p holds "d[.ddd]e[+-]xx".
    char digits[24];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    // from_chars accepts a minus but no leading plus, so a "+" is stepped over: "e+20" is read
    // from "20", "e-07" from "-07".
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);

    // 0.0001 has exponent -4 and stays plain; 0.00001 becomes 1.0E-05. At the upper end a double
    // of 1e15 becomes 1.0E+15, and a float already switches at 1.0E+07.
    if (exponent <= -5 || exponent >= switchAt) {
        out += digits[0];
        out += '.';
        // The mantissa keeps a "." even when whole (1.0E+20): without it the reader would take the word
        // for an integer, fail to parse it and answer 0.
        if (count > 1)
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        else
            out += '0';
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        char number[8];
        out.append(number, std::to_chars(number, number + sizeof number, magnitude).ptr);
        return;
    }
    if (exponent < 0) {
        out += "0.";
        // 0.00123 has digits 123 and exponent -3, so two zeros go between the point and the
        // digits.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<std::size_t>(count));
        return;
    }
    // Number of digits before the point. 1200 has digits 12 and whole 4, so two zeros are added;
    // 1234.5 has whole 4 and is split after the 4. A whole double gets no "." and therefore reads
    // back as an integer.
    const int whole = exponent + 1;
    if (count <= whole) {
        out.append(digits, static_cast<std::size_t>(count));
        out.append(static_cast<std::size_t>(whole - count), '0');
        return;
    }
    out.append(digits, static_cast<std::size_t>(whole));
    out += '.';
    out.append(digits + whole, static_cast<std::size_t>(count - whole));
}

}  // namespace

std::string QelmoJson::Serializer::FormatDouble(double value) {
    std::string out;
    AppendFloat(value, 15, out);
    return out;
}

std::string QelmoJson::Serializer::FormatSingle(float value) {
    std::string out;
    AppendFloat(value, 7, out);
    return out;
}

void QelmoJson::Serializer::WriteString(std::string_view text, std::string& out) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Copy the longest run that needs no escape in one go.
        std::size_t run = i;
        while (run < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            default: break;
        }
        if (c < 0x80) {
            AppendUnitEscape(c, out);
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t length = QelmoJson::DecodeUtf8(text, i, cp);
        if (length == 0) {
            AppendUnitEscape(0xFFFD, out);
            ++i;
            continue;
        }
        i += length;
        if (cp < 0x10000) {
            AppendUnitEscape(cp, out);
        } else {
            // Above 0xFFFF a character needs two escapes: 0x1F600 leaves 0xF600, whose upper bits
            // give d83d and lower ten bits de00. ParseEscape joins them again.
            cp -= 0x10000;
            AppendUnitEscape(0xD800 + (cp >> 10), out);
            AppendUnitEscape(0xDC00 + (cp & 0x3FF), out);
        }
    }
    out += '"';
}

void QelmoJson::Serializer::Write(const JsonValue& value, std::string& out) {
    switch (value.type()) {
        case Type::Null: out += "null"; return;
        case Type::Bool: out += value.AsBool() ? "true" : "false"; return;
        case Type::Int: {
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.AsInt());
            out.append(buffer, result.ptr);
            return;
        }
        case Type::Double:
            // Narrowing back to float first keeps the short form: 0.1f held as a double would
            // otherwise be written as 0.10000000149011612.
            if (value.IsSinglePrecision())
                AppendFloat(static_cast<float>(value.AsDouble()), 7, out);
            else
                AppendFloat(value.AsDouble(), 15, out);
            return;
        case Type::String: WriteString(value.AsString(), out); return;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& element : value.AsArray()) {
                if (!first) out += ',';
                first = false;
                Write(element, out);
            }
            out += ']';
            return;
        }
        case Type::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.AsObject()) {
                if (!first) out += ',';
                first = false;
                // Keys take the same escaping as values, so a quote inside a name cannot end it
                // early.
                WriteString(key, out);
                out += ':';
                Write(member, out);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace game
