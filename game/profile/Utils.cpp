/*
 * Builds readable names for log lines, changes text to title case, reads dates, masks integers and
 * draws a debug bar. The one piece of shared state is randomNumber, which the first masking call
 * fills and later ones reuse.
 */
#include "game/profile/Utils.h"

#include <cxxabi.h>

#include <bitset>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/Random.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"

namespace game {
namespace {

bool IsWordChar(char c) {
    // std::isalnum is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '\'' || u >= 0x80;  // bytes of multi-byte UTF-8 letters stay inside the word
}
bool IsCasedLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int Utils::randomNumber = -1;

int Utils::GetXorRandomValueForThisSession() {
    // The draw cannot give -1, so that value can stand for "not drawn yet". Changing the mask
    // later would make values that are already masked come back wrong.
    if (randomNumber == -1) randomNumber = engine::Random::RangeInt(1, 10000);
    return randomNumber;
}

int Utils::EncryptDecryptXORValue(int value) { return value ^ GetXorRandomValueForThisSession(); }

DateTime Utils::StringToDateTime(std::string_view text, const DateTime& defaultDate) {
    if (text.empty()) return defaultDate;
    // The invariant forms go first, so a text they accept reads the same whatever region the
    // device is set to.
    if (auto d = DateTime::TryParseInvariant(text)) return *d;
    if (auto d = DateTime::TryParseRegional(text)) return *d;
    return defaultDate;
}

std::string Utils::GetLongName(const engine::Transform* transform) {
    std::string name;
    // The walk goes from the object up to the root, so each name is put in front: "/C", "/B/C",
    // "/A/B/C".
    for (const engine::Transform* t = transform; t; t = t->parent()) name = "/" + t->gameObject().name + name;
    return name;
}

std::string Utils::GetIntBinaryString(int n) { return std::bitset<32>(static_cast<std::uint32_t>(n)).to_string(); }

// Works through one word at a time: "hello wORLD" becomes "Hello World", "NASA" stays, and "3d"
// becomes "3D".
std::string Utils::toTitleCase(std::string_view text) {
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsWordChar(out[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool hasLower = false;
        while (end < out.size() && IsWordChar(out[end])) hasLower |= IsLower(out[end++]);
        // The first letter of the word is the one raised; what comes before it (digits) stays.
        std::size_t first = i;
        while (first < end && !IsCasedLetter(out[first]) && static_cast<unsigned char>(out[first]) < 0x80) ++first;
        // A word of digits and apostrophes alone leaves first at end, and nothing changes. A word
        // that starts with a non-ASCII byte stops there, and Upper returns that byte as it is.
        if (first < end) {
            out[first] = Upper(out[first]);
            if (hasLower)
                for (std::size_t k = first + 1; k < end; ++k) out[k] = Lower(out[k]);
        }
        i = end;
    }
    return out;
}

void Utils::Bar(std::string_view text, float ratio, float offset, const engine::Vec4& colour) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Offsets one apart stack bars without a gap, since the step equals the height. On a screen
    // 600 high, offset 1 puts y at 550.
    engine::DebugGui::Instance().Button(text, 10.0f, h - 30.0f - 20.0f * offset, (w - 20.0f) * ratio, 20.0f, colour);
}

std::string Utils::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with std::free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop every "name::" qualifier, also inside template arguments.
    std::string out;
    // Copies the name and, at each "::", takes the qualifier just copied off the end of out. For
    // "std::vector<game::Item>" the second "::" finds "vector<game" and cuts it back to "vector<",
    // giving "vector<Item>".
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            static constexpr std::string_view anonymous = "(anonymous namespace)";
            // The loop below stops at a parenthesis, so this qualifier has to be removed as a
            // whole.
            if (out.ends_with(anonymous)) out.resize(out.size() - anonymous.size());
            while (!out.empty() && (std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '_'))
                out.pop_back();
            ++i;
            continue;
        }
        out += full[i];
    }
    return out;
}

}  // namespace game
