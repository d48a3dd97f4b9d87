#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class UILabel;
}

namespace game {

/// The packs of single-use hoverboards ("HelmetPopup"): a title, two lines on what a board does, the
/// balances and the pack buttons.
class HelmetPopup final : public UIBaseScreen {
public:
    engine::UILabel* popupTitle = nullptr;
    engine::UILabel* helmetDescription1 = nullptr;
    engine::UILabel* helmetDescription2 = nullptr;
    engine::UILabel* coinsLabel = nullptr;
    engine::UILabel* gemsLabel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCoinsUI();
    void UpdateGemsUI();

private:
    engine::Connection coins_, gems_;
};

/// One pack: `number` single-use hoverboards for coins, with the amount owned.
class BuyHelmetButton final : public engine::Component {
public:
    int number = 1;
    engine::UILabel* amountLabel = nullptr;
    engine::UILabel* priceLabel = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLabels();
    void OnClick();
    void PurchaseSuccessful();
    void PurchaseFailure();

private:
    bool purchaseInProgress_ = false;
    engine::Connection amount_;
};

}  // namespace game
