#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/powerups/PropType.h"
#include "game/progression/CelebrationReward.h"
#include "game/progression/EnumNames.h"

namespace engine {
class Random;
}

namespace game {

// clang-format off
#define LR_CHEST_TYPE_MEMBERS(X) X(Normal) X(Super) X(Mini)
// clang-format on

/// The mystery-box prize tables, loaded once at boot from "Text/Chest", and the roll of one box.
class Chest {
public:
    /// The box kind, also the index of its prize table; stored by member name.
    enum class Type : int { LR_CHEST_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    /// One possible prize of a table.
    struct PrizeEntry {
        CelebrationRewardType itemType = CelebrationRewardType::_notset;
        float weight = 0;
        int min = 1;
        int max = 1;
        PropType propType = PropType::doubleMultiplier;

        /// The entry of a JSON object text; none when the text is no object or the weight no decimal text.
        /// Names the enumerations lack read as `_notset`.
        static std::optional<PrizeEntry> Parse(std::string_view json);
    };

    /// Whether the celebration can pay the entry: coins, keys, or a power-up the profile holds as a
    /// consumable (head start, hoverboard, score booster).
    static bool IsPayable(const PrizeEntry& entry);

    static std::string_view path() { return "Text/Chest"; }
    /// One table per box kind, in file order (Normal, Super, Mini).
    static std::vector<std::vector<PrizeEntry>> _prizeTables;
    /// The fixed prizes of a player's first boxes; they count the boxes in the profile, which wires this.
    /// Unwired, every box is rolled from its table.
    static std::function<std::optional<CelebrationReward>(Type)> rewardOfFirstOpen;

    static void LoadFile() { LoadPrizeTables(); }
    /// False, and no table, when the asset is missing, empty or not a non-empty JSON array, or when a table
    /// or entry is malformed (logged; the tables read before it stay). A prize that cannot be paid is left
    /// out of its table with an error, so it is never rolled.
    static bool LoadPrizeTables();
    /// The same from the catalogue text (the one place it is parsed).
    static bool LoadFromText(std::string_view text);

    /// One prize of that box: the first-open prize if there is one, else a weighted pick; none when the
    /// table is empty or missing (logged) or the picked item is no coins, keys or power-up.
    static std::optional<CelebrationReward> Roll(Type type);
    /// The generator of the rolls (and of the rewards' ids): one of its own, seeded from the clock, so that
    /// a box taken in a run leaves the run's seeded draws as they were.
    static engine::Random& Dice();
    /// Starts the prize rolls from a known seed (tests, and runs that must replay the same prizes).
    static void SeedDice(std::uint32_t seed);
    /// The weighted pick: the first entry whose running weight reaches total weight x a uniform draw in
    /// [0, 1]; none for an empty or missing table.
    static const PrizeEntry* RollFromPrizeEntry(Type type);
};

LR_ENUM_NAMES(Chest::Type, LR_CHEST_TYPE_MEMBERS)

}  // namespace game
