/*
 * Applies a layer down a transform tree, compares dotted versions and counts decimal digits, with
 * no state kept. CompareVersions splits both texts at the dots, then parses them pair by pair and
 * stops at the first difference.
 */
#include "game/profile/Utility.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace game {
namespace {

// Gives at least one part, and keeps empty ones: "1." becomes "1" and "", and ParsePart throws if
// it reaches the empty one.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

int ParsePart(std::string_view part, std::string_view version) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!part.empty() && blank(part.front())) part.remove_prefix(1);
    while (!part.empty() && blank(part.back())) part.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so a plus is removed here. It stays in "+-5"
    // and in a lone "+", which makes both fail to parse.
    if (part.size() > 1 && part[0] == '+' && part[1] != '-') part.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("Version part is not a number: \"" + std::string(part) + "\" in \"" +
                                    std::string(version) + "\"");
    return value;
}

}  // namespace

void Utility::SetLayerRecursively(engine::Transform& transform, int layer) {
    transform.gameObject().SetLayer(layer);
    for (engine::Transform* child : transform.children()) SetLayerRecursively(*child, layer);
}

void Utility::SetLayerRecursively(engine::GameObject& object, int layer) {
    SetLayerRecursively(object.transform(), layer);
}

int Utility::CompareVersions(std::string_view left, std::string_view right) {
    const auto l = SplitAtDots(left);
    const auto r = SplitAtDots(right);
    // Parts behind the first difference are not parsed: "2.x" against "1.0" gives 1 and does not
    // throw.
    for (std::size_t i = 0; i < std::max(l.size(), r.size()); ++i) {
        const std::int64_t a = i < l.size() ? ParsePart(l[i], left) : 0;
        const std::int64_t b = i < r.size() ? ParsePart(r[i], right) : 0;
        if (a != b) {
            // The difference of two ints may not fit in one; keep its sign.
            const std::int64_t d = a - b;
            // 2147483647 against -1 differs by 2147483648, one more than an int holds, so the
            // result is held at the int maximum.
            if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            return static_cast<int>(d);
        }
    }
    return 0;
}

int Utility::NumberOfDigits(int n) {
    std::int64_t v = n;  // the magnitude of the smallest int does not fit in an int
    if (v < 0) v = -v;
    int digits = 1;
    // For 1234 v goes through 123, 12 and 1, raising digits from 1 to 4.
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace game
