#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/PropType.h"
#include "game/progression/Characters.h"
#include "game/progression/EnumNames.h"
#include "game/progression/Helmets.h"
#include "game/progression/PowerupEnumNames.h"

namespace game {

// clang-format off
#define LR_CELEBRATION_REWARD_ORIGIN_MEMBERS(X) \
    X(Notset) X(Chest) X(SuperChest) X(CharacterUnlock) X(NewHighScore) X(ChestMini)
#define LR_CELEBRATION_REWARD_TYPE_MEMBERS(X) X(_notset) X(coins) X(powerup) X(keys) X(character) X(highscore)
// clang-format on

/// What produced a reward waiting for the celebration popup; stored by member name.
enum class CelebrationRewardOrigin : int { LR_CELEBRATION_REWARD_ORIGIN_MEMBERS(LR_ENUM_MEMBER) };
/// What a reward pays; stored by member name.
enum class CelebrationRewardType : int { LR_CELEBRATION_REWARD_TYPE_MEMBERS(LR_ENUM_MEMBER) };
LR_ENUM_NAMES(CelebrationRewardOrigin, LR_CELEBRATION_REWARD_ORIGIN_MEMBERS)
LR_ENUM_NAMES(CelebrationRewardType, LR_CELEBRATION_REWARD_TYPE_MEMBERS)

/// A reward waiting in the profile for the celebration popup. Its entry text is the ten fields in order,
/// each followed by ",".
class CelebrationReward {
public:
    /// Raised when `PopulateFromString` meets a piece that does not parse; the profile empties its pending
    /// rewards (of the profile being loaded) and saves when dirty.
    static engine::Event<void()> onPopulateFailed;

    game::CelebrationRewardOrigin CelebrationRewardOrigin = game::CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    std::int32_t amount = 0;
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    std::int32_t characterThemeIndex = 0;
    Helmets::HelmType helmType = Helmets::HelmType::notset;
    Helmet::HelmAbility helmPower = Helmet::HelmAbility::None;
    PropType powerupType = PropType::doubleMultiplier;
    /// Unique inside the pending list.
    std::int64_t Uid = 0;
    std::int32_t score = 0;

    /// A new reward has every field zero (hoverboard `notset`, power-up `doubleMultiplier`).
    CelebrationReward() = default;

    /// The defaults of a reward read from text: as a new reward, but hoverboard `normal` and power-up
    /// `_notset`.
    void ResetToDefaultValues();
    /// Resets to those defaults, then reads an entry text. Fewer than eleven pieces keep the defaults. A
    /// piece that does not parse stops the reading (the fields read before it stay), raises
    /// `onPopulateFailed` and answers false.
    bool PopulateFromString(std::string_view text);
    /// origin,type,amount,character,theme,hoverboard,ability,power-up,Uid,score, (every field followed by ",").
    std::string ToString() const;
};

}  // namespace game
