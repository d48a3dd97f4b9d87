#include "game/powerups/PropType.h"

#include <array>

namespace game {
namespace {
constexpr std::array<std::string_view, 16> names = {
    "doubleMultiplier", "coinmagnet", "flypack", "shield", "_notset", "headstart2000", "chest", "helmet",
    "sprintStart", "supershoes", "letters", "scorebooster", "gem", "springJump", "sprint", "ChargeEnergy"};
}

std::string_view PropTypeName(PropType t) {
    auto i = static_cast<std::size_t>(t);
    return i < names.size() ? names[i] : std::string_view();
}

std::optional<PropType> ParsePropType(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<PropType>(i);
    return std::nullopt;
}

}  // namespace game
