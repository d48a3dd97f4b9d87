#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "game/progression/Characters.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

struct CharacterTheme;
class UIButtonOverlayOff;

/// The character shop's action button: buys the character or theme on show, selects it for play, or
/// tells what is still missing. One face (state group) shows at a time.
class CharacterScreenSelectButton final : public engine::Component {
public:
    enum class ButtonStates { buy = 0, select = 1, lockedTheme = 2, lockedSymbol = 3, unselect = 4, freeWatch = 5 };

    // ---- template values ----
    engine::UILabel* selectedLabel = nullptr;
    engine::UILabel* buyPriceLabel = nullptr;
    engine::UILabel* lockedThemeAmount = nullptr;
    engine::UILabel* lockedThemeFeedback = nullptr;
    engine::UILabel* lockedSymbolProgress = nullptr;
    engine::UISprite* selectSpr = nullptr;
    engine::UISprite* buyKeySprite = nullptr;
    engine::UISprite* buyCoinSprite = nullptr;
    engine::UISprite* lockedThemeCoin = nullptr;
    engine::UISprite* lockedThemeKey = nullptr;
    engine::UISprite* lockedSymbolToken = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* lockedTheme = nullptr;
    engine::GameObject* lockedSymbol = nullptr;
    engine::GameObject* freeBtn = nullptr;
    /// The button's colours; its collider takes the clicks.
    UIButtonOverlayOff* colours = nullptr;

    /// The face for the item on show, by the first rule that holds: a free item of an owned character,
    /// or an owned character in an owned look, is selectable; any theme of a character not owned is
    /// locked; a character paid in symbols shows its progress; anything else is for sale.
    static ButtonStates StateFor(Characters::UnlockType unlockType, bool characterOwned, bool hasTheme, bool themeOwned);
    static std::string_view StateName(ButtonStates state);

    void InitButton(int listPosition);
    /// Shows the face of the manager's character and theme.
    void ReloadButton(int listPosition = 0);
    void OnClick();
    void PurchaseCharacter();
    void SetButtonState(ButtonStates state);
    void SetSelecteBtn(bool selected);
    ButtonStates activeState() const { return _activeState; }
    int unlockPrice() const { return unlockPrice_; }

private:
    void SetClickable(bool on);
    ButtonStates _activeState = ButtonStates::buy;
    bool _hasInited = false;
    bool isCharacterOwned = false;
    bool isThemeOwned = false;
    int unlockPrice_ = 0;
    Characters::UnlockType unlockType = Characters::UnlockType::free;
};

}  // namespace game
