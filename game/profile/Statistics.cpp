/*
 * Holds the counters in an array indexed by the Stat's number and turns them into the profile's
 * text and back. Changes pass through Set, which keeps the dirty flag and calls handlers; Parse
 * fills a fresh table directly, so loading does neither.
 */
#include "game/profile/Statistics.h"

#include "game/profile/Saturating.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/progression/RecordText.h"

namespace game {

std::int32_t Statistics::operator[](Stat stat) const {
    // The check guards the array index, since any int can be cast to a Stat.
    return EnumNames<Stat>::IsDeclared(stat) ? values_[static_cast<std::size_t>(stat)] : 0;
}

void Statistics::Set(Stat stat, std::int32_t value) {
    if (!EnumNames<Stat>::IsDeclared(stat)) return;
    std::int32_t& counter = values_[static_cast<std::size_t>(stat)];
    if (counter == value) return;
    counter = value;
    // Value and flag are in place before the handler runs, so a handler that reads the table sees
    // the new state.
    dirty_ = true;
    if (handlers_)
        if (const StatChangedDelegate& handler = (*handlers_)[static_cast<std::size_t>(stat)]) handler(stat, value);
}

void Statistics::Add(Stat stat, std::int32_t amount) {
    Set(stat, SaturatingAdd((*this)[stat], amount));
}

void Statistics::SetHandler(Stat stat, StatChangedDelegate handler) {
    if (!EnumNames<Stat>::IsDeclared(stat)) return;
    // The handler array is made on the first call, so a table without handlers holds none.
    if (!handlers_) handlers_.emplace();
    (*handlers_)[static_cast<std::size_t>(stat)] = std::move(handler);
}

std::string Statistics::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < kCount; ++i) {
        // Zeros can be left out because Parse starts from a table of zeros.
        if (values_[i] == 0) continue;
        if (!out.empty()) out += ';';
        out += EnumName(static_cast<Stat>(i));
        out += '=';
        out += std::to_string(values_[i]);
    }
    return out;
}

std::optional<Stat> Statistics::ParseName(std::string_view name) {
    if (auto member = EnumNames<Stat>::ParseIgnoreCase(name)) return member;
    // Numbers are tried after names: "2=5" sets Goldbar, the member numbered 2, to 5.
    if (auto number = RecordText::ParseInt32(name);
        number && *number >= 0 && static_cast<std::size_t>(*number) < kCount)
        return static_cast<Stat>(*number);
    return std::nullopt;
}

Statistics Statistics::Parse(std::string_view text) {
    Statistics table;
    if (text.empty()) return table;
    for (std::string_view part : RecordText::Split(text, ';')) {
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) {
            engine::Log::Warning("Statistics: the entry \"" + std::string(part) + "\" has no \"=\"; it is skipped.");
            continue;
        }
        const std::string_view name = part.substr(0, eq);
        const std::optional<Stat> stat = ParseName(name);
        if (!stat) {
            engine::Log::Warning("Unknown int stat \"" + std::string(name) +
                                 "\"encountered while reading statistics: ");
            continue;
        }
        const std::optional<std::int32_t> value = RecordText::ParseInt32(part.substr(eq + 1));
        // An earlier valid entry for the same counter stays in force when a later one fails here.
        if (!value) {
            engine::Log::Warning("Statistics: the value of " + std::string(EnumName(*stat)) +
                                 " is no whole number; the entry is skipped.");
            continue;
        }
        // Bypasses Set so that the table does not start out dirty.
        table.values_[static_cast<std::size_t>(*stat)] = *value;
    }
    return table;
}

}  // namespace game
