/*
 * Loads the double-skill catalogue from its text asset and keeps the result in a static table. The
 * loading is all or nothing: the table changes only after the whole list has been read.
 */
#include "game/powerups/DoubleSkillData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"

namespace game {

std::vector<DoubleSkill> DoubleSkillData::_doubleSkills;

std::optional<std::vector<DoubleSkill>> DoubleSkillData::LoadDoubleSkill() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    // The view points into the local string, which outlives the call.
    return LoadFromText(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

std::optional<std::vector<DoubleSkill>> DoubleSkillData::LoadFromText(std::optional<std::string_view> text) {
    if (!text) {
        engine::Log::Info("The file is not exist.");
        engine::Log::Error(std::string(path()) + ": the file is missing");
        return std::nullopt;
    }
    const std::optional<JsonValue> root = QelmoJson::Deserialize(*text);
    if (!root || !root->IsArray() || root->AsArray().empty()) {
        engine::Log::Info("Error, the file is empty.");
        engine::Log::Error(std::string(path()) + ": the text is no JSON list of double skills (or an empty one)");
        return std::nullopt;
    }
    std::vector<DoubleSkill> skills;
    for (const JsonValue& item : root->AsArray()) {
        // The items are JSON texts inside a JSON array, so each one is parsed a second time here.
        std::optional<DoubleSkill> skill = item.IsString() ? DoubleSkill::Parse(item.AsString()) : std::nullopt;
        if (!skill) {
            // Every earlier item was pushed, so the size is the index of the failing item.
            engine::Log::Error("DoubleSkillData: item " + std::to_string(skills.size()) + " of " + std::string(path()) +
                               " is no double skill; the catalogue is not loaded.");
            return std::nullopt;
        }
        skills.push_back(std::move(*skill));
    }
    // The table gets its own copy; the caller may change the returned list freely.
    _doubleSkills = skills;
    return skills;
}

}  // namespace game
