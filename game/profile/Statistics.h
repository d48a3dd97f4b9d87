#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_STAT_MEMBERS(X)                                                                                    \
    X(NotSet) X(Diamond) X(Goldbar) X(GoldChainClock) X(GoldChainDollar) X(GoldSkull) X(Headphones) X(LpBlack) \
    X(TapeBlack) X(CoinsFriends) X(AllCoinsJetpack) X(OwnCharacters) X(TaskSetCompleted) X(TaskCompleted)      \
    X(TopRunRank1) X(TopRunRank2) X(TopRunRank3) X(TopRunRank4) X(TopRunRank5) X(TopRunRank6) X(TopRunRank7)   \
    X(TopRunRank8) X(TopRunRank9) X(TopRunRank10) X(TopRunRank5orBetter) X(PickupPowerup) X(PokeFriend)        \
    X(KeysCollected) X(TopRunRank0) X(ChestesOpened) X(TopRunFriendsBeaten) X(WordyWeekendChallengesCompleted)
// clang-format on

/// A named counter of the profile's statistics (values 0..31); stored by member name.
enum class Stat : int { LR_STAT_MEMBERS(LR_ENUM_MEMBER) };
LR_ENUM_NAMES(Stat, LR_STAT_MEMBERS)

/// The profile's statistics: one 32-bit counter per `Stat`, stored in the profile as one text
/// ("PickupPowerup=12;KeysCollected=3"). Carries its own dirty flag, which the profile's save rule reads.
class Statistics {
public:
    /// Called with the counter and its new value after a change made through `Set`.
    using StatChangedDelegate = std::function<void(Stat, std::int32_t)>;
    static constexpr std::size_t kCount = EnumNames<Stat>::Count();

    /// All counters 0, not dirty, no handlers.
    Statistics() = default;

    /// The counter's value (0 for a value that is no member).
    std::int32_t operator[](Stat stat) const;
    /// A different value is stored, sets the dirty flag and calls the counter's handler when one is
    /// installed; the same value changes nothing. A value that is no member is ignored.
    void Set(Stat stat, std::int32_t value);
    /// `Set` with the counter + amount.
    void Add(Stat stat, std::int32_t amount);

    /// Set by every change made through `Set`; nothing clears it, so it stays set until the profile
    /// replaces the table on its next load or new start.
    bool dirty() const { return dirty_; }

    /// Installs (or with an empty function removes) the counter's change handler.
    void SetHandler(Stat stat, StatChangedDelegate handler);

    /// The non-zero counters in member order as name=value, joined by ";" (empty when every counter is 0).
    std::string ToString() const;
    /// A new table from the stored text; never throws and is not dirty. Names are matched ignoring letter
    /// case (a decimal number stands for the member of that number); a later part for the same counter
    /// replaces the earlier one. A name that is no member logs the warning
    /// `Unknown int stat "<name>"encountered while reading statistics: ` and is skipped; a part without
    /// "=", with a value that is no 32-bit decimal integer, or empty, is skipped with a warning, and the
    /// rest is read.
    static Statistics Parse(std::string_view text);

private:
    static std::optional<Stat> ParseName(std::string_view name);

    std::array<std::int32_t, kCount> values_{};
    bool dirty_ = false;
    std::optional<std::array<StatChangedDelegate, kCount>> handlers_;
};

}  // namespace game
