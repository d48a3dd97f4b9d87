/*
 * Gives screens their shared parts: showing and hiding, a footer, notification badges and the
 * wallet box. Footer and wallet box come from templates placed under the screen's own transform,
 * the footer at the first `Show` and a wallet box at each `InitializeCoinbox` call. The shop
 * variant also switches a background on and off with the screen.
 */
#include "game/ui/UIBaseScreen.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UITexture.h"
#include "game/screens/CoinBoxSizer.h"
#include "game/screens/NotificationIcons.h"
#include "game/ui/UIButtonOverlayOff.h"
#include "game/ui/UIFooterHandler.h"

namespace game {

void UIBaseScreen::Init() {
    for (const std::string& element : dynamicallyLoadedElements) engine::Templates::Instantiate(element, &transform());
}

void UIBaseScreen::Show() {
    gameObject().SetActive(true);
    isActive_ = true;
    if (!footerInited_) {
        // Set whatever the outcome, so showing the screen again neither builds a second footer nor
        // retries a missing template.
        footerInited_ = true;
        InitFooter();
    }
}

void UIBaseScreen::Hide() {
    gameObject().SetActive(false);
    isActive_ = false;
}

void UIBaseScreen::InitFooter() {
    if (FooterTemplate.empty()) return;
    engine::GameObject* footer = engine::Templates::Instantiate(FooterTemplate, &transform());
    if (!footer) return;
    footerHandler_ = footer->GetComponentInChildren<UIFooterHandler>(true);
    if (footerHandler_) {
        footerHandler_->InitButtonType();
        // Tabs count from 1; any other number leaves no tab clicked or locked.
        if (selectedFooterButton >= 1 && selectedFooterButton <= 4)
            if (UIButtonOverlayOff* tab = footerHandler_->OnButtonClick(selectedFooterButton)) tab->LockState(true);
    }
    if (engine::UIAnchor* anchor = footer->GetComponentInChildren<engine::UIAnchor>(true)) anchor->pixelOffset.y = 0;
}

void UIBaseScreen::SetNotificationIcons(int id, bool enable) {
    if (id < 0) return;
    // Grows on demand: id 5 on an empty list makes six entries, all off until the next line.
    if (static_cast<std::size_t>(id) >= badges_.size()) badges_.resize(static_cast<std::size_t>(id) + 1, false);
    badges_[static_cast<std::size_t>(id)] = enable;
    // The state is stored first, so `IsNotificationIconOn` answers correctly even on a screen
    // without the icons component.
    if (NotificationIcons* icons = GetComponent<NotificationIcons>()) icons->Notify(id, enable);
}

bool UIBaseScreen::IsNotificationIconOn(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < badges_.size() && badges_[static_cast<std::size_t>(id)];
}

engine::GameObject* UIBaseScreen::InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled) {
    constexpr const char* path = "Prefabs/DynamicLoad/CoinboxQuick";
    if (!engine::Templates::Exists(path)) {
        engine::Log::Warning(std::string("UIBaseScreen: no template ") + path, &gameObject());
        return nullptr;
    }
    engine::GameObject* box = engine::Templates::Instantiate(path, &transform());
    if (!box) return nullptr;
    if (engine::UIAnchor* anchor = box->GetComponentInChildren<engine::UIAnchor>(true)) anchor->pixelOffset.y = 0;
    if (CoinBoxSizer* sizer = box->GetComponent<CoinBoxSizer>()) sizer->Init(fundsEnabled, coinsEnabled, keysEnabled);
    return box;
}

bool UIBaseScreen::IsOutOfProportion(int w, int h) {
    // True only for screens taller than 3:2: 540 x 960 gives about 1.78 and passes, 640 x 960
    // gives exactly 1.5 and does not. The width test prevents a division by zero.
    return w > 0 && static_cast<float>(h) / static_cast<float>(w) > 1.5f;
}

bool UIBaseScreen::IsOutOfProportion() { return IsOutOfProportion(engine::Screen::width(), engine::Screen::height()); }

void ShopBackgroundScreen::Show() {
    UIBaseScreen::Show();
    ShowBackground();
}

void ShopBackgroundScreen::Hide() {
    UIBaseScreen::Hide();
    HideBackground();
}

void ShopBackgroundScreen::ShowBackground() {
    if (background) background->SetEnabled(true);
}

void ShopBackgroundScreen::HideBackground() {
    if (background) background->SetEnabled(false);
}

}  // namespace game
