#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/powerups/DoubleSkill.h"

namespace game {

/// The double-skill catalogue, loaded once at boot from "Text/Task/doubleSkill".
class DoubleSkillData {
public:
    static std::string_view path() { return "Text/Task/doubleSkill"; }
    static std::vector<DoubleSkill> _doubleSkills;

    /// Reads the catalogue (a JSON array of strings, each one skill's JSON object). A missing asset logs
    /// "The file is not exist.", one that is no non-empty array "Error, the file is empty."; both answer
    /// none and leave the table. An item that is no string or names no skill logs an error and answers
    /// none, keeping the table as it was.
    static std::optional<std::vector<DoubleSkill>> LoadDoubleSkill();
    /// The same from the catalogue text; none stands for a missing asset.
    static std::optional<std::vector<DoubleSkill>> LoadFromText(std::optional<std::string_view> text);
};

}  // namespace game
