#pragma once
#include <string>
#include <string_view>

namespace game {

class JsonObject;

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

    /// The user-info JSON the leaderboard keeps: {"c":country,"w":week,"g":gold,"s":silver,"b":bronze,
    /// "nick":name}, compact, in this order.
    std::string ToUserInfo() const;
    /// Takes over what a user-info object from the server holds ("c", "w", "g", "s", "b", "nick"), each
    /// only when it passes its check (a short alphanumeric country, a six-digit week, counts of 0 or more,
    /// a nickname that is not empty once cleaned and bounded); a value that fails is logged and left out.
    /// Then marks the profile changed and saves it.
    void PopulateFromJson(const JsonObject& info);

    /// The base-95 digits of number, least significant first, each digit d as the character d + 32.
    static std::string _10ChangeTo95(int number);
    /// The first four characters, padded with "!" to four.
    static std::string GetLast4(std::string text);
};

}  // namespace game
