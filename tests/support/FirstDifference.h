#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace tests {

/// Where two runs' lines part: empty when they are the same, else the number of the first line that
/// differs with both versions of it.
inline std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (e == expected.end() && a == actual.end()) return {};
    return "line " + std::to_string(e - expected.begin()) + ": \"" + (a == actual.end() ? "(end)" : *a) +
           "\" instead of \"" + (e == expected.end() ? "(end)" : *e) + "\"";
}

}  // namespace tests
