#pragma once
#include <functional>
#include <string>

#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// The shops' templates: the character and hoverboard shops with their rows of looks, the packs popup,
/// the upgrades shop and the shop footer.
void RegisterShopTemplates();

namespace shopbuild {

/// A shop's title at the top of the screen.
void Title(engine::Transform& t, const std::string& text);
/// The horizontal carousel: a clipping scroll panel with a grid (cells of `cellWidth`) that centres on
/// its items, and a drag-and-tap area that tells `screen` where it was tapped. Answers the grid.
engine::Transform& Carousel(engine::Transform& t, engine::GameObject& screen, float y, float cellWidth, float height,
                            engine::GameObject** panel);
/// A price face of an action button: coin and gem icons (one shown at a time), the price, and below it
/// a line of feedback when `feedback` (smaller, for a locked face).
struct PriceFace {
    engine::GameObject* group = nullptr;
    engine::UISprite* coin = nullptr;
    engine::UISprite* gem = nullptr;
    engine::UILabel* price = nullptr;
    engine::UILabel* feedback = nullptr;
};
PriceFace MakePriceFace(engine::Transform& button, const char* name, bool feedback);
/// A node at the top of the screen that the wallet box is moved under.
engine::Transform& WalletAnchor(engine::Transform& t);
/// Moves the screen's wallet box (made by `InitializeCoinbox`) under the anchor.
void PlaceWallet(engine::GameObject* box, engine::Transform* anchor);

}  // namespace shopbuild
}  // namespace game
