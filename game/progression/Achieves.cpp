/*
 * Converts a record to and from two text forms: comma-separated pieces for weekly tasks and a JSON
 * object for the catalogues and the achievements file. The comma reader is strict and throws,
 * while the JSON reader logs what it cannot use and keeps the default. Each writer must match its
 * reader, by piece order in the one form and by key name in the other.
 */
#include "game/progression/Achieves.h"

#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/CatalogueJson.h"
#include "game/progression/RecordText.h"

namespace game {

void Achieves::PopulateFromString(std::string_view text) {
    const std::vector<std::string_view> p = RecordText::Split(text, ',');
    // The count is tested before any field is written, because pieces 0 to 7 are then indexed
    // without another check.
    if (p.size() < 8)
        throw RecordParseError("weekly task '" + std::string(text) + "' has " + std::to_string(p.size()) +
                               " pieces, 8 are needed");
    type = RecordText::RequireEnum<AchieveType>(p[0], "type");
    aim = static_cast<float>(RecordText::RequireInt32(p[1], "aim"));
    currentGoal = static_cast<float>(RecordText::RequireInt32(p[2], "currentGoal"));
    // A comma inside the description would shift every later piece: "Run, jump" would put " jump"
    // where degree is expected.
    achieveDes = std::string(p[3]);
    degree = RecordText::RequireInt32(p[4], "degree");
    rewardType = std::string(p[5]);
    rewardNum = RecordText::RequireInt32(p[6], "rewardNum");
    complete = RecordText::RequireInt32(p[7], "complete");
    // Reset first, so that a reused record does not keep its old flag when the text has only eight
    // pieces.
    singleRun = false;
    if (p.size() > 8) {
        const std::optional<bool> flag = RecordText::ParseBoolIgnoreCase(p[8]);
        if (!flag) throw RecordParseError("singleRun: '" + std::string(p[8]) + "' is no boolean");
        singleRun = *flag;
    }
}

std::string Achieves::ToString() const {
    return std::string(EnumName(type)) + "," + RecordText::FormatFloat(aim) + "," +
           RecordText::FormatFloat(currentGoal) + "," + achieveDes + "," + std::to_string(degree) + "," + rewardType +
           "," + std::to_string(rewardNum) + "," + std::to_string(complete) + "," +
           std::string(RecordText::FormatBool(singleRun));
}

Achieves Achieves::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) {
        engine::Log::Error("Achieves: a record is not a JSON object.");
        return {};
    }
    return ParseObject(*value);
}

Achieves Achieves::ParseObject(const JsonValue& o) {
    Achieves a;
    // One reader serves float and int fields alike. A missing key is passed over silently, while a
    // value of the wrong kind is logged.
    auto integer = [&o](std::string_view key, auto& field) {
        const JsonValue* v = o.Find(key);
        if (!v) return;
        if (!v->IsInt()) {
            engine::Log::Error("Achieves: \"" + std::string(key) + "\" is not an integer.");
            return;
        }
        // The cast takes the type of the field itself: a goal of 500 becomes 500.0f in aim, while
        // degree receives an int.
        field = static_cast<std::remove_reference_t<decltype(field)>>(v->AsInt());
    };
    CatalogueJson::ReadEnum(o, "type", a.type, " is not a member of AchieveType");
    integer("goal", a.aim);
    integer("currentGoal", a.currentGoal);
    CatalogueJson::ReadString(o, "description", a.achieveDes);
    CatalogueJson::ReadString(o, "rewardType", a.rewardType);
    integer("degree", a.degree);
    integer("rewardNum", a.rewardNum);
    integer("complete", a.complete);
    CatalogueJson::ReadBool(o, "singleRun", a.singleRun);
    return a;
}

std::string Achieves::ToJson() const {
    // Whole goals are written as integers: the reader takes integers only, and the float form would turn
    // ten million and more into an exponent that could not be read back.
    auto number = [](float v) {
        // Infinity and NaN fail the first test, and the bound stays below the 64-bit limit of
        // about 9.22e18, so the cast is defined. A goal of 2500.0f is written as 2500, while 2.5f
        // keeps its float form.
        return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e18f
                   ? JsonValue(static_cast<std::int64_t>(v))
                   : JsonValue(v);
    };
    return QelmoJson::RecordWriter()
        .Field("type", JsonValue(EnumName(type)))
        .Field("goal", number(aim))
        .Field("description", JsonValue(achieveDes))
        .Field("degree", JsonValue(degree))
        .Field("rewardType", JsonValue(rewardType))
        .Field("rewardNum", JsonValue(rewardNum))
        .Field("currentGoal", number(currentGoal))
        .Field("singleRun", JsonValue(singleRun))
        .Field("complete", JsonValue(complete))
        .ToJson();
}

}  // namespace game
