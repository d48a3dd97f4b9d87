/*
 * Holds the shop's state that the screen and its button share: the look on show and whether a
 * purchase is running. A purchase goes out to PurchaseHandler and comes back through one of two
 * callbacks; success selects the look, tells the listeners, starts the unlock animation and saves
 * the profile. Selections made here pass CanSelect before they reach ShopModels.
 */
#include "game/screens/CharacterScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/PurchaseHandler.h"
#include "game/screens/CharacterScreen.h"
#include "game/ui/ShopModels.h"
#include "game/ui/UIScreenController.h"

namespace game {

CharacterScreenManager& CharacterScreenManager::Instance() { return engine::Services::Get<CharacterScreenManager>(); }

// Follows characterOrder and skips types without catalogue data, so the list can be shorter than
// the order.
void CharacterScreenManager::InitCharacters() {
    _characterList.clear();
    for (Characters::CharacterType type : Characters::characterOrder) {
        auto it = Characters::characterData.find(type);
        if (it != Characters::characterData.end()) _characterList.emplace_back(type, it->second);
    }
}

// The setter raises the same flag, so a character set before the first read isn't replaced by the
// profile's.
Characters::CharacterType CharacterScreenManager::currenCharacterShown() {
    if (!_hasCenteredOnCharacter) {
        _hasCenteredOnCharacter = true;
        _currentlyShownCharacter = PlayerInfo::Instance().currentCharacter();
    }
    return _currentlyShownCharacter;
}

// Ownership of the character comes first: a free theme on a character not owned gives false. A
// theme that is neither unlocked nor found in the catalogue gives false too.
bool CharacterScreenManager::CanSelect(Characters::CharacterType type, int themeIndex) {
    const PlayerInfo& p = PlayerInfo::Instance();
    if (!p.IsCollectionComplete(type)) return false;
    if (p.IsThemeUnlockedForCharacter(type, themeIndex)) return true;
    const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(type, themeIndex);
    return theme && theme->unlockType == Characters::UnlockType::free;
}

void CharacterScreenManager::SelectCharacter(Characters::CharacterType type, int themeIndex) {
    if (!CanSelect(type, themeIndex)) {
        engine::Log::Warning("Trying to select a character or theme we don't currently own.");
        return;
    }
    ShopModels::SelectCharacterForPlay(type, themeIndex);
    CharacterScreen::forceCenterOnCurrentlySelectedCharacter = true;
    // Raised last, after ShopModels has been given the look and the flag is set.
    onCharacterSelected.Raise();
}

void CharacterScreenManager::PurchaseCharacter(CharacterPurchaseInitiator initiator, Characters::CharacterType type,
                                               int themeIndex) {
    if (_purchaseInProgress) return;
    // Must be set before the call below: if the handler called back at once, the callback would
    // see no purchase, return early, and the flag would then stay set and block later purchases.
    _purchaseInProgress = true;
    _characterPurchaseInitiator = initiator;
    PurchaseHandler::Instance().PurchaseCharacter(
        type, themeIndex, [this](Characters::CharacterType t, int i) { CharacterPurchaseSuccessful(t, i); },
        [this] { CharacterPurchaseFailure(); });
}

// A callback without a running purchase is ignored, so a repeated success can't unlock twice. The
// flag is cleared before listeners run, which lets them start another purchase, and the save comes
// last to take in what the selection changed.
void CharacterScreenManager::CharacterPurchaseSuccessful(Characters::CharacterType type, int themeIndex) {
    if (!_purchaseInProgress) return;
    _purchaseInProgress = false;
    _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
    OnCharacterUnlocked(type, themeIndex);
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ShowUnlockAnimationForCharacter(type, themeIndex);
    PlayerInfo::Instance().SaveIfDirty();
}

void CharacterScreenManager::CharacterPurchaseFailure() {
    if (!_purchaseInProgress) return;
    _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
    _purchaseInProgress = false;
}

// Selects before raising, so listeners find the selection already made. With no listeners it does
// neither.
void CharacterScreenManager::OnCharacterUnlocked(Characters::CharacterType type, int themeIndex) {
    if (onCharacterUnlocked.Empty()) return;
    SelectCharacter(type, themeIndex);
    onCharacterUnlocked.Raise(type, themeIndex);
}

}  // namespace game
