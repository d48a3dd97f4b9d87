/*
 * Maps track environments to their names through one switch, with "None" as the answer for
 * everything else.
 */
#include "game/track/EnvType.h"

namespace game {

std::string_view EnvTypeName(EnvType type) {
    switch (type) {
        case EnvType::Mine: return "Mine";
        case EnvType::Rock: return "Rock";
        case EnvType::Forest: return "Forest";
        case EnvType::Snow: return "Snow";
        case EnvType::None: break;
    }
    return "None";
}

}  // namespace game
