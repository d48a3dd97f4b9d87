/*
 * Checks which stickers a character earns by setting up two characters in the static tables and
 * then changing the profile step by step. Unlocking a theme ends the free sticker, and seeing
 * themes ends the new one; the two are tracked apart, so the order of calls in the test matters.
 */
#include "game/progression/CharacterStickerManager.h"

#include <gtest/gtest.h>

#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "tests/game/profile/ProfileTest.h"

namespace game::testing {
namespace {

using CT = Characters::CharacterType;

class CharacterStickerManagerTest : public ProfileTest {
protected:
    CharacterStickerManagerTest() {
        Characters::characterData[CT::slick].unlockType = Characters::UnlockType::free;
        Characters::characterData[CT::darcy].unlockType = Characters::UnlockType::coins;
        Characters::characterData[CT::darcy].Price = 4000;
        Characters::characterOrder = {CT::slick, CT::darcy};
        // Custom themes are numbered from 1 in the profile calls, so free is theme 1 and bought is
        // theme 2.
        CharacterTheme free, bought;
        free.isNewInThisUpdate = true;
        bought.price = 2500;
        bought.isNewInThisUpdate = true;
        CharacterThemes::characterCustomThemes[CT::slick] = {free, bought};
    }
};

// The stickers follow the profile: a free theme until it is taken, a new one until each new theme is seen.
TEST_F(CharacterStickerManagerTest, FreeAndNewStickersLastUntilTheThemeIsTakenAndSeen) {
    PlayerInfo& profile = PlayerInfo::Instance();
    EXPECT_TRUE(CharacterStickerManager::isCharacterUnlocked(CT::slick));
    // Slick is open through its free unlock type alone, while darcy costs 4000 coins and nothing
    // here has bought it.
    EXPECT_FALSE(CharacterStickerManager::isCharacterUnlocked(CT::darcy));
    EXPECT_TRUE(CharacterStickerManager::hasCharacterFreeTheme(CT::slick));
    EXPECT_FALSE(CharacterStickerManager::hasCharacterFreeTheme(CT::darcy)) << "no themes";
    EXPECT_TRUE(CharacterStickerManager::isAnyCharacterWithFreeTheme());
    profile.UnlockTheme(CT::slick, 1);
    EXPECT_TRUE(CharacterStickerManager::isThemeUnlockedForCharacter(CT::slick, 1));
    // Theme 2 is still locked, but its price of 2500 keeps it from counting as free.
    EXPECT_FALSE(CharacterStickerManager::hasCharacterFreeTheme(CT::slick));
    EXPECT_FALSE(CharacterStickerManager::isAnyCharacterWithFreeTheme());

    // Unlocking theme 1 did not mark it as seen, so both themes still count as new here.
    EXPECT_TRUE(CharacterStickerManager::hasCharacterNewTheme(CT::slick));
    profile.ThemeSeen(CT::slick, 1);
    EXPECT_TRUE(CharacterStickerManager::hasCharacterNewTheme(CT::slick)) << "the second is new and unseen";
    profile.ThemeSeen(CT::slick, 2);
    EXPECT_TRUE(CharacterStickerManager::hasThemeBeenSeenForCharacter(CT::slick, 2));
    EXPECT_FALSE(CharacterStickerManager::hasCharacterNewTheme(CT::slick));
}

}  // namespace
}  // namespace game::testing
