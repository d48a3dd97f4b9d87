/*
 * Reads the hoverboard catalogue and its order list from JSON into two static tables and looks up
 * records by type. Load fetches the texts, LoadFromText checks and stores them, and Helm::Parse
 * turns one record into a Helm. The catalogue is read first, and a failure in the order list
 * leaves it filled. Find searches the filled catalogue, so a load has to come before it.
 */
#include "game/progression/Helmets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/progression/CatalogueJson.h"

namespace game {

Helmets::HelmTable Helmets::helmData;
std::vector<Helmets::HelmType> Helmets::helmOrder;

std::optional<Helmets::Helm> Helmets::Helm::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    const JsonValue& o = *value;
    Helm h;
    CatalogueJson::ReadLanguageKey(o, "name", h.name, " is not one of StringID!");
    CatalogueJson::ReadString(o, "helmModelName", h.helmModelName);
    CatalogueJson::ReadInt(o, "price", h.price);
    // Only a string that names no known member is caught here. A known name, a missing key or a
    // value of another type goes to ReadEnum. PurchaseHelmetTheme sells for coins or keys alone,
    // so the hidden type keeps the board itself from being bought.
    if (const JsonValue* unlock = o.Find("unlockType"); unlock && unlock->IsString() &&
                                                         !EnumNames<UnlockType>::Parse(unlock->AsString())) {
        // Read as always unlocked, a misspelt unlock rule would give the board to everyone for nothing.
        engine::Log::Error(unlock->AsString() + " is not one of UnlockType! The board stays locked and is not for sale.");
        h.unlockType = UnlockType::hiddenUntillUnlocked;
    } else {
        CatalogueJson::ReadEnum(o, "unlockType", h.unlockType, " is not one of UnlockType!");
    }
    CatalogueJson::ReadLanguageKey(o, "description", h.description, " is not one of StringID!");
    return h;
}

bool Helmets::Load() {
    helmData.clear();
    const std::optional<std::string> catalogue = engine::Resources::LoadText(path());
    if (!catalogue) return false;
    const std::optional<std::string> order = engine::Resources::LoadText(std::string(path()) + "Order");
    // The view refers to the local order string, which outlives the call. A missing order asset is
    // passed on as nullopt, so the catalogue is still read before the load answers false.
    return LoadFromText(*catalogue, order ? std::optional<std::string_view>(*order) : std::nullopt);
}

bool Helmets::LoadFromText(std::string_view catalogue, std::optional<std::string_view> order) {
    helmData.clear();
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), catalogue, CatalogueJson::Container::Object, true);
    if (!root) return false;
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<HelmType> type = EnumNames<HelmType>::Parse(key);
        if (!type) {
            engine::Log::Error(key + " is not a membor of HelmType!");
            return false;
        }
        // Each record is a JSON string that itself holds the text of a JSON object, so it is
        // parsed a second time. An object nested directly is refused as a bad record.
        std::optional<Helm> helm = value.IsString() ? Helm::Parse(value.AsString()) : std::nullopt;
        if (!helm) {
            engine::Log::Error("Helmets: the record of " + key + " is not a JSON object.");
            return false;
        }
        helmData.emplace_back(*type, std::move(*helm));
    }

    helmOrder.clear();
    helmOrder.reserve(helmData.size());
    if (!order) return false;
    const std::optional<JsonValue> list =
        CatalogueJson::Root(std::string(path()) + "Order", *order, CatalogueJson::Container::Array, true);
    if (!list) return false;
    for (const JsonValue& element : list->AsArray()) {
        // An element that is no string is turned into its JSON text, which gives the check and the
        // log message below a name to work with.
        const std::string name = element.IsString() ? element.AsString() : QelmoJson::Serialize(element);
        const std::optional<HelmType> type = EnumNames<HelmType>::Parse(name);
        if (!type) {
            engine::Log::Error(name + " is not a membor of HelmType!");
            return false;
        }
        if (std::find(helmOrder.begin(), helmOrder.end(), *type) != helmOrder.end()) {
            engine::Log::Error(name + " has exist!");
            return false;
        }
        helmOrder.push_back(*type);
    }
    return true;
}

// The pointer leads into helmData. Loading again clears that table, so don't keep the pointer
// across a load.
const Helmets::Helm* Helmets::Find(HelmType type) {
    for (const auto& [t, helm] : helmData)
        if (t == type) return &helm;
    engine::Log::Error("Helmets: the catalogue has no hoverboard " + std::string(EnumName(type)) + ".");
    return nullptr;
}

}  // namespace game
