/*
 * Turns the upgrades catalogue text into the shared map from power-up kind to `Upgrade`, and works
 * out shop prices from it. `LoadFile` fetches the asset and hands it to `LoadFromText`, which
 * passes each entry's own text to `Upgrade::Parse`. Prices also depend on the task manager's
 * current set, so they change as the player progresses, without a reload.
 */
#include "game/progression/Upgrades.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/profile/Strings.h"
#include "game/progression/CatalogueJson.h"
#include "game/progression/RecordText.h"
#include "game/progression/TasksManager.h"

namespace game {

std::map<PropType, Upgrade> Upgrades::upgrades;

namespace {

// Empty text gives an empty list, which `getPrice` reports as missing prices. A part that does not
// parse becomes 0 instead of being dropped, so later values keep their tier index. As the dash
// separates values, none can be negative.
template <class T>
std::vector<T> DashList(std::string_view text) {
    std::vector<T> out;
    if (text.empty()) return out;
    for (std::string_view part : RecordText::Split(text, '-')) {
        if constexpr (std::is_same_v<T, float>)
            out.push_back(RecordText::ParseFloat(part).value_or(0.0f));
        else
            out.push_back(RecordText::ParseInt32(part).value_or(0));
    }
    return out;
}

}  // namespace

Upgrade Upgrade::Parse(std::string_view json) {
    Upgrade u;
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return u;
    const JsonValue& o = *value;
    CatalogueJson::ReadLanguageKey(o, "name", u.name, " is not one of StringID!");
    CatalogueJson::ReadLanguageKey(o, "nameTwoLines", u.nameTwoLines, " is not one of StringID!");
    CatalogueJson::ReadLanguageKey(o, "description", u.description, " is not one of StringID!");
    CatalogueJson::ReadLanguageKey(o, "mysteryBoxDescription", u.mysteryBoxDescription, " is not one of StringID!");
    CatalogueJson::ReadInt(o, "numberOfTiers", u.numberOfTiers);
    CatalogueJson::ReadInt(o, "spawnProbability", u.spawnProbability);
    CatalogueJson::ReadInt(o, "minimumMeters", u.minimumMeters);
    CatalogueJson::ReadInt(o, "coinmagnetRange", u.coinmagnetRange);
    CatalogueJson::ReadInt(o, "levelPriceMultiplyer", u.levelPriceMultiplyer);
    CatalogueJson::ReadInt(o, "weight", u.weight);
    std::string text;
    if (CatalogueJson::ReadString(o, "durations", text)) u.durations = DashList<float>(text);
    if (CatalogueJson::ReadString(o, "pricesRaw", text)) u.pricesRaw = DashList<int>(text);
    if (CatalogueJson::ReadString(o, "speed", text)) u.speed = RecordText::ParseFloat(text).value_or(0.0f);
    if (CatalogueJson::ReadString(o, "landSpeed", text)) u.landSpeed = RecordText::ParseFloat(text).value_or(0.0f);
    CatalogueJson::ReadString(o, "iconName", u.iconName);
    return u;
}

int Upgrade::getPrice(int tier) const {
    if (pricesRaw.empty()) {
        engine::Log::Warning("Prices is not initialized");
        return -1;
    }
    TasksManager& tasks = TasksManager::Instance();
    // The set index is -1 before any set has started; the clamp makes that 0, so no surcharge
    // applies. With base prices 500-1000, a multiplier of 100 and set 4 of 20 storyline sets, tier
    // 1 costs 1000 + 100 * 4 = 1400.
    const int sets = std::clamp(tasks.currentTaskSet(), 0, std::max(tasks.taskSetStoryCount(), 0));
    if (tier < 0 || static_cast<std::size_t>(tier) >= pricesRaw.size()) {
        engine::Log::Warning("Upgrade: no price at index " + std::to_string(tier) + ".");
        return -1;
    }
    return pricesRaw[static_cast<std::size_t>(tier)] + levelPriceMultiplyer * sets;
}

LanguageKey Upgrade::GetName() const { return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines; }

bool Upgrades::LoadFile() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool Upgrades::LoadFromText(std::string_view text) {
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Object, false);
    if (!root) return false;
    // Cleared only once the root has parsed, so unreadable text leaves the earlier entries in
    // place. Pointers and references to old entries end here.
    upgrades.clear();
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<PropType> type = ParseEnum<PropType>(key);
        if (!type) {
            engine::Log::Error("Upgrades: '" + key + "' is not a power-up kind.");
            return false;
        }
        // An entry's value is a string that itself holds JSON, hence the second parse. A value of
        // another type is passed on as empty text and leaves the kind with default fields, without
        // failing the load.
        upgrades.insert_or_assign(*type, Upgrade::Parse(value.IsString() ? value.AsString() : std::string()));
    }
    return true;
}

}  // namespace game
