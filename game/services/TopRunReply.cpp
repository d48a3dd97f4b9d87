/*
 * Checks leaderboard values for type, range and alphabet, and cleans free text one code point at a
 * time. A failed check shows as false, an empty optional or an empty string, which leaves the
 * caller to decide what to keep. The functions hold no state and can be called in any order.
 */
#include "game/services/TopRunReply.h"

#include <cstdint>
#include <algorithm>
#include <limits>
#include <vector>

#include "game/profile/JsonValue.h"
#include "game/profile/QelmoJson.h"

namespace game {
namespace {

// Besides the plain space, the ideographic space (0x3000) and the no-break space (0xA0) are
// trimmed.
bool IsBlank(std::uint32_t cp) { return cp == ' ' || cp == 0x3000 || cp == 0xA0; }

/// C0 and C1 controls, DEL, and the invisible marks that reorder or hide text (bidirectional controls,
/// zero-width characters, the byte order mark).
bool IsControl(std::uint32_t cp) {
    // The second range stops before 0xA0, so the no-break space is left for `IsBlank`.
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

// A plain text search at any depth, without parsing. An escaped occurrence inside a nested JSON
// text does not match, because a backslash stands before its closing quote.
bool TopRunReply::IsStatusReply(std::string_view reply) { return reply.find("\"status\"") != std::string_view::npos; }

std::optional<int> TopRunReply::Count(const JsonValue* value) {
    if (!value || !value->IsInt()) return std::nullopt;
    const std::int64_t v = value->AsInt();
    // Compared in 64 bits before narrowing, so 2147483648 is refused rather than wrapped.
    if (v < 0 || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<int>(v);
}

bool TopRunReply::IsWeek(std::string_view text) {
    if (text.size() != 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool TopRunReply::IsCountry(std::string_view text) {
    // The empty text needs its own test, since the loop below would accept it.
    if (text.empty() || text.size() > kMaxCountryLength) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string TopRunReply::CleanText(std::string_view text, std::size_t maxLength) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < text.size();) {
        auto cp = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
        // A length of 0 means that no valid sequence starts here; skipping a single byte lets
        // decoding resume at the next one.
        const std::size_t n = cp < 0x80 ? 1 : QelmoJson::DecodeUtf8(text, i, cp);
        if (n == 0) {
            ++i;  // a stray byte
            continue;
        }
        i += n;
        // Done before the control check, which would drop these characters and join the words on
        // either side.
        if (cp == '\t' || cp == '\n' || cp == '\r') cp = ' ';
        if (!IsControl(cp)) kept.push_back(cp);
    }
    std::size_t begin = 0;
    while (begin < kept.size() && IsBlank(kept[begin])) ++begin;
    // The limit counts from the first character that is not blank. For "  ab cd" and a limit of 3,
    // begin is 2 and end is 5, which covers "ab "; the second trim leaves "ab".
    std::size_t end = std::min(kept.size(), begin + maxLength);
    while (end > begin && IsBlank(kept[end - 1])) --end;
    std::string out;
    for (std::size_t i = begin; i < end; ++i) QelmoJson::AppendUtf8(kept[i], out);
    return out;
}

}  // namespace game
