/*
 * Loads weighted prize tables and draws chest rewards from them. LoadFromText keeps one table per
 * chest type, found by its position in the array, and drops prizes that IsPayable refuses. Roll
 * first asks the optional rewardOfFirstOpen hook, then lets RollFromPrizeEntry pick an entry by
 * weight and draws the amount between that entry's bounds. The tables and the dice are static, so
 * every roll shares them, and the tables must be loaded before a roll can pick an entry.
 */
#include "game/progression/Chest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/Resources.h"
#include "game/progression/CatalogueJson.h"
#include "game/progression/RecordText.h"

namespace game {

std::vector<std::vector<Chest::PrizeEntry>> Chest::_prizeTables;
std::function<std::optional<CelebrationReward>(Chest::Type)> Chest::rewardOfFirstOpen;

std::optional<Chest::PrizeEntry> Chest::PrizeEntry::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    const JsonValue& o = *value;
    PrizeEntry e;
    if (const JsonValue* v = o.Find("itemType"); v && v->IsString())
        e.itemType = ParseEnum<CelebrationRewardType>(v->AsString()).value_or(CelebrationRewardType::_notset);
    if (const JsonValue* v = o.Find("weight")) {
        // The weight has to be a number written as a string; a bare JSON number gives no entry,
        // and LoadFromText then stops with false.
        const std::optional<float> w = v->IsString() ? RecordText::ParseFloat(v->AsString()) : std::nullopt;
        if (!w) return std::nullopt;
        e.weight = *w;
    }
    CatalogueJson::ReadInt(o, "min", e.min);
    CatalogueJson::ReadInt(o, "max", e.max);
    if (const JsonValue* v = o.Find("powerupType"); v && v->IsString())
        e.propType = ParseEnum<PropType>(v->AsString()).value_or(PropType::_notset);
    return e;
}

// The types accepted here must match the cases in Roll: a new prize type needs both, or it is
// dropped on load or gives no reward when rolled.
bool Chest::IsPayable(const PrizeEntry& entry) {
    switch (entry.itemType) {
        case CelebrationRewardType::coins:
        case CelebrationRewardType::keys:
            return true;
        case CelebrationRewardType::powerup:
            return entry.propType == PropType::headstart2000 || entry.propType == PropType::helmet ||
                   entry.propType == PropType::scorebooster;
        default:
            return false;
    }
}

bool Chest::LoadPrizeTables() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool Chest::LoadFromText(std::string_view text) {
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Array, true);
    if (!root) return false;
    // The old tables go only once the new root is accepted. A failure further down keeps the
    // tables finished before it, but not the one being read.
    _prizeTables.clear();
    for (const JsonValue& element : root->AsArray()) {
        const std::optional<JsonValue> table = CatalogueJson::Nested(element);
        if (!table || !table->IsArray()) {
            engine::Log::Error("Chest: prize table " + std::to_string(_prizeTables.size()) +
                               " is not a JSON array text.");
            return false;
        }
        std::vector<PrizeEntry> entries;
        for (const JsonValue& record : table->AsArray()) {
            std::optional<PrizeEntry> entry = record.IsString() ? PrizeEntry::Parse(record.AsString()) : std::nullopt;
            if (!entry) {
                engine::Log::Error("Chest: an entry of prize table " + std::to_string(_prizeTables.size()) +
                                   " is not a prize record.");
                return false;
            }
            if (!IsPayable(*entry)) {
                engine::Log::Error("Chest: the prize " + record.AsString() + " of table " +
                                   std::to_string(_prizeTables.size()) + " in " + std::string(path()) +
                                   " cannot be paid (an unknown name, or a power-up that is no consumable); it is "
                                   "left out.");
                // Leaving out a prize doesn't fail the load; the weights of the remaining entries
                // then share the whole draw.
                continue;
            }
            entries.push_back(*entry);
        }
        // Pushed even when no entry is left, because the position is the chest type: skipping an
        // empty table would shift the later ones to the wrong chest.
        _prizeTables.push_back(std::move(entries));
    }
    return true;
}

engine::Random& Chest::Dice() {
    // Created and seeded from the clock at the first use, then kept for the whole run.
    static engine::Random dice(static_cast<std::uint32_t>(engine::WallClock::UnixSeconds()));
    return dice;
}

// Replaces the clock seed, since Dice() creates the generator first if needed.
void Chest::SeedDice(std::uint32_t seed) { Dice().Seed(seed); }

const Chest::PrizeEntry* Chest::RollFromPrizeEntry(Type type) {
    const auto index = static_cast<std::size_t>(type);
    // Null for a type beyond the loaded tables or with an empty table; Roll turns that into no
    // reward.
    if (index >= _prizeTables.size() || _prizeTables[index].empty()) return nullptr;
    const std::vector<PrizeEntry>& table = _prizeTables[index];
    float sum = 0;
    for (const PrizeEntry& e : table) sum += e.weight;
    // The weights need not add up to 1 or 100. With weights 1, 3 and 6 the sum is 10; a draw of
    // 0.45 gives the target 4.5, the running total goes 1, 4, 10, and the third entry is taken.
    const float target = sum * Dice().Range(0.0f, 1.0f);
    float running = 0;
    for (const PrizeEntry& e : table) {
        running += e.weight;
        if (running >= target) return &e;
    }
    // Rounding can leave the running total a hair below the target: the last entry takes it.
    return &table.back();
}

std::optional<CelebrationReward> Chest::Roll(Type type) {
    if (rewardOfFirstOpen)
        if (std::optional<CelebrationReward> first = rewardOfFirstOpen(type)) return first;
    const PrizeEntry* entry = RollFromPrizeEntry(type);
    if (!entry) {
        engine::Log::Error("A reward was empty, how did this happen?");
        return std::nullopt;
    }
    // Only the type, the amount and, for a power-up, its kind are filled in below; the origin and
    // the Uid keep their defaults.
    CelebrationReward reward;
    switch (entry->itemType) {
        case CelebrationRewardType::keys:
            reward.rewardType = CelebrationRewardType::keys;
            break;
        case CelebrationRewardType::powerup:
            reward.rewardType = CelebrationRewardType::powerup;
            reward.powerupType = entry->propType;
            break;
        case CelebrationRewardType::coins:
            reward.rewardType = CelebrationRewardType::coins;
            break;
        default:
            return std::nullopt;
    }
    // This is the second draw of a roll, after the one for the entry, and it is made for power-ups
    // and keys too. Changing the number or order of draws changes what a given seed produces.
    reward.amount = Dice().Range(entry->min, entry->max);
    return reward;
}

}  // namespace game
