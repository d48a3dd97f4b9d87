/*
 * Answers the shop's sticker questions by joining the theme lists of CharacterThemes with the seen
 * and unlocked state in PlayerInfo. It keeps no state of its own, so an answer follows the
 * catalogue and the profile as they are at the call.
 */
#include "game/progression/CharacterStickerManager.h"

#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"

namespace game {

bool CharacterStickerManager::hasCharacterFreeTheme(Characters::CharacterType type) {
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    if (!themes) return false;
    // List entries count from 0 but the profile's theme numbers from 1: entry 0 is asked for as
    // theme 1, since 0 means the default look.
    for (std::size_t i = 0; i < themes->size(); ++i)
        if ((*themes)[i].price == 0 && !isThemeUnlockedForCharacter(type, static_cast<int>(i) + 1)) return true;
    return false;
}

bool CharacterStickerManager::hasCharacterNewTheme(Characters::CharacterType type) {
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    if (!themes) return false;
    for (std::size_t i = 0; i < themes->size(); ++i)
        if ((*themes)[i].isNewInThisUpdate && !hasThemeBeenSeenForCharacter(type, static_cast<int>(i) + 1)) return true;
    return false;
}

bool CharacterStickerManager::hasThemeBeenSeenForCharacter(Characters::CharacterType type, int index) {
    return PlayerInfo::Instance().IsThemeSeenForCharacter(type, index);
}

bool CharacterStickerManager::isAnyCharacterWithFreeTheme() {
    // Stops at the first hit; while the shop order is empty the answer is false.
    for (Characters::CharacterType type : Characters::characterOrder)
        if (hasCharacterFreeTheme(type)) return true;
    return false;
}

bool CharacterStickerManager::isCharacterUnlocked(Characters::CharacterType type) {
    return PlayerInfo::Instance().IsCollectionComplete(type);
}

bool CharacterStickerManager::isThemeUnlockedForCharacter(Characters::CharacterType type, int index) {
    return PlayerInfo::Instance().IsThemeUnlockedForCharacter(type, index);
}

}  // namespace game
