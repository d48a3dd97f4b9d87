// Characters: tokens, ownership, outfits (themes) unlocked, seen and last chosen.
#include <algorithm>
#include <limits>

#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/progression/CharacterThemes.h"

namespace game {

namespace {

using CharacterType = Characters::CharacterType;

// A negative enum value turns into a huge unsigned number, so the callers' single check against
// the array size rejects values off either end.
std::size_t TokenIndex(CharacterType type) { return static_cast<std::size_t>(type); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class V>
const V* FindIn(const Globals::Map<CharacterType, V>& map, CharacterType type) {
    for (const auto& [key, value] : map)
        if (key == type) return &value;
    return nullptr;
}

// Searches before appending because emplace_back does not look for an existing key; this keeps one
// entry per character. A missing character gets an empty value, so call this only when about to
// write, and use FindIn for reading.
template <class V>
V& Entry(Globals::Map<CharacterType, V>& map, CharacterType type) {
    for (auto& [key, value] : map)
        if (key == type) return value;
    return map.emplace_back(type, V{}).second;
}

const Characters::Model* Catalogue(CharacterType type) {
    const auto it = Characters::characterData.find(type);
    return it == Characters::characterData.end() ? nullptr : &it->second;
}

// A balance equal to the price is enough. Unlock types other than keys and coins are never
// covered, whatever the balances. Nothing is spent here.
bool Covers(Characters::UnlockType unlock, int price, int coins, int keys) {
    return (unlock == Characters::UnlockType::keys && keys >= price) ||
           (unlock == Characters::UnlockType::coins && coins >= price);
}

}  // namespace

// A type outside the token array is ignored without an event or a save request. Otherwise the
// count is updated before the event, so handlers can read the new total.
void PlayerInfo::CollectSymbol(CharacterType type, int amount) {
    if (TokenIndex(type) >= collectedCharacterTokens_.size()) return;
    int& tokens = collectedCharacterTokens_[TokenIndex(type)];
    tokens = SaturatingAdd(tokens, amount);
    dirty_ = true;
    saveRequested_ = true;
    OnSymbolCollected.Raise(type);
}

void PlayerInfo::DecreaseSymbol(CharacterType type, int amount) {
    if (TokenIndex(type) >= collectedCharacterTokens_.size()) return;
    int& tokens = collectedCharacterTokens_[TokenIndex(type)];
    // Subtracting in long long avoids int overflow, and the floor keeps the count from going
    // negative: 3 tokens less 5 gives 0.
    tokens = static_cast<int>(std::max<long long>(static_cast<long long>(tokens) - amount, 0));
}

int PlayerInfo::GetCollectedSymbols(CharacterType type) const {
    return TokenIndex(type) < collectedCharacterTokens_.size() ? collectedCharacterTokens_[TokenIndex(type)] : 0;
}

bool PlayerInfo::IsSymbolUseful(CharacterType type) const {
    const Characters::Model* model = Catalogue(type);
    return model && GetCollectedSymbols(type) < model->Price;
}

// Ownership is not stored as a flag but worked out from the tokens: a free character is complete
// with none, others once their tokens reach Price. A type missing from the catalogue is never
// complete.
bool PlayerInfo::IsCollectionComplete(CharacterType type) const {
    const Characters::Model* model = Catalogue(type);
    if (!model) return false;
    return model->unlockType == Characters::UnlockType::free || GetCollectedSymbols(type) >= model->Price;
}

// Counts what the player could buy now and appends each offer to the list at the character's enum
// number: 0 for the character itself, 1 and up for its themes. Each price is tested against the
// full balance, not what earlier offers would leave, so with 100 coins two items at 80 both count.
// A list that is too short loses the entries but not the count, and existing entries are kept.
int PlayerInfo::CanCharactersPursed(std::vector<std::vector<int>>& list) const {
    int sum = 0;
    for (int i = 0; i <= static_cast<int>(CharacterType::clown); ++i) {
        const auto type = static_cast<CharacterType>(i);
        std::vector<int>* offers =
            static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
        if (!IsCollectionComplete(type)) {
            const Characters::Model* model = Catalogue(type);
            if (model && Covers(model->unlockType, model->Price, amountOfCoins_, amountOfKeys_)) {
                ++sum;
                if (offers) offers->push_back(0);
            }
            // Themes are offered only for completed characters, so a locked one adds at most one
            // offer.
            continue;
        }
        const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
        if (!themes) continue;
        // Theme numbers start at 1 because 0 stands for the character without a custom theme;
        // number a is therefore found at position a - 1.
        for (std::size_t a = 1; a <= themes->size(); ++a) {
            const CharacterTheme& theme = (*themes)[a - 1];
            if (IsThemeUnlockedForCharacter(type, static_cast<int>(a))) continue;
            if (!Covers(theme.unlockType, theme.price, amountOfCoins_, amountOfKeys_)) continue;
            ++sum;
            if (offers) offers->push_back(static_cast<int>(a));
        }
    }
    return sum;
}

bool PlayerInfo::IsThemeUnlockedForCharacter(CharacterType type, int index) const {
    // Index 0 needs no entry in themesUnlocked_, so it is unlocked for every character, even one
    // not yet owned.
    if (index == 0) return true;
    const std::vector<int>* unlocked = FindIn(themesUnlocked_, type);
    return unlocked && Contains(*unlocked, index);
}

// A negative index would be written with a second "-", and the reader then drops the character's whole
// list: it is refused here, so that the saved profile reads back as it stands.
bool PlayerInfo::IsStorableThemeIndex(CharacterType type, int index) {
    if (index >= 0) return true;
    LogError("PlayerInfo: " + std::to_string(index) + " is no theme of " + std::string(EnumName(type)) +
             "; refused.");
    return false;
}

void PlayerInfo::UnlockTheme(CharacterType type, int index) {
    // Checked before Entry, so a refused index does not leave an empty list behind for the
    // character.
    if (!IsStorableThemeIndex(type, index)) return;
    std::vector<int>& unlocked = Entry(themesUnlocked_, type);
    // Unlocking a theme again changes nothing and raises no event; it also keeps the list free of
    // duplicates, which HasThemeUnlockedForCharactersNum relies on when it adds up list sizes.
    if (Contains(unlocked, index)) return;
    unlocked.push_back(index);
    dirty_ = true;
    saveRequested_ = true;
    OnCharacterOutfitUnlocked.Raise(type);
}

void PlayerInfo::ThemeSeen(CharacterType type, int index) {
    if (!IsStorableThemeIndex(type, index)) return;
    Entry(themesSeen_, type).push_back(index);
    dirty_ = true;
}

bool PlayerInfo::IsThemeSeenForCharacter(CharacterType type, int index) const {
    // Index 0 is reported as unseen even if ThemeSeen has recorded it.
    if (index == 0) return false;
    const std::vector<int>* seen = FindIn(themesSeen_, type);
    return seen && Contains(*seen, index);
}

void PlayerInfo::SetLastSelectedTheme(CharacterType type, int themeIndex) {
    // The old choice is removed first, so a character has at most one entry. Index 0 or below is
    // stored as no entry, which GetIndexForLastSelectedTheme reads back as 0.
    std::erase_if(lastSelectedThemes_, [type](const auto& pair) { return pair.first == type; });
    if (themeIndex > 0) lastSelectedThemes_.emplace_back(type, themeIndex);
    dirty_ = true;
}

int PlayerInfo::GetIndexForLastSelectedTheme(CharacterType type) const {
    const int* stored = FindIn(lastSelectedThemes_, type);
    if (!stored) return 0;
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    // The stored number is checked against the themes available now and falls back to 0 if it no
    // longer fits. Being 1-based, it may equal the size: with 2 themes, 2 is valid and 3 gives 0.
    if (!themes || *stored < 0 || static_cast<std::size_t>(*stored) > themes->size()) return 0;
    return *stored;
}

int PlayerInfo::HasThemeUnlockedForCharactersNum() const {
    std::size_t themes = 0;
    for (const auto& [type, list] : themesUnlocked_) themes += list.size();
    // Without an unlocked theme the result is 0, however many characters are complete. Otherwise
    // both counts are added: 3 themes and 2 complete characters give 5.
    if (themes == 0) return 0;
    int owned = 0;
    for (const auto& [type, model] : Characters::characterData) owned += IsCollectionComplete(type) ? 1 : 0;
    return static_cast<int>(themes) + owned;
}

}  // namespace game
