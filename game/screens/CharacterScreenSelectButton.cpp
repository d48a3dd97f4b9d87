/*
 * Works out what the action button offers for the look on show and carries it out on a click.
 * ReloadButton gathers price, unlock type and ownership from the manager, the catalogue and the
 * profile, StateFor reduces them to one state, and SetButtonState shows that state's part. OnClick
 * acts on the state left by the last reload, so a reload has to follow each change of look or
 * ownership.
 */
#include "game/screens/CharacterScreenSelectButton.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StringUtility.h"
#include "game/profile/Strings.h"
#include "game/progression/CharacterThemes.h"
#include "game/screens/CharacterScreenManager.h"
#include "game/ui/ShopModels.h"
#include "game/ui/UIButtonOverlayOff.h"

namespace game {
namespace {

// These helpers skip null widgets, so a template may leave parts out.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::UISprite* s, bool on) {
    if (s) s->gameObject().SetActive(on);
}
void Text(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}

}  // namespace

// The order of the tests decides. An owned character with a coin theme not yet owned passes none
// of the early tests and ends at buy; the same theme on a character not owned gives lockedTheme.
CharacterScreenSelectButton::ButtonStates CharacterScreenSelectButton::StateFor(Characters::UnlockType unlock,
                                                                                bool characterOwned, bool hasTheme,
                                                                                bool themeOwned) {
    // A free look is selectable only on a character the player owns: a locked character is never
    // offered for play.
    if (unlock == Characters::UnlockType::free && characterOwned) return ButtonStates::select;
    if (characterOwned && (!hasTheme || themeOwned)) return ButtonStates::select;
    // Comes before the symbols test, so a theme on a character not owned shows as locked by the
    // character even when the theme itself is unlocked by symbols.
    if (!characterOwned && hasTheme) return ButtonStates::lockedTheme;
    if (unlock == Characters::UnlockType::symbols) return ButtonStates::lockedSymbol;
    return ButtonStates::buy;
}

std::string_view CharacterScreenSelectButton::StateName(ButtonStates state) {
    // Indexed by the enum's value, so the names must keep the enumerators' order, and a new state
    // needs its name here to stay within the array.
    static constexpr std::string_view names[] = {"buy", "select", "lockedTheme", "lockedSymbol", "unselect", "freeWatch"};
    return names[static_cast<int>(state)];
}

// Reloads before this call return without effect. The position is handed on, but ReloadButton
// doesn't use it.
void CharacterScreenSelectButton::InitButton(int listPosition) {
    _hasInited = true;
    ReloadButton(listPosition);
}

void CharacterScreenSelectButton::SetClickable(bool on) {
    if (!colours) return;
    colours->Init();
    if (on)
        colours->GoToNormalState();
    else
        colours->GoToNotAvailableState();
}

