#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UITexture;
}  // namespace engine

namespace game {

class UIFooterHandler;

/// Base of every screen and popup that the screen controller loads by name. The controller calls `Init`
/// once after loading, then any number of `Show`/`Hide` pairs, and `GainFocus`/`LooseFocus` as popups
/// come and go in front of it.
class UIBaseScreen : public engine::Component {
public:
    /// Templates created as children of the screen by `Init`.
    std::vector<std::string> dynamicallyLoadedElements;
    /// The shop footer's template, created on the first `Show`; empty for most screens.
    std::string FooterTemplate;
    /// The footer tab shown as selected: 0 none, 1 character, 2 hoverboard, 3 upgrades, 4 store.
    int selectedFooterButton = 0;
    /// Set by the controller while a pushed popup stands in front of this screen's name.
    std::string parentScreen;

    /// Creates the dynamically loaded elements, in order.
    virtual void Init();
    /// Activates the screen's object; the first call also builds the footer.
    virtual void Show();
    /// Deactivates the screen's object.
    virtual void Hide();
    virtual void GainFocus() {}
    virtual void LooseFocus() {}
    /// Builds the footer (once, from the first `Show`): the shop buttons in the footer colours, the
    /// screen's own tab selected and locked.
    virtual void InitFooter();

    /// Set by the base `Show`, cleared by the base `Hide`.
    bool isActive() const { return isActive_; }
    UIFooterHandler* footerHandler() const { return footerHandler_; }

    /// Switches badge id of this screen on or off (the badge numbers are the screen's own); the screen's
    /// `NotificationIcons`, when it has one, shows the badge's sprite accordingly.
    void SetNotificationIcons(int id, bool enable);
    /// Whether badge id is on.
    bool IsNotificationIconOn(int id) const;
    /// Adds the quick coin box ("Prefabs/DynamicLoad/CoinboxQuick") under the screen; none (logged)
    /// while there is no such template.
    engine::GameObject* InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);

    /// A screen more than 1.5 times as high as wide (a tall phone).
    static bool IsOutOfProportion();
    static bool IsOutOfProportion(int screenWidth, int screenHeight);

private:
    std::vector<bool> badges_;
    bool isActive_ = false;
    bool footerInited_ = false;
    UIFooterHandler* footerHandler_ = nullptr;
};

/// A screen that also shows a background picture while it is shown.
class ShopBackgroundScreen : public UIBaseScreen {
public:
    engine::UITexture* background = nullptr;
    void Show() override;
    void Hide() override;
    void ShowBackground();
    void HideBackground();
};

}  // namespace game
