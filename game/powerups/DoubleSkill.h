#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/powerups/DoubleSkillType.h"
#include "game/progression/EnumNames.h"

namespace game {

template <>
struct EnumNameTable<DoubleSkillType> {
    static constexpr std::string_view names[] = {"Sprint", "Shield", "GetGold", "AddScore", "AddGems"};
};

/// One pre-run double skill: which it is, whether it is chosen and unlocked, and its card texts. Shared by
/// the catalogue, the profile's list and the choice cards.
struct DoubleSkill {
    DoubleSkillType skillType = DoubleSkillType::Sprint;
    bool isSelect = false;
    std::string skillDescription;
    bool skillCanuse = false;
    /// Shown while the skill is locked (what unlocks it).
    std::string requries;

    DoubleSkill() = default;
    DoubleSkill(DoubleSkillType type, bool select, std::string description, bool canuse, std::string requirement)
        : skillType(type),
          isSelect(select),
          skillDescription(std::move(description)),
          skillCanuse(canuse),
          requries(std::move(requirement)) {}

    /// The catalogue form {"Name","Selected","Description","Canuse","Requires"}.
    static std::string ToJson(const DoubleSkill& skill);
    /// Reads the catalogue form; every key is optional. None when the text is no JSON object or "Name" is
    /// no exact member name.
    static std::optional<DoubleSkill> Parse(std::string_view json);

    /// Reads the profile's entry name,flag,description,flag,requires (flags true only for the exact text
    /// "True"). False, and the record unchanged, for fewer than five fields or a name that is no member.
    bool PopulateFromString(std::string_view text);
    /// The profile's entry; the two texts must hold neither "," nor ";".
    std::string ToString() const;

    /// The first skill of a list that is chosen and unlocked.
    static std::optional<DoubleSkillType> Chosen(const std::vector<DoubleSkill>& skills);
    /// Whether a skill is unlocked after that many completed tasks (the shield always is).
    static bool UsableAfter(DoubleSkillType type, int completedTasks);
    /// The skill's icon sprite, on its card and on the HUD's meter.
    static std::string_view IconSprite(DoubleSkillType type);
    /// The name its card shows.
    static std::string_view DisplayName(DoubleSkillType type);
    /// Logs "Double skill: <member name> <what>" (chosen, fires, ends).
    static void Log(DoubleSkillType type, std::string_view what);

    friend bool operator==(const DoubleSkill&, const DoubleSkill&) = default;
};

}  // namespace game
