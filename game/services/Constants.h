#pragma once
#include <string_view>

namespace game {

/// Leaderboard constants.
struct Constants {
    /// The week identifier a new profile starts with.
    static constexpr std::string_view StartWeekString = "201822";
    /// The board's tag.
    static constexpr std::string_view LeaderBoardsTag = "Highscore";
    /// Last list position requested.
    static constexpr int topIndex = 19;
    /// The product's id at the leaderboard (nothing sends it yet).
    static constexpr std::string_view pid = "4021";
};

}  // namespace game
