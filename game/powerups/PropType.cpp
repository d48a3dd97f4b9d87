#include "game/powerups/PropType.h"

#include "game/progression/PowerupEnumNames.h"

namespace game {

// One name table serves every stored form of the kinds: the one the progression records use.
std::string_view PropTypeName(PropType t) { return EnumName(t); }

std::optional<PropType> ParsePropType(std::string_view name) { return ParseEnum<PropType>(name); }

}  // namespace game
