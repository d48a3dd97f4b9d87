/*
 * Reads an environment record from JSON over the values it already holds and writes it back under
 * the same field names, with enumerations stored as numbers.
 */
#include "game/track/EnvData.h"

#include "game/profile/QelmoJson.h"

namespace game {

bool EnvData::Load(std::string_view json) {
    const QelmoJson::RecordReader reader(json);
    if (!reader.IsObject()) return false;
    // Starts from the current value, so a record without this field leaves the environment as it
    // was.
    int env = static_cast<int>(envType);
    if (reader.Read("envType", env)) envType = static_cast<EnvType>(env);
    reader.Read("allowTurn", allowTurn);
    reader.Read("minLength", minLength);
    reader.Read("maxLength", maxLength);
    if (const JsonValue* list = reader.Object().Find("postEnvSets"); list && list->IsArray()) {
        // The array replaces the list instead of adding to it: an empty array empties it, and
        // entries that are not integers are skipped. Without an array the old list stays.
        postEnvSets.clear();
        for (const JsonValue& v : list->AsArray())
            if (v.IsInt()) postEnvSets.push_back(static_cast<EnvType>(v.AsInt()));
    }
    reader.Read("MinDistanceBetweenTurns", MinDistanceBetweenTurns);
    reader.Read("MaxDistanceBetweenTurns", MaxDistanceBetweenTurns);
    reader.Read("MinDistanceBetweenJunctions", MinDistanceBetweenJunctions);
    return true;
}

std::string EnvData::ToJson() const {
    JsonArray sets;
    for (EnvType e : postEnvSets) sets.emplace_back(static_cast<int>(e));
    QelmoJson::RecordWriter w;
    w.Field("envType", static_cast<int>(envType))
        .Field("allowTurn", allowTurn)
        .Field("minLength", minLength)
        .Field("maxLength", maxLength)
        .Field("postEnvSets", std::move(sets))
        .Field("MinDistanceBetweenTurns", MinDistanceBetweenTurns)
        .Field("MaxDistanceBetweenTurns", MaxDistanceBetweenTurns)
        .Field("MinDistanceBetweenJunctions", MinDistanceBetweenJunctions);
    return w.ToJson();
}

}  // namespace game
