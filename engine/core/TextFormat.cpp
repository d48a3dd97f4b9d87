/*
 * Turns numbers into text from letter codes or digit patterns, and fills numbered placeholders in
 * a longer text. Format scans its pattern once and hands numeric arguments to FormatNumber, which
 * treats an empty format and the codes D, N, F and P itself and leaves the rest to Custom. Digits
 * works on the absolute value, so its callers put the minus sign back as their last step, once
 * they know whether anything but zeros is left.
 */
#include "engine/core/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

/// The digits of |value| rounded to `decimals` places: integer part and fraction part.
void Digits(double value, int decimals, std::string& whole, std::string& fraction) {
    // The largest double has 309 integer digits, which leaves room for about 200 decimals;
    // snprintf cuts off what does not fit.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    const std::string s = buffer;
    // With 0 decimals there is no dot, and the fraction comes out empty.
    const auto dot = s.find('.');
    whole = dot == std::string::npos ? s : s.substr(0, dot);
    fraction = dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

std::string Group(const std::string& whole) {
    std::string out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets one before the 2
        // and one before the 5, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[static_cast<std::size_t>(i)];
    }
    return out;
}

// Also true for an empty string, which Custom relies on after it has cleared the whole part or
// trimmed the fraction.
bool IsZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// Each 0 is a digit that must appear, each # one that may. For 1234.5 and "#,##0.0#", at least one
// and at most two decimals are wanted: the digits are 1234 and 50, the spare zero is trimmed, and
// the result is 1,234.5.
std::string Custom(double value, std::string_view format) {
    const auto dot = format.find('.');
    const std::string_view intPart = format.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouped = false, seenDigit = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        if (c == '0' || c == '#') seenDigit = true;
        // A comma asks for grouping only after a digit placeholder.
        if (c == ',' && seenDigit) grouped = true;
    }
    for (char c : fracPart) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    std::string whole, fraction;
    Digits(value, maxFrac, whole, fraction);
    // Removes only the optional zeros, those beyond the places marked 0.
    while (fraction.size() > static_cast<std::size_t>(minFrac) && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Without a 0 before the dot, 0.5 in "#.##" becomes .5.
    if (whole == "0" && minInt == 0) whole.clear();
    while (whole.size() < static_cast<std::size_t>(minInt)) whole.insert(whole.begin(), '0');
    std::string out = grouped ? Group(whole) : whole;
    if (!fraction.empty()) out += "." + fraction;
    // Zero in a pattern of # alone would otherwise give an empty text.
    if (out.empty()) out.push_back('0');
    // Tests the rounded digits, so -0.001 in "0.00" reads 0.00 and not -0.00.
    if (value < 0 && !(IsZero(whole) && IsZero(fraction))) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string TextFormat::FormatNumber(double value, bool isInteger, std::string_view format) {
    if (format.empty()) {
        if (isInteger) return std::to_string(static_cast<std::int64_t>(value));
        char buffer[64];
        // Gives six significant digits and switches to an exponent for large values: 1234567.0
        // reads 1.23457e+06.
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    const char kind = format[0];
    const std::string_view rest = format.substr(1);
    // A letter counts as a code only when nothing but digits follows it; "N" and "N2" qualify.
    const bool standard = (kind == 'D' || kind == 'd' || kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f' ||
                           kind == 'P' || kind == 'p') &&
                          rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (standard && (kind == 'P' || kind == 'p')) {
        // A share written as a percentage: 0.5 with "P0" is "50%".
        const std::string decimals = rest.empty() ? "2" : std::string(rest);
        // Going through N also groups the thousands: 12.34 with "P0" is 1,234%.
        return FormatNumber(value * 100.0, false, "N" + decimals) + "%";
    }
    if (standard) {
        // -1 means no number was given: D then pads nothing, while N and F use two decimals. "F0"
        // therefore differs from "F".
        const int n = rest.empty() ? -1 : std::stoi(std::string(rest));
        std::string whole, fraction;
        if (kind == 'D' || kind == 'd') {
            // Rounded first so that halves go away from zero: 2.5 becomes 3, where printf would
            // normally give 2.
            Digits(std::round(value), 0, whole, fraction);
            while (static_cast<int>(whole.size()) < n) whole.insert(whole.begin(), '0');
            // Added after the padding, so the sign is not counted in the width: -7 with "D3" is
            // -007.
            if (value < 0 && !IsZero(whole)) whole.insert(whole.begin(), '-');
            return whole;
        }
        const int decimals = n < 0 ? 2 : n;
        Digits(value, decimals, whole, fraction);
        std::string out = (kind == 'N' || kind == 'n') ? Group(whole) : whole;
        if (!fraction.empty()) out += "." + fraction;
        if (value < 0 && !(IsZero(whole) && IsZero(fraction))) out.insert(out.begin(), '-');
        return out;
    }
    return Custom(value, format);
}

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<Arg> args) {
    const std::vector<Arg> list(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const auto close = pattern.find('}', i);
        // An opening brace that is never closed is copied with all that follows it.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        // With "{0,6:N1}" and 12.34, the index is 0, the alignment 6 and the format N1; the text
        // 12.3 then gets two spaces in front.
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        const auto colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        // Searched only before the colon, so the comma of a format such as "#,##0" is not taken
        // for an alignment.
        const auto comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        int alignment = 0;
        std::size_t index = 0;
        bool ok = !indexText.empty() && indexText.find_first_not_of("0123456789") == std::string_view::npos;
        if (ok) index = static_cast<std::size_t>(std::stoul(std::string(indexText)));
        if (ok && comma != std::string_view::npos) {
            const std::string a(head.substr(comma + 1));
            ok = !a.empty() && a.find_first_not_of("-0123456789") == std::string::npos && a != "-";
            if (ok) alignment = std::stoi(a);
        }
        if (!ok || index >= list.size()) {
            // A malformed item or an index without an argument stays visible as written: "{5}"
            // with two arguments remains "{5}".
            out += pattern.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text;
        const auto& a = list[index].value;
        if (const auto* n = std::get_if<std::int64_t>(&a))
            text = FormatNumber(static_cast<double>(*n), true, format);
        else if (const auto* d = std::get_if<double>(&a))
            text = FormatNumber(*d, false, format);
        else
            text = std::get<std::string>(a);
        // The alignment is a minimum width, so longer text is not cut. A positive one pads on the
        // left, a negative one on the right.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace engine
