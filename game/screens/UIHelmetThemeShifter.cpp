/*
 * Runs a row of hoverboard look buttons, with a marker placed at the chosen look and owned or on
 * marks on the buttons. `Awake` collects the placed buttons and the gap between them,
 * `SetCustomThemesButtonAvailable` fills the slots in `uiOrder`, and a press goes through
 * `ClickedTheme`, which tells the listeners before it updates the seen flags and the marker. Look
 * 0 is the board's own, and a theme's look is its catalogue position plus one. `_cachedHelm` names
 * the board used for ownership and seen flags, so it is set before either is read.
 */
#include "game/screens/UIHelmetThemeShifter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/ui/ShopModels.h"

namespace game {

void HelmetThemeButton::InitButton(const std::string& iconName, Color32 background, Color32 icon, int index) {
    if (_icon) {
        // An empty name keeps the sprite the icon already has and only recolours it.
        if (!iconName.empty()) _icon->SetSpriteName(iconName);
        _icon->SetColor(icon.ToVec4());
    }
    if (_background) _background->SetColor(background.ToVec4());
    _index = index;
}

void HelmetThemeButton::SetButtonState(int state) {
    if (state < 0 || state > 2) return;
    // The two marks exclude each other: a theme that is on shows only the selected mark, although
    // it is owned too.
    if (ownedSprite) ownedSprite->SetActive(state == 1);
    if (selectedSprite) selectedSprite->SetActive(state == 2);
}

void UIHelmetThemeShifter::Awake() {
    if (_defaultHelmetThemeButton && _customHelmetThemeButton)
        _distanceBetweenButtons = _customHelmetThemeButton->transform().localPosition() -
                                  _defaultHelmetThemeButton->transform().localPosition();
    if (_defaultHelmetThemeButton) _defaultButton = _defaultHelmetThemeButton->GetComponent<HelmetThemeButton>();
    if (_customHelmetThemeButton)
        if (auto* b = _customHelmetThemeButton->GetComponent<HelmetThemeButton>()) _customButtons.push_back(b);
    // Either button may be missing, hence the null check. Copies made later are subscribed where
    // they are created.
    for (HelmetThemeButton* b : {_defaultButton, _customButtons.empty() ? nullptr : _customButtons.front()})
        if (b) presses_ += b->onPress.Add([this](int look) { ClickedTheme(look); });
    if (_selectedMarker && _defaultHelmetThemeButton)
        _selectedMarker->SetPosition(_defaultHelmetThemeButton->transform().position());
}

void UIHelmetThemeShifter::OnDisable() {
    for (HelmetThemeButton* b : _customButtons) b->gameObject().SetActive(false);
}

std::vector<int> UIHelmetThemeShifter::SortThemes(const std::vector<HelmetThemes::HelmetTheme>& themes) {
    std::vector<int> order(themes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // The sort has to be stable to keep catalogue order among equal values: `uiOrder` 2, 1, 1
    // gives positions 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return themes[static_cast<std::size_t>(a)].uiOrder < themes[static_cast<std::size_t>(b)].uiOrder;
    });
    return order;
}

