/*
 * Loads the playable characters into two static tables: their records by type, and the shop order
 * as a list of types. LoadFromText works in two passes, first reading the records and noting each
 * one's place, then putting the types at those places once the number of places is known. A false
 * answer can therefore still leave usable records in the tables; only a refused root leaves both
 * as they were.
 */
#include "game/progression/Characters.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/progression/CatalogueJson.h"

namespace game {

std::map<Characters::CharacterType, Characters::Model> Characters::characterData;
std::vector<Characters::CharacterType> Characters::characterOrder;

std::optional<Characters::Model> Characters::Model::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    const JsonValue& o = *value;
    Model m;
    CatalogueJson::ReadLanguageKey(o, "name", m.name, " is not one of StringID!");
    CatalogueJson::ReadString(o, "modelName", m.modelName);
    CatalogueJson::ReadInt(o, "Price", m.Price);
    CatalogueJson::ReadEnum(o, "unlockType", m.unlockType, " is not one of UnlockType!");
    CatalogueJson::ReadString(o, "scrollSprite2dName", m.scrollSprite2dName);
    CatalogueJson::ReadString(o, "symbolName", m.symbolName);
    CatalogueJson::ReadString(o, "symbolSprite2dName", m.symbolSprite2dName);
    CatalogueJson::ReadEnum(o, "taskTargetKey", m.taskTargetKey, " is not one of TaskTarget!");
    CatalogueJson::ReadInt(o, "order", m.order);
    CatalogueJson::ReadInt(o, "sex", m.sex);
    return m;
}

bool Characters::LoadFile() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool Characters::LoadFromText(std::string_view text) {
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Object, true);
    if (!root) return false;

    characterData.clear();
    characterOrder.clear();
    bool complete = true;
    // Every record read keeps its place in the shop's order, a refused one too (the shop skips it), so the
    // others keep theirs.
    std::map<CharacterType, int> placeOf;
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<CharacterType> type = EnumNames<CharacterType>::Parse(key);
        // Each record is a JSON text inside a string, so a plain nested object is refused here.
        std::optional<Model> model = value.IsString() ? Model::Parse(value.AsString()) : std::nullopt;
        if (!type || !model) {
            engine::Log::Error("Characters: entry '" + key + "' of " + std::string(path()) +
                               (type ? " is not a character record." : " names no character type."));
            complete = false;
            // Ends the reading but not the method: the second pass still places the records read
            // so far.
            break;
        }
        // Adds one place per record, with `slick` as a filler until the second pass. A place that
        // no record claims keeps the filler.
        characterOrder.push_back(CharacterType::slick);
        // Noted before the price check so that a record left out still counts. With orders 0, 1
        // and 2 and the middle one refused, the list keeps three places and order 2 stays inside
        // it.
        placeOf.insert_or_assign(*type, model->order);
        // A character sold for coins or gems at no price would be owned by everyone: it is left out
        // (neither owned nor offered) until the catalogue is mended; the tokens in the profile stay.
        const bool bought = model->unlockType == UnlockType::coins || model->unlockType == UnlockType::keys;
        if (bought && model->Price <= 0) {
            engine::Log::Error("Characters: record '" + key + "' of " + std::string(path()) + ": the field Price is " +
                               std::to_string(model->Price) + ", but a character unlocked with " +
                               std::string(EnumName(model->unlockType)) + " must cost more than 0; it is left out.");
            complete = false;
            characterData.erase(*type);
            continue;
        }
        characterData.insert_or_assign(*type, std::move(*model));
    }
    // Runs in type order, so if two characters claim the same place the one with the higher type
    // value gets it.
    for (const auto& [type, order] : placeOf) {
        // The negative test must stand before the cast. After an early stop the list is shorter,
        // so an order that fits the whole catalogue can lie outside it: with two records read,
        // order 5 is logged and skipped.
        if (order < 0 || static_cast<std::size_t>(order) >= characterOrder.size()) {
            engine::Log::Error("Characters: the order " + std::to_string(order) + " of '" +
                               std::string(EnumName(type)) + "' lies outside the catalogue.");
            complete = false;
            continue;
        }
        characterOrder[static_cast<std::size_t>(order)] = type;
    }
    if (!complete)
        CatalogueJson::Refused(path(), "kept " + std::to_string(characterData.size()) + " of " +
                                           std::to_string(root->AsObject().size()) + " records");
    return complete;
}

}  // namespace game
