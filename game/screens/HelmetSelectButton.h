#pragma once
#include "engine/scene/Component.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class HelmScreen;
class UIButtonOverlayOff;

/// The hoverboard shop's action button: buys the board or theme on show, selects the board, or switches
/// an owned theme on and off. One face shows at a time.
class HelmetSelectButton final : public engine::Component {
public:
    enum class State { buy = 0, select = 1, lockedTheme = 2 };
    /// The select face's modes.
    enum SelectMode { kSelected = 0, kSelectable = 1, kSwitchOff = 2, kSwitchOn = 3 };

    // ---- template values ----
    engine::UISprite* buycoinSprite = nullptr;
    engine::UISprite* buykeySprite = nullptr;
    engine::UILabel* buypriceSprite = nullptr;
    engine::UILabel* selectLabel = nullptr;
    engine::UISprite* lockedcoinSprite = nullptr;
    engine::UISprite* lockedkeySprite = nullptr;
    engine::UILabel* lockedpriceLabel = nullptr;
    engine::UILabel* lockedfeedbackLabel = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* lockedTheme = nullptr;
    UIButtonOverlayOff* overlayOff = nullptr;

    /// The face of a look (0 the board, n its theme n): an unlocked board, or an owned theme, can be
    /// selected or switched; a theme of a locked board is locked unless owned; the rest is for sale.
    static State StateFor(bool boardUnlocked, int look, bool themeOwned);

    void InitButton(HelmScreen& screen);
    void UpdateSelectState(Helmets::HelmType type, int look);
    void OnClick();
    void PurchaseHelmetSuccess(bool theme);
    void PurchaseHelmetFailure();

    State activeState() const { return activeState_; }
    int selectInt() const { return selectInt_; }
    int price() const { return price_; }
    Helmets::UnlockType unlocktype() const { return unlocktype_; }

private:
    void SetState(State state);
    void SetToSelectState();
    void SetToBuyState();
    void SetToLockedThemeState();
    void SetFillToGreen();
    void SetFillToBlue();
    void SetFillToGray();
    void PurchaseHelmetTheme();

    HelmScreen* helmScreen_ = nullptr;
    Helmets::HelmType currentHelmtype_ = Helmets::HelmType::notset;
    bool helmunlocked_ = false, isHelmonly_ = true, isthemeown_ = false, isthemeactive_ = false;
    Helmets::UnlockType unlocktype_ = Helmets::UnlockType::alwaysUnlocked;
    int price_ = 0;
    HelmetThemes::HelmetTheme currenttheme_;
    State activeState_ = State::buy;
    bool isInited_ = false;
    int selectInt_ = -1;
    bool purchaseInProgress_ = false;
};

}  // namespace game
