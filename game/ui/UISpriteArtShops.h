#pragma once
#include "engine/ui/UIAtlas.h"

namespace game {

/// The pictures of the shops: a portrait per character (and its symbol), the outfit icons and frames of
/// the theme row, the action button's plain background and a board for the carousel.
void AddShopSprites(engine::UIAtlas::Builder& b);

}  // namespace game
