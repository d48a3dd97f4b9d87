#pragma once
#include "engine/ui/UIAtlas.h"

namespace game {

/// Adds the run's sprites to the menus' atlas: the power-up and skill icons (by the upgrades
/// catalogue's icon names), the HUD's meter ring and tilt hint, check boxes, the super mystery box and
/// the sound switch's two faces.
void AddRunSprites(engine::UIAtlas::Builder& builder);

}  // namespace game
