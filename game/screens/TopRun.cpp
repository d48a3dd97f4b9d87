#include "game/screens/TopRun.h"

#include <vector>

#include "game/progression/RecordText.h"

namespace game {

void TopRun::PopulateFromString(std::string_view text) {
    const std::vector<std::string_view> p = RecordText::Split(text, ',');
    if (p.size() < 4) return;
    // Parse everything before assigning, so that a failing row stays as it was.
    const int newRank = RecordText::RequireInt32(p[1], "rank");
    const int newScore = RecordText::RequireInt32(p[2], "highestScore");
    playerName = std::string(p[0]);
    rank = newRank;
    highestScore = newScore;
    coutryCode = std::string(p[3]);
}

std::string TopRun::ToString() const {
    return playerName + "," + std::to_string(rank) + "," + std::to_string(highestScore) + "," + coutryCode;
}

}  // namespace game
