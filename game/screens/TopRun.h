#pragma once
#include <string>
#include <string_view>

namespace game {

/// One leaderboard row kept in the profile.
struct TopRun {
    std::string playerName;
    int rank = 0;
    int highestScore = 0;
    std::string coutryCode;

    /// Reads name,rank,score,country. Fewer than four pieces leave the row unchanged; a rank or score
    /// that is not an integer raises `RecordParseError`.
    void PopulateFromString(std::string_view text);
    /// name,rank,score,country; "%", "," and ";" in the name and the country are written "%25", "%2C"
    /// and "%3B", so that any name reads back as it was.
    std::string ToString() const;
};

}  // namespace game