void UIHelmetThemeShifter::SetCustomThemesButtonAvailable(const std::vector<HelmetThemes::HelmetTheme>& themes) {
    // Set first, because `UpdateThemeButtonsState` at the end looks up ownership for this board.
    _cachedHelm = ShopModels::currentHelmetShown;
    // Undoes `DisableHelmetCustomizator`, which switches the whole row off.
    gameObject().SetActive(true);
    _currentHelmThemes = themes;
    // With no themes the previous order stays, but the loop below then runs zero times and does
    // not read it.
    if (!themes.empty()) _sortedThemes = SortThemes(themes);
    for (HelmetThemeButton* b : _customButtons) b->gameObject().SetActive(false);
    const int n = std::min(static_cast<int>(themes.size()), kSlots);
    if (_defaultButton) _defaultButton->InitButton("", HELMET_CUSTOMIZATION_BASE_SKIN_FILL, HELMET_CUSTOMIZATION_BASE_SKIN_ICON, 0);
    for (int i = 0; i < n; ++i) {
        const int position = _sortedThemes[static_cast<std::size_t>(i)];
        const HelmetThemes::HelmetTheme& t = themes[static_cast<std::size_t>(position)];
        HelmetThemeButton* b = nullptr;
        if (static_cast<std::size_t>(i) < _customButtons.size()) {
            b = _customButtons[static_cast<std::size_t>(i)];
        } else if (!_customButtons.empty()) {
            engine::GameObject& first = _customButtons.front()->gameObject();
            engine::GameObject* copy = engine::Templates::Instantiate(buttonTemplate, first.transform().parent());
            // A failed copy ends the layout; the marks of the existing buttons are still refreshed
            // after the loop.
            if (!copy || !(b = copy->GetComponent<HelmetThemeButton>())) break;
            // Slot 0 is the placed button, so a copy in slot 1 stands one gap beyond it.
            copy->transform().SetLocalPosition(first.transform().localPosition() + _distanceBetweenButtons * static_cast<float>(i));
            copy->name = std::to_string(i + 1) + "HelmThemeBtn";
            _customButtons.push_back(b);
            presses_ += b->onPress.Add([this](int look) { ClickedTheme(look); });
        }
        if (!b) break;
        // Buttons are reused for other boards, so the look is written again on every layout;
        // position 1 becomes look 2.
        b->InitButton(t.iconName, t.buttonBgColor, t.buttonIconColor, position + 1);
        b->gameObject().SetActive(true);
    }
    UpdateThemeButtonsState();
}

void UIHelmetThemeShifter::DisableHelmetCustomizator() { gameObject().SetActive(false); }

void UIHelmetThemeShifter::UpdateThemeButtonsState() {
    const HelmetUserData& data = PlayerInfo::Instance().helmetUserData();
    for (std::size_t t = 0; t < _customButtons.size(); ++t) {
        const auto id = HelmetThemes::GetThemeIdentifier(_cachedHelm, static_cast<int>(t));
        const bool owned = data.IsThemeOwned(_cachedHelm, id);
        // Being active is asked only for an owned theme: not owned gives 0, owned but off 1, owned
        // and on 2.
        _customButtons[t]->SetButtonState(owned ? (data.IsThemeActive(_cachedHelm, id) ? 2 : 1) : 0);
    }
}

void UIHelmetThemeShifter::ResetThemeSelection() {
    // Must come before the marks are refreshed, as they are worked out for `_cachedHelm`.
    _cachedHelm = ShopModels::currentHelmetShown;
    UpdateSelector(0);
    UpdateThemeButtonsState();
}

void UIHelmetThemeShifter::ClickedTheme(int look) {
    // Listeners run while the seen flags still describe the press before this one. Pressing look 1
    // and then look 2 raises 2 while theme 1 is still seen; only then is theme 1 cleared and theme
    // 2 set.
    OnClickedTheme.Raise(look);
    SetCurrentThemeSeen(false);
    // Changed between the two calls because both work on the cached look: the first clears the old
    // one, the second sets the new one. Pressing the same look again leaves it seen.
    _cachedThemeIndex = look;
    SetCurrentThemeSeen(true);
    UpdateSelector(look);
}

void UIHelmetThemeShifter::SetCurrentThemeSeen(bool seen) {
    // The board's own look is not a theme and has no seen flag.
    if (_cachedThemeIndex <= 0) return;
    PlayerInfo::Instance().helmetUserData().SetThemeSeen(
        _cachedHelm, HelmetThemes::GetThemeIdentifier(_cachedHelm, _cachedThemeIndex - 1), seen);
}

void UIHelmetThemeShifter::UpdateSelector(int look) {
    if (!_selectedMarker) return;
    if (look <= 0) {
        if (_defaultHelmetThemeButton) _selectedMarker->SetPosition(_defaultHelmetThemeButton->transform().position());
        return;
    }
    // The button laid out with that look (the themes are listed in slot order, so this is the one pressed).
    for (std::size_t i = 0; i < _sortedThemes.size() && i < _customButtons.size(); ++i)
        if (_sortedThemes[i] + 1 == look) {
            _selectedMarker->SetPosition(_customButtons[i]->transform().position());
            return;
        }
}

}  // namespace game
