#pragma once
#include "engine/ui/UIAtlas.h"

namespace game {

/// Adds the store's pack icons to the menus' atlas: piles of coins ("jinbi" to "jinbi3") and of gems
/// ("diamond1" to "diamond4"), bigger for the bigger packs.
void AddStoreSprites(engine::UIAtlas::Builder& builder);

}  // namespace game
