#include "game/ui/UIBaseScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace game {

void UIBaseScreen::Init() {
    for (const std::string& element : dynamicallyLoadedElements) engine::Templates::Instantiate(element, &transform());
}

void UIBaseScreen::Show() {
    gameObject().SetActive(true);
    isActive_ = true;
    if (!footerInited_) {
        footerInited_ = true;
        InitFooter();
    }
}

void UIBaseScreen::Hide() {
    gameObject().SetActive(false);
    isActive_ = false;
}

void UIBaseScreen::InitFooter() {
    if (!FooterTemplate.empty()) engine::Templates::Instantiate(FooterTemplate, &transform());
}

void UIBaseScreen::SetNotificationIcons(int id, bool enable) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= badges_.size()) badges_.resize(static_cast<std::size_t>(id) + 1, false);
    badges_[static_cast<std::size_t>(id)] = enable;
}

bool UIBaseScreen::IsNotificationIconOn(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < badges_.size() && badges_[static_cast<std::size_t>(id)];
}

}  // namespace game
