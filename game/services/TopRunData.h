#pragma once
#include <string>
#include <string_view>

namespace game {

/// The player's leaderboard identity, kept in the profile.
struct TopRunData {
    std::string playerName;
    /// Country code; picks the flag sprite code + "@2x".
    std::string country;
    /// The week for which the medals were last settled.
    std::string weekstring;
    int hasGoldMedal = 0;
    int hasSliverMedal = 0;
    int hasBronzeMedal = 0;

    /// A new identity: reseeds the shared random generator with the current UTC millisecond, then names
    /// the player "Player" + a number 1000..9998 + a number 10..98; country "NOTSET", week "201822", no
    /// medals.
    TopRunData();

    const std::string& WeekString() const { return weekstring; }
    /// The six fields as a compact JSON object, in field order.
    std::string ToJson() const;
    /// Overwrites each field the JSON object names (with a value of its type) and leaves the others.
    TopRunData& Parse(std::string_view json);
};

}  // namespace game
