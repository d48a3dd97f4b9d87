/*
 * Turns one double skill into two text forms and back: a JSON record and a comma-joined line. It
 * also holds the fixed answers for each skill type, namely the unlock threshold, the sprite and
 * the shown name. Both readers match the type by its member name and refuse an unknown one, so a
 * skill never takes on a type that is not in the name table.
 */
#include "game/powerups/DoubleSkill.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/RecordText.h"

namespace game {

std::string DoubleSkill::ToJson(const DoubleSkill& skill) {
    return QelmoJson::RecordWriter()
        .Field("Name", JsonValue(EnumName(skill.skillType)))
        .Field("Selected", JsonValue(skill.isSelect))
        .Field("Description", JsonValue(skill.skillDescription))
        .Field("Canuse", JsonValue(skill.skillCanuse))
        .Field("Requires", JsonValue(skill.requries))
        .ToJson();
}

std::optional<DoubleSkill> DoubleSkill::Parse(std::string_view json) {
    const QelmoJson::RecordReader reader(json);
    if (!reader.IsObject()) return std::nullopt;
    DoubleSkill skill;
    std::string name;
    // A record without a name keeps the default type, Sprint; a name that is present but unknown
    // rejects the whole record.
    if (reader.Read("Name", name)) {
        const std::optional<DoubleSkillType> type = ParseEnum<DoubleSkillType>(name);
        if (!type) return std::nullopt;
        skill.skillType = *type;
    }
    reader.Read("Selected", skill.isSelect);
    reader.Read("Description", skill.skillDescription);
    reader.Read("Canuse", skill.skillCanuse);
    reader.Read("Requires", skill.requries);
    return skill;
}

bool DoubleSkill::PopulateFromString(std::string_view text) {
    const std::vector<std::string_view> p = RecordText::Split(text, ',');
    if (p.size() < 5) return false;
    // The type is checked before the first member is written, which is what leaves the record
    // untouched on failure.
    const std::optional<DoubleSkillType> type = ParseEnum<DoubleSkillType>(p[0]);
    if (!type) return false;
    skillType = *type;
    isSelect = p[1] == "True";
    skillDescription = std::string(p[2]);
    skillCanuse = p[3] == "True";
    requries = std::string(p[4]);
    return true;
}

// Nothing is escaped here. With the description "a,b" the reader would take "a" as the description
// and "b" as the usable flag, which then reads as false.
std::string DoubleSkill::ToString() const {
    return std::string(EnumName(skillType)) + "," + std::string(RecordText::FormatBool(isSelect)) + "," +
           skillDescription + "," + std::string(RecordText::FormatBool(skillCanuse)) + "," + requries;
}

// List order decides between several candidates, and a chosen but locked skill is passed over in
// favour of a later one.
std::optional<DoubleSkillType> DoubleSkill::Chosen(const std::vector<DoubleSkill>& skills) {
    for (const DoubleSkill& skill : skills)
        if (skill.isSelect && skill.skillCanuse) return skill.skillType;
    return std::nullopt;
}

// The comparisons are strict: five completed tasks leave Sprint locked and the sixth opens it; the
// others open at 10, 16 and 21.
bool DoubleSkill::UsableAfter(DoubleSkillType type, int completedTasks) {
    switch (type) {
        case DoubleSkillType::Sprint: return completedTasks > 5;
        case DoubleSkillType::Shield: return true;
        case DoubleSkillType::GetGold: return completedTasks > 9;
        case DoubleSkillType::AddScore: return completedTasks > 15;
        case DoubleSkillType::AddGems: return completedTasks > 20;
    }
    return false;
}

std::string_view DoubleSkill::IconSprite(DoubleSkillType type) {
    switch (type) {
        case DoubleSkillType::Sprint: return "chongci";
        case DoubleSkillType::Shield: return "shield";
        case DoubleSkillType::GetGold: return "A_coins";
        case DoubleSkillType::AddScore: return "A_hgan";
        case DoubleSkillType::AddGems: return "A_gemsa";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

void DoubleSkill::Log(DoubleSkillType type, std::string_view what) {
    engine::Log::Info("Double skill: " + std::string(EnumName(type)) + " " + std::string(what));
}

std::string_view DoubleSkill::DisplayName(DoubleSkillType type) {
    switch (type) {
        case DoubleSkillType::Sprint: return "Sprint";
        case DoubleSkillType::Shield: return "Shield";
        case DoubleSkillType::GetGold: return "Coin Bonus";
        case DoubleSkillType::AddScore: return "Score Bonus";
        case DoubleSkillType::AddGems: return "Gmes Bonus";
    }
    return {};
}

}  // namespace game
