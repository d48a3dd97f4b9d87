#include "game/screens/TopRun.h"

#include <vector>

#include "game/progression/RecordText.h"

namespace game {
namespace {

/// Names and country codes may hold the separators of the stored form: "%", "," and ";" are kept as
/// "%25", "%2C" and "%3B".
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%') out += "%25";
        else if (c == ',') out += "%2C";
        else if (c == ';') out += "%3B";
        else out += c;
    }
    return out;
}

/// The escapes undone; any other "%" (as written before names were escaped) stays as it is.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view code = text.substr(i, 3);
        if (code == "%25") out += '%';
        else if (code == "%2C" || code == "%2c") out += ',';
        else if (code == "%3B" || code == "%3b") out += ';';
        else {
            out += text[i];
            continue;
        }
        i += 2;
    }
    return out;
}

}  // namespace

void TopRun::PopulateFromString(std::string_view text) {
    const std::vector<std::string_view> p = RecordText::Split(text, ',');
    if (p.size() < 4) return;
    // Parse everything before assigning, so that a failing row stays as it was.
    const int newRank = RecordText::RequireInt32(p[1], "rank");
    const int newScore = RecordText::RequireInt32(p[2], "highestScore");
    playerName = Unescape(p[0]);
    rank = newRank;
    highestScore = newScore;
    coutryCode = Unescape(p[3]);
}

std::string TopRun::ToString() const {
    return Escape(playerName) + "," + std::to_string(rank) + "," + std::to_string(highestScore) + "," +
           Escape(coutryCode);
}

}  // namespace game
