#pragma once
#include <string>
#include <string_view>

#include "game/profile/JsonValue.h"
#include "game/progression/AchieveType.h"

namespace game {

/// One achievement or weekly task: what it counts, its goal and progress, and its reward.
struct Achieves {
    AchieveType type = AchieveType::Helmet;
    float aim = 0;
    float currentGoal = 0;
    /// Shown as it stands (no text key); must hold neither "," nor ";".
    std::string achieveDes;
    /// Trophy grade 0, 1 or 2.
    int degree = 0;
    /// "gold" pays coins, "diamond" pays keys.
    std::string rewardType;
    int rewardNum = 0;
    /// 0 open, 1 reached but not claimed, 2 claimed.
    int complete = 0;
    /// Progress is the best single report instead of a sum.
    bool singleRun = false;

    /// Reads a weekly-task entry: type,aim,currentGoal,description,degree,rewardType,rewardNum,complete
    /// and, from a ninth piece when there is one, singleRun ("True"/"False"; without it false). Raises
    /// `RecordParseError` for fewer than eight pieces, an unknown type name (exact case), an integer piece
    /// that does not parse or a ninth piece that is no boolean.
    void PopulateFromString(std::string_view text);
    /// The weekly-task entry text, singleRun last (readers that take eight pieces pass over it), no ","
    /// after the last field.
    std::string ToString() const;

    /// The record of a JSON object text (catalogues and the achievements file); keys that are missing, or
    /// not of their type (logged), leave the field at its default.
    static Achieves Parse(std::string_view json);
    static Achieves ParseObject(const JsonValue& object);
    /// The JSON object text, keys in the order type, goal, description, degree, rewardType, rewardNum,
    /// currentGoal, singleRun, complete.
    std::string ToJson() const;
};

}  // namespace game
