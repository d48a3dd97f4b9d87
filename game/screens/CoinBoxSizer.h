#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIAnchor;
class UILabel;
}  // namespace engine

namespace game {

/// The wallet box shops place on screen ("Prefabs/DynamicLoad/CoinboxQuick"): the coin and key balances
/// and a free-coins video button.
class CoinBoxSizer final : public engine::Component {
public:
    engine::GameObject* coinsPart = nullptr;
    engine::GameObject* keysPart = nullptr;
    engine::UILabel* coinLabel = nullptr;
    engine::UILabel* keyLabel = nullptr;
    float _depthOffset_default = -1;
    bool isInitialized = false;
    engine::UIAnchor* parentAnchor = nullptr;

    void Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);
    void EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinsChanged();
    void OnKeysChanged();
    bool updateAutomatically() const { return updateAutomatically_; }
    /// Set to true, both labels are refreshed.
    void SetUpdateAutomatically(bool value);
    /// Free coins for a video under reward id 2, once the slot's cool-down is over.
    void FreeCoinsOnClick();

private:
    bool updateAutomatically_ = true;
    engine::Connection coins_, keys_;
};

}  // namespace game
