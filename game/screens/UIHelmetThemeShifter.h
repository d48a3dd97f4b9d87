#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/Color32.h"
#include "game/progression/HelmetThemes.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

namespace game {

/// One button of the hoverboard theme row.
class HelmetThemeButton final : public engine::Component {
public:
    engine::UISprite* _background = nullptr;
    engine::UISprite* _icon = nullptr;
    /// The mark of a theme that is on, and of an owned theme that is off.
    engine::GameObject* selectedSprite = nullptr;
    engine::GameObject* ownedSprite = nullptr;
    int _index = 0;
    engine::Event<void(int)> onPress;

    void ButtonPressed() { onPress.Raise(_index); }
    void InitButton(const std::string& iconName, Color32 background, Color32 icon, int index);
    /// 0 no mark, 1 owned, 2 on; other values change nothing.
    void SetButtonState(int state);
    int ThemeIndex() const { return _index; }
};

/// The row of look buttons under the hoverboard shop's model: the board's own look and up to two
/// themes in slot order. A press tells the shop the look pressed, then keeps the seen flags so that the
/// shop can tell a first press (preview) from a second (switch on or off).
class UIHelmetThemeShifter final : public engine::Component {
public:
    engine::GameObject* _defaultHelmetThemeButton = nullptr;
    engine::GameObject* _customHelmetThemeButton = nullptr;
    engine::Transform* _selectedMarker = nullptr;
    std::string buttonTemplate = "Prefabs/Shop/HelmetThemeButton";
    Color32 HELMET_CUSTOMIZATION_BASE_SKIN_FILL{54, 137, 190, 255};
    Color32 HELMET_CUSTOMIZATION_BASE_SKIN_ICON{14, 54, 80, 255};
    /// Raised with the look pressed, before the row's own bookkeeping.
    engine::Event<void(int)> OnClickedTheme;

    void Awake() override;
    void OnDisable() override;

    void SetCustomThemesButtonAvailable(const std::vector<HelmetThemes::HelmetTheme>& themes);
    void DisableHelmetCustomizator();
    void UpdateThemeButtonsState();
    void ResetThemeSelection();
    void ClickedTheme(int look);
    void SetCurrentThemeSeen(bool seen);
    void UpdateSelector(int look);
    /// Catalogue positions of the themes in slot order: smallest `uiOrder` first, catalogue order among
    /// equals.
    static std::vector<int> SortThemes(const std::vector<HelmetThemes::HelmetTheme>& themes);

    const std::vector<HelmetThemeButton*>& customButtons() const { return _customButtons; }
    HelmetThemeButton* defaultButton() const { return _defaultButton; }

private:
    static constexpr int kSlots = 2;
    Helmets::HelmType _cachedHelm = Helmets::HelmType::notset;
    int _cachedThemeIndex = 0;
    std::vector<HelmetThemes::HelmetTheme> _currentHelmThemes;
    std::vector<int> _sortedThemes;
    HelmetThemeButton* _defaultButton = nullptr;
    std::vector<HelmetThemeButton*> _customButtons;
    engine::Vec3 _distanceBetweenButtons{0.0f};
    engine::ConnectionSet presses_;
};

}  // namespace game