// Stops before touching anything when the character has no catalogue data, so the button keeps its
// former state.
void CharacterScreenSelectButton::ReloadButton(int) {
    if (!_hasInited) return;
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    const Characters::CharacterType type = manager.currenCharacterShown();
    const int themeIndex = manager.currentCThemeShownIndex();
    auto it = Characters::characterData.find(type);
    if (it == Characters::characterData.end()) return;
    const Characters::Model& model = it->second;
    const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(type, themeIndex);
    const PlayerInfo& p = PlayerInfo::Instance();
    // Starts from the character's own values, which a theme then replaces: with a character at
    // 1000 and its theme at 200, the button shows 200.
    unlockType = model.unlockType;
    isCharacterOwned = p.IsCollectionComplete(type);
    unlockPrice_ = model.Price;
    // Clears the tint for all states, as only the select case below sets it again.
    SetSelecteBtn(false);
    // Stays false for a look without a theme, where StateFor doesn't consult it.
    isThemeOwned = false;
    if (theme) {
        unlockType = theme->unlockType;
        unlockPrice_ = theme->price;
        isThemeOwned = p.IsThemeUnlockedForCharacter(type, themeIndex);
    }
    const ButtonStates state = StateFor(unlockType, isCharacterOwned, theme != nullptr, isThemeOwned);
    SetButtonState(state);
    // With any other unlock type both are false, which hides the coin and the key.
    const bool coins = unlockType == Characters::UnlockType::coins, keys = unlockType == Characters::UnlockType::keys;
    switch (state) {
        case ButtonStates::select: {
            SetClickable(true);
            // Character and theme must both match: if theme 1 is in play and theme 0 of the same
            // character is on show, the label offers to select it.
            const bool inPlay = type == p.currentCharacter() && themeIndex == p.currentThemeIndex();
            Text(selectedLabel, Strings::Get(inPlay ? LanguageKey::UICHARACTER_SELECT_BUTTON_SELECTED
                                                    : LanguageKey::UICHARACTER_SELECT_BUTTON_SELECT));
            SetSelecteBtn(inPlay);
            break;
        }
        case ButtonStates::lockedTheme:
            SetClickable(false);
            Text(lockedThemeAmount, std::to_string(unlockPrice_));
            Show(lockedThemeCoin, coins);
            Show(lockedThemeKey, keys);
            if (theme && lockedThemeFeedback) {
                const std::string text = Strings::Get(theme->unlockDescription);
                if (!text.empty()) lockedThemeFeedback->SetText(StringUtility::ToUpper(text));
            }
            break;
        case ButtonStates::lockedSymbol:
            SetClickable(false);
            // Progress over price, so 12 symbols collected of 50 reads "12/50".
            Text(lockedSymbolProgress, std::to_string(p.GetCollectedSymbols(type)) + "/" + std::to_string(unlockPrice_));
            if (lockedSymbolToken) lockedSymbolToken->SetSpriteName(model.symbolSprite2dName);
            break;
        // In practice this is buy, as StateFor returns no state besides that and the three cases
        // above.
        default:
            SetClickable(true);
            Text(buyPriceLabel, std::to_string(unlockPrice_));
            Show(buyCoinSprite, coins);
            Show(buyKeySprite, keys);
            break;
    }
}

// Shows the part for the given state and hides the other four. For unselect it logs an error and
// leaves the active state and the parts as they were.
void CharacterScreenSelectButton::SetButtonState(ButtonStates state) {
    if (state == ButtonStates::unselect) {
        engine::Log::Error("No handler for button state: " + std::string(StateName(state)));
        return;
    }
    _activeState = state;
    Show(buy, state == ButtonStates::buy);
    Show(select, state == ButtonStates::select);
    Show(lockedTheme, state == ButtonStates::lockedTheme);
    Show(lockedSymbol, state == ButtonStates::lockedSymbol);
    Show(freeBtn, state == ButtonStates::freeWatch);
}

void CharacterScreenSelectButton::SetSelecteBtn(bool selected) {
    if (selectSpr) selectSpr->SetColor(selected ? engine::Vec4(0, 0.5f, 0.5f, 1) : engine::Vec4(1.0f));
}

void CharacterScreenSelectButton::OnClick() {
    engine::Log::Info("Character button: " + std::string(StateName(_activeState)));
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    if (_activeState == ButtonStates::buy) {
        // No reload here: a successful purchase reaches the button through the manager's unlock
        // event and the screen.
        PurchaseCharacter();
    } else if (_activeState != ButtonStates::freeWatch) {
        // A click in one of the locked states comes here too; CanSelect then refuses it with a
        // warning and nothing changes. After a real selection the reload turns the label to
        // selected.
        manager.SelectCharacter(manager.currenCharacterShown(), manager.currentCThemeShownIndex());
        ReloadButton();
    }
}

// Buys exactly the look on show. The manager ignores the call while an earlier purchase is still
// running, so repeated clicks don't start a second one.
void CharacterScreenSelectButton::PurchaseCharacter() {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    manager.PurchaseCharacter(CharacterScreenManager::CharacterPurchaseInitiator::characterScreen,
                              manager.currenCharacterShown(), manager.currentCThemeShownIndex());
}

}  // namespace game
