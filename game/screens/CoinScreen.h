#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class CoinScreen;

/// A store row's look: icon, amount text and price; remembers its layout so a row can be reset.
class DiscountButton : public engine::Component {
public:
    engine::UISprite* icon = nullptr;
    engine::UILabel* description = nullptr;
    engine::UILabel* price = nullptr;
    engine::UISprite* fillGraySprite = nullptr;
    engine::Transform* content = nullptr;
    engine::Vec3 originalContentPosition{0.0f}, originalDescriptionPosition{0.0f}, originalPricePosition{0.0f};
    engine::Vec3 originalFillGrayScale{0.0f};
    std::string originalFillGraySpriteName;
    engine::Vec4 originalDescriptionColor{1.0f};

    /// Records the layout.
    void Awake() override;
    /// The row without a discount: the layout restored, the entry's description (or the backup text),
    /// icon and price.
    virtual void ShowNoDiscount(int productIndex, const std::string& backupDescription);
    void Common(int productIndex);
};

/// One pack of the store.
class CoinButtonHelper final : public DiscountButton {
public:
    int index = 0;
    bool inited = false;
    bool scheduleSetup = true;
    engine::Transform* onDisplayParent = nullptr;
    CoinScreen* coinScreen = nullptr;

    void Init(int sendIndex);
    void OnEnable() override;
    void Update() override;
    /// Nothing is bought with real money: the press changes no balance; the price reads "Not sold" until
    /// the store is shown again.
    void OnClick();
    void UpdatePrice();

private:
    void Setup();
};

/// The store "CoinsUI_shopPopup": a title row and one row per pack of the purchase catalogue, rebuilt at
/// every `Init` and `Show`.
class CoinScreen final : public UIBaseScreen {
public:
    std::string coinTemplate = "Prefabs/Store/CoinRow";
    std::string listTitleComponent = "Prefabs/Store/ListTitle";
    engine::UIGrid* table = nullptr;
    engine::GameObject* lastRow = nullptr;

    void Init() override;
    void Show() override;
    void FillTable();
    void RefreshCurrencyEarners() { FillTable(); }
};

}  // namespace game
