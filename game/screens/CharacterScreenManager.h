#pragma once
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/progression/Characters.h"

namespace game {

/// What the character shop shows and buys, kept for the whole application (the screen comes and goes):
/// the character and theme on show, the selection for play and the purchases.
class CharacterScreenManager {
public:
    enum class CharacterPurchaseInitiator { none = 0, characterScreen = 1, characterNameEvent = 2 };
    using CharacterList = std::vector<std::pair<Characters::CharacterType, Characters::Model>>;

    static CharacterScreenManager& Instance();

    /// One entry per character of the shop order, with its catalogue entry.
    void InitCharacters();
    const CharacterList& GetCharacterList() const { return _characterList; }
    /// The character on show; the first read takes the profile's current character.
    Characters::CharacterType currenCharacterShown();
    void SetCurrenCharacterShown(Characters::CharacterType type) {
        _hasCenteredOnCharacter = true;
        _currentlyShownCharacter = type;
    }
    int currentCThemeShownIndex() const { return _currentlyShownThemeIndex; }
    void SetCurrentCThemeShownIndex(int index) { _currentlyShownThemeIndex = index; }

    /// Whether the character is owned and the theme is one it may wear (the default look, an unlocked
    /// theme or a free one).
    static bool CanSelect(Characters::CharacterType type, int themeIndex);
    /// The character in this theme goes into play; refused (with a warning, nothing changed) for a
    /// character or theme not owned.
    void SelectCharacter(Characters::CharacterType type, int themeIndex);
    /// Buys the character (theme 0) or its theme; ignored while a purchase is in progress.
    void PurchaseCharacter(CharacterPurchaseInitiator initiator, Characters::CharacterType type, int themeIndex);
    void CharacterPurchaseSuccessful(Characters::CharacterType type, int themeIndex);
    void CharacterPurchaseFailure();
    bool purchaseInProgress() const { return _purchaseInProgress; }

    /// Raised by every selection.
    engine::Event<void()> onCharacterSelected;
    /// Raised after a purchase while the shop listens; the bought character is then selected.
    engine::Event<void(Characters::CharacterType, int)> onCharacterUnlocked;

private:
    void OnCharacterUnlocked(Characters::CharacterType type, int themeIndex);

    CharacterList _characterList;
    CharacterPurchaseInitiator _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
    Characters::CharacterType _currentlyShownCharacter = Characters::CharacterType::slick;
    int _currentlyShownThemeIndex = 0;
    bool _hasCenteredOnCharacter = false;
    bool _purchaseInProgress = false;
};

}  // namespace game
