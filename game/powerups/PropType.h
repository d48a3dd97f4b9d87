#pragma once
#include <optional>
#include <string_view>

namespace game {

/// The power-up, consumable and pickup kinds; stored by member name.
enum class PropType {
    doubleMultiplier, coinmagnet, flypack, shield, _notset, headstart2000, chest, helmet, sprintStart,
    supershoes, letters, scorebooster, gem, springJump, sprint, ChargeEnergy
};

/// Member name of the kind.
std::string_view PropTypeName(PropType t);
/// The kind named exactly so (case matters), or none.
std::optional<PropType> ParsePropType(std::string_view name);

}  // namespace game
