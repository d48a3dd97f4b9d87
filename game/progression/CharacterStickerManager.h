#pragma once
#include "game/progression/Characters.h"

namespace game {

/// The character shop's sticker questions (free theme, new theme, unlocked), answered from the character
/// and theme catalogues and the profile. Theme numbers count from 1 (0 is the character's default look).
class CharacterStickerManager {
public:
    /// Some theme of the character costs nothing and is not unlocked yet.
    static bool hasCharacterFreeTheme(Characters::CharacterType type);
    /// Some theme of the character is new in this update and has not been seen.
    static bool hasCharacterNewTheme(Characters::CharacterType type);
    static bool hasThemeBeenSeenForCharacter(Characters::CharacterType type, int index);
    /// `hasCharacterFreeTheme` holds for some character of the shop order.
    static bool isAnyCharacterWithFreeTheme();
    static bool isCharacterUnlocked(Characters::CharacterType type);
    static bool isThemeUnlockedForCharacter(Characters::CharacterType type, int index);
};

}  // namespace game
