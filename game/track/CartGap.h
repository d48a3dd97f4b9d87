#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// On a row of bars across the road: a mine cart's rider cannot roll under a bar (the cart keeps its
/// height), so while a cart rides or waits on the track when the row comes alive, its middle bar
/// (`gap`) is left out, where the cart puts the rider. Otherwise the row stands whole.
class CartGap final : public engine::Component {
public:
    engine::GameObject* gap = nullptr;

    /// Follows the activation of the object's track object.
    void Awake() override;
    void OnActivate();
};

}  // namespace game
