/*
 * Runs a row of character theme buttons: lays them out, passes presses on and marks the chosen
 * one. `Awake` measures the gap between the two placed buttons and subscribes to them,
 * `MakeCustomThemesAvailable` fills the row in priority order, and `UpdateUIForCharacter` moves
 * the selection. A theme index is 0 for the default look and catalogue position plus one
 * otherwise, which is not the slot a button sits in; `_sortedThemes` links the two. A press only
 * raises `onThemeButtonPressed`, so moving the selection is left to a later call.
 */
#include "game/screens/UICharacterThemeShifter.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/ui/ShopModels.h"

namespace game {
namespace {

engine::Vec4 ToVec4(Color32 c) { return c.ToVec4(); }

}  // namespace

void CharacterThemeButton::SetColors(Color32 colour, int themeIndex) {
    if (_background) _background->SetColor(ToVec4(colour));
    // Index 1 gives "ZLK_cloth2" and 3 gives "ZLK_cloth4"; the plain name belongs to index 0 and
    // below.
    if (_icon) _icon->SetSpriteName(themeIndex <= 0 ? "ZLK_cloth" : "ZLK_cloth" + std::to_string(themeIndex + 1));
    SetLocalScale(1);
    _index = themeIndex;
}

void CharacterThemeButton::SetBgIcon(bool selected) {
    if (_background) _background->SetSpriteName(selected ? "ZLK_icon_yfbj02" : "ZLK_icon_yfbj01");
}

void CharacterThemeButton::SetLocalScale(float size) { transform().SetLocalScale({size, size, size}); }

void UICharacterThemeShifter::Subscribe(CharacterThemeButton& button) {
    // The index comes from the button at the moment of the press, so a button laid out again for
    // another theme needs no new subscription.
    presses_ += button.onPress.Add([this](int index) { onThemeButtonPressed.Raise(index); });
}

void UICharacterThemeShifter::Awake() {
    // With the default button at x 0 and the custom one at x 80 the gap is 80, and the copy for
    // slot 1 lands at 160.
    if (_defaultCharacterThemeButton && _customCharacterThemeButton)
        _distanceBetweenButtons = _customCharacterThemeButton->transform().localPosition() -
                                  _defaultCharacterThemeButton->transform().localPosition();
    if (_customCharacterThemeButton)
        if (auto* b = _customCharacterThemeButton->GetComponent<CharacterThemeButton>()) {
            _customButtons.push_back(b);
            Subscribe(*b);
        }
    if (_defaultCharacterThemeButton) _defaultButton = _defaultCharacterThemeButton->GetComponent<CharacterThemeButton>();
    if (_defaultButton) {
        Subscribe(*_defaultButton);
        _defaultButton->SetLocalScale(bigLocal);
    }
}

void UICharacterThemeShifter::OnDisable() {
    for (CharacterThemeButton* b : _customButtons) b->gameObject().SetActive(false);
}

void UICharacterThemeShifter::InitValues(Characters::CharacterType type, int themeIndex) {
    // Only sets the pair that `UpdateUIForCharacter` compares with; no button changes and no theme
    // is marked seen.
    _cachedCharacter = type;
    _activeTheme = themeIndex;
}

std::vector<int> UICharacterThemeShifter::SortThemes(const std::vector<CharacterTheme>& themes) {
    std::vector<int> sorted;
    std::vector<bool> taken(themes.size(), false);
    for (std::size_t n = 0; n < themes.size(); ++n) {
        int best = -1;
        // Takes the smallest priority not yet taken; the strict comparison lets the earlier theme
        // win a tie. Priorities 5, 2, 2 give positions 1, 2, 0. Each pass still has a free theme,
        // so `best` is never -1 afterwards.
        for (std::size_t i = 0; i < themes.size(); ++i)
            if (!taken[i] && (best < 0 || themes[i].uiPriority < themes[static_cast<std::size_t>(best)].uiPriority))
                best = static_cast<int>(i);
        taken[static_cast<std::size_t>(best)] = true;
        sorted.push_back(best);
    }
    return sorted;
}

void UICharacterThemeShifter::MakeCustomThemesAvailable(const std::vector<CharacterTheme>& themes) {
    _currentCharacterThemes = themes;
    if (!themes.empty()) _sortedThemes = SortThemes(themes);
    // The row may hold more buttons than this character has themes, so all are hidden and the used
    // ones shown again below.
    for (CharacterThemeButton* b : _customButtons) b->gameObject().SetActive(false);
    const int n = std::min(static_cast<int>(themes.size()), MAX_NUMBER_OF_CUSTOM_THEMES);
    if (_defaultButton) _defaultButton->SetColors(CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL, 0);
    for (int i = 0; i < n; ++i) {
        const int position = _sortedThemes[static_cast<std::size_t>(i)];
        const CharacterTheme& t = _currentCharacterThemes[static_cast<std::size_t>(position)];
        // Zero is kept for the default look, so catalogue position 2 becomes theme index 3.
        const int index = position + 1;
        if (static_cast<std::size_t>(i) < _customButtons.size()) {
            CharacterThemeButton* b = _customButtons[static_cast<std::size_t>(i)];
            b->SetColors(t.buttonBgColor, index);
            b->gameObject().SetActive(true);
            continue;
        }
        if (_customButtons.empty()) break;
        engine::GameObject& first = _customButtons.front()->gameObject();
        engine::GameObject* copy = engine::Templates::Instantiate(buttonTemplate, &first.transform().parent()->gameObject().transform());
        // Giving up here, rather than going on to the next slot, keeps slot i at position i in
        // `_customButtons`.
        if (!copy) break;
        copy->transform().SetLocalPosition(first.transform().localPosition() + _distanceBetweenButtons * static_cast<float>(i));
        copy->name = std::to_string(i + 1) + "CharThemeBtn";
        auto* b = copy->GetComponent<CharacterThemeButton>();
        if (!b) break;
        b->SetColors(t.buttonBgColor, index);
        // Later layouts find this button in the list and reuse it, so it is subscribed only once.
        _customButtons.push_back(b);
        Subscribe(*b);
    }
}

void UICharacterThemeShifter::UpdateUIForCharacter(Characters::CharacterType type, int themeIndex) {
    if (themeIndex == _activeTheme && type == _cachedCharacter) return;
    _activeTheme = themeIndex;
    // The character kept and marked seen is the one the shop shows; `type` serves only for the
    // comparison above.
    _cachedCharacter = ShopModels::currentCharacterModelShown;
    PlayerInfo::Instance().ThemeSeen(_cachedCharacter, themeIndex);
    SelectButton(themeIndex);
}

void UICharacterThemeShifter::SelectButton(int themeIndex) {
    for (CharacterThemeButton* b : _customButtons) b->SetLocalScale(1);
    if (_defaultButton) _defaultButton->SetLocalScale(1);
    // The button of theme k is the one laid out with that theme: found through the priority order, and
    // never past the themes the row holds (a row can keep more buttons than the character has themes).
    CharacterThemeButton* chosen = nullptr;
    if (themeIndex <= 0) {
        chosen = _defaultButton;
    } else {
        const std::size_t shown = std::min({_sortedThemes.size(), _currentCharacterThemes.size(), _customButtons.size(),
                                             static_cast<std::size_t>(MAX_NUMBER_OF_CUSTOM_THEMES)});
        // With `_sortedThemes` 1, 2, 0, theme index 3 matches slot 1, since 2 + 1 is 3.
        for (std::size_t i = 0; i < shown; ++i)
            if (_sortedThemes[i] + 1 == themeIndex) chosen = _customButtons[i];
    }
    if (chosen) chosen->SetLocalScale(bigLocal);
    if (_defaultButton) _defaultButton->SetBgIcon(themeIndex <= 0);
    // When no shown button stands for the index, `chosen` is null and all theme buttons get the
    // unselected background.
    for (CharacterThemeButton* b : _customButtons) b->SetBgIcon(b == chosen);
}

}  // namespace game
