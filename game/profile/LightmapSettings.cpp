/*
 * Gives access to the LightmapSettings record held by engine::Services.
 */
#include "game/profile/LightmapSettings.h"

#include "engine/core/Services.h"

namespace game {

LightmapSettings& LightmapSettings::Instance() { return engine::Services::Get<LightmapSettings>(); }

}  // namespace game
