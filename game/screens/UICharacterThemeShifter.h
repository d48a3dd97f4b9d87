#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/Color32.h"
#include "game/progression/CharacterThemes.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

namespace game {

/// One button of the character theme row.
class CharacterThemeButton final : public engine::Component {
public:
    engine::UISprite* _background = nullptr;
    engine::UISprite* _icon = nullptr;
    int _index = 0;
    engine::Event<void(int)> onPress;

    /// Raises `onPress` with the theme index the button stands for.
    void ButtonPressed() { onPress.Raise(_index); }
    /// Background colour, the cloth icon of the index ("ZLK_cloth", "ZLK_cloth2" ...), scale 1, index.
    void SetColors(Color32 colour, int themeIndex);
    void SetBgIcon(bool selected);
    void SetLocalScale(float size);
};

/// The row of theme buttons under the character shop's model: the default look and up to three
/// themes, ordered by their priority. Pressing a button tells the shop which theme index it stands for.
class UICharacterThemeShifter final : public engine::Component {
public:
    static constexpr int MAX_NUMBER_OF_CUSTOM_THEMES = 3;
    engine::GameObject* _defaultCharacterThemeButton = nullptr;
    engine::GameObject* _customCharacterThemeButton = nullptr;
    /// The template further theme buttons are made from (a copy of the first).
    std::string buttonTemplate = "Prefabs/Shop/CharacterThemeButton";
    float bigLocal = 1.2f;
    Color32 CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL{14, 54, 80, 255};
    engine::Event<void(int)> onThemeButtonPressed;

    void Awake() override;
    void OnDisable() override;

    void InitValues(Characters::CharacterType type, int themeIndex);
    /// Lays the buttons out for the themes (at most three shown).
    void MakeCustomThemesAvailable(const std::vector<CharacterTheme>& themes);
    /// Marks the theme seen and enlarges its button; nothing when it already is the one shown.
    void UpdateUIForCharacter(Characters::CharacterType type, int themeIndex);

    /// The themes' catalogue positions in priority order: smallest `uiPriority` first, catalogue order
    /// among equals.
    static std::vector<int> SortThemes(const std::vector<CharacterTheme>& themes);
    const std::vector<CharacterThemeButton*>& customButtons() const { return _customButtons; }
    CharacterThemeButton* defaultButton() const { return _defaultButton; }
    int activeTheme() const { return _activeTheme; }

private:
    void SelectButton(int themeIndex);
    void Subscribe(CharacterThemeButton& button);

    int _activeTheme = 0;
    Characters::CharacterType _cachedCharacter = Characters::CharacterType::slick;
    std::vector<CharacterTheme> _currentCharacterThemes;
    /// Catalogue positions of the themes in priority order (kept from the last list that had themes).
    std::vector<int> _sortedThemes;
    CharacterThemeButton* _defaultButton = nullptr;
    std::vector<CharacterThemeButton*> _customButtons;
    engine::Vec3 _distanceBetweenButtons{0.0f};
    engine::ConnectionSet presses_;
};

}  // namespace game
