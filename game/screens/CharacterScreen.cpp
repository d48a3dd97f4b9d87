/*
 * Keeps the shop's scroll, menu model, name, theme row and action button in step. BuildIcons turns
 * the manager's character list into icons that each carry their list position; Update reads the
 * icon in the centre and, when its character differs from the manager's, calls
 * ChangeCurrentCharacterShow. That method writes character and theme to the manager first and then
 * refreshes the widgets. Show connects the events and Hide drops them, while two static flags
 * carry work over to the next Show.
 */
#include "game/screens/CharacterScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/CharacterThemes.h"
#include "game/screens/CharacterScreenManager.h"
#include "game/screens/CharacterScreenSelectButton.h"
#include "game/screens/UICharacterThemeShifter.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/CenterOnChild.h"
#include "game/ui/ListTitleComponentHelper.h"
#include "game/ui/ShopModels.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIScreenController.h"

namespace game {

// Resets the two flags only; the character and theme held by the manager stay as they are.
void CharacterScreen::ResetStatics() {
    forceCenterOnCurrentlySelectedCharacter = false;
    queueRefreshCharacter = false;
}

// The order matters: the centerer is looked up before BuildIcons because that ends by centring,
// which returns at once without a centerer. The action button is made after the icons, so it gets
// its first content from InitButton and not from the centring.
void CharacterScreen::Init() {
    UIBaseScreen::Init();
    if (characterGrid) {
        if (auto* grid = characterGrid->gameObject().GetComponent<engine::UIGrid>()) _cellWidth = grid->cellWidth;
        _centerer = characterGrid->gameObject().GetComponent<CenterOnChild>();
    }
    BuildIcons();
    if (centerAnchor)
        if (engine::GameObject* b = engine::Templates::Instantiate(selectButtonTemplate, centerAnchor)) {
            b->transform().SetLocalPosition({0, 0, 0});
            _characterSelectButton = b->GetComponent<CharacterScreenSelectButton>();
        }
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    if (characterThemeShifter)
        characterThemeShifter->InitValues(manager.currenCharacterShown(), manager.currentCThemeShownIndex());
    if (_characterSelectButton) _characterSelectButton->InitButton(0);
    shopbuild::PlaceWallet(InitializeCoinbox(false, true, true), walletAnchor);
    // Set last, because Update does nothing until it is true.
    _hasInited = true;
}

// Appends to characterIcons without clearing it, so a second call would add a second set of icons.
// An icon whose template can't be instantiated is skipped, and the ones after it keep their list
// position: if the second of three fails, the remaining icons carry 0 and 2.
void CharacterScreen::BuildIcons() {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    manager.InitCharacters();
    _characterList = manager.GetCharacterList();
    if (!characterGrid) return;
    for (std::size_t p = 0; p < _characterList.size(); ++p) {
        const auto& [type, model] = _characterList[p];
        engine::GameObject* icon = engine::Templates::Instantiate(dummyObject, characterGrid);
        if (!icon) continue;
        const std::string typeName(EnumName(type));
        if (engine::Transform* frame = icon->transform().Find("dummyforscroll/xzbg"))
            NameToSelecIcon[typeName] = &frame->gameObject();
        if (auto* sprite = icon->GetComponentInChildren<engine::UISprite>(true)) sprite->SetSpriteName(model.scrollSprite2dName);
        _sortCharacterList[type] = static_cast<int>(p);
        // This index is the way back from a centred object to its character; Update ignores a
        // centred object without it.
        auto& index = icon->AddComponent<OverlayIndex>();
        index.index = static_cast<int>(p);
        characterIcons.push_back(&index);
        icon->name = ListItemName(static_cast<int>(p), typeName);
    }
    if (auto* grid = characterGrid->gameObject().GetComponent<engine::UIGrid>()) grid->Reposition();
    CenterScrollOnCharacterType(manager.currenCharacterShown());
}

void CharacterScreen::Show() {
    UIBaseScreen::Show();
    QelmoSdk::Instance().CheckSwitchAd();
    // Dropping old connections first keeps a second Show without a Hide between from running each
    // handler twice.
    shown_.Clear();
    shown_ += UIScreenController::OnApplicationResumed.Add([this] { RefreshCharacterScreen(); });
    if (queueRefreshCharacter) {
        UpdateSelectedCharacter();
        queueRefreshCharacter = false;
    }
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    if (characterThemeShifter)
        shown_ += characterThemeShifter->onThemeButtonPressed.Add([this](int i) { ThemeButtonClicked(i); });
    shown_ += manager.onCharacterUnlocked.Add([this](Characters::CharacterType t, int i) { OnCharacterUnlocked(t, i); });
    shown_ += manager.onCharacterSelected.Add([this] { UpdateSelectedCharacter(); });
    // One of three starts is taken. After a selection, the scroll is asked to centre on the
    // character in play. On a return to the shop, the character and theme last on show come back
    // from the manager. On the first plain show, the theme is read from the profile, since the
    // manager's theme index starts at 0 whatever the player wore last.
    if (forceCenterOnCurrentlySelectedCharacter) {
        forceCenterOnCurrentlySelectedCharacter = false;
        CenterScrollOnCharacterType(PlayerInfo::Instance().currentCharacter());
    } else if (_hasShownModel) {
        ChangeCurrentCharacterShow(manager.currenCharacterShown(), manager.currentCThemeShownIndex());
    } else {
        _hasShownModel = true;
        const Characters::CharacterType type = manager.currenCharacterShown();
        ChangeCurrentCharacterShow(type, PlayerInfo::Instance().GetIndexForLastSelectedTheme(type));
    }
    // The centring branch may only move the scroll and leave the theme row untouched, so the row's
    // visibility is settled here whichever branch ran.
    if (characterThemeShifter)
        characterThemeShifter->gameObject().SetActive(
            CharacterThemes::TryGetCustomThemesForChar(manager.currenCharacterShown()) != nullptr);
}

// Once the connections are gone, and if nobody else listens for unlocks, a purchase that completes
// while the shop is hidden is neither selected nor announced by the manager.
void CharacterScreen::Hide() {
    UIBaseScreen::Hide();
    shown_.Clear();
    ShopModels::ClearModels();
}

// For a type that isn't in the shop order, currentCharacterIndex keeps its former value; for one
// without catalogue data, the name label keeps its former text.
void CharacterScreen::ChangeCurrentCharacterShow(Characters::CharacterType type, int themeIndex) {
    auto at = _sortCharacterList.find(type);
    if (at != _sortCharacterList.end()) currentCharacterIndex = at->second;
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // Both values must be in the manager before ReloadButton runs below, because the button takes
    // its character and theme from there; the other way round it would show the price and state of
    // the previous look.
    manager.SetCurrenCharacterShown(type);
    manager.SetCurrentCThemeShownIndex(themeIndex);
    const std::string typeName(EnumName(type));
    // Switches off every frame but the one keyed by this type's name, so no more than one icon is
    // marked.
    for (auto& [name, frame] : NameToSelecIcon)
        if (frame) frame->SetActive(name == typeName);
    ShopModels::ShowMenuCharacterModel(type, themeIndex);
    if (nameLabel) {
        auto it = Characters::characterData.find(type);
        if (it != Characters::characterData.end()) nameLabel->SetText(Strings::Get(it->second.name));
    }
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
    if (!characterThemeShifter) return;
    if (const auto* themes = CharacterThemes::TryGetCustomThemesForChar(type)) {
        characterThemeShifter->gameObject().SetActive(true);
        characterThemeShifter->MakeCustomThemesAvailable(*themes);
        characterThemeShifter->UpdateUIForCharacter(type, themeIndex);
    } else {
        characterThemeShifter->gameObject().SetActive(false);
    }
}

// Needs at least one icon, both to have a target and because the clamp below subtracts 1 from an
// unsigned size, which would wrap round at zero.
void CharacterScreen::CenterScrollOnCharacterType(Characters::CharacterType type) {
    if (characterIcons.empty() || !_centerer) return;
    std::size_t at = _characterList.size();
    for (std::size_t i = 0; i < _characterList.size(); ++i)
        if (_characterList[i].first == type) {
            at = i;
            break;
        }
    // A type missing from the list leaves the position at the list's size, which this turns into
    // the last icon: with 10 characters and 10 icons, 10 becomes 9.
    at = std::min(at, characterIcons.size() - 1);
    if (_centerer->centeredObject()) {
        CharacterScreenManager& manager = CharacterScreenManager::Instance();
        ChangeCurrentCharacterShow(manager.currenCharacterShown(), manager.currentCThemeShownIndex());
        return;
    }
    _centerer->CenterOnTransform(characterIcons[at]->transform(), true);
}

// Scrolling changes the character here, by polling, and not through an event. Each new character
// starts in the theme last selected for it.
void CharacterScreen::Update() {
    if (!_hasInited || !_centerer) return;
    if (engine::GameObject* centred = _centerer->centeredObject())
        if (auto* index = centred->GetComponent<OverlayIndex>())
            if (index->index >= 0 && static_cast<std::size_t>(index->index) < _characterList.size()) {
                const Characters::CharacterType type = _characterList[static_cast<std::size_t>(index->index)].first;
                // Without this comparison the model, name and button would be refreshed on every
                // frame while an icon rests in the centre.
                if (type != CharacterScreenManager::Instance().currenCharacterShown())
                    ChangeCurrentCharacterShow(type, PlayerInfo::Instance().GetIndexForLastSelectedTheme(type));
            }
    // With nothing centred this is null, no icon matches it and all of them go back to scale 1.
    engine::GameObject* centred = _centerer->centeredObject();
    for (OverlayIndex* icon : characterIcons) {
        const float s = &icon->gameObject() == centred ? 1.2f : 1.0f;
        icon->transform().SetLocalScale({s, s, s});
    }
}

// Returns true only for the one operation it handles. An argument that isn't a Vec2 counts as a
// tap at (0, 0).
bool CharacterScreen::OnMessageWith(std::string_view operation, const engine::MessageArg& argument) {
    if (operation != "ScrollClicked") return false;
    const auto* at = std::get_if<engine::Vec2>(&argument);
    ScrollClicked(at ? *at : engine::Vec2(0.0f));
    return true;
}

// Goes past the centring only when the centerer returns true, and selects only what the player
// already wears on this character: with theme 2 last selected and theme 1 on show, a tap selects
// nothing and the action button has to be used.
void CharacterScreen::ScrollClicked(engine::Vec2 position) {
    if (!_centerer || !_centerer->CenterOnClosestChildAtPosition(position)) return;
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    const Characters::CharacterType type = manager.currenCharacterShown();
    const PlayerInfo& p = PlayerInfo::Instance();
    if (!p.IsCollectionComplete(type) || p.GetIndexForLastSelectedTheme(type) != manager.currentCThemeShownIndex()) return;
    manager.SelectCharacter(type, manager.currentCThemeShownIndex());
    UpdateSelectedCharacter();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(selectSound);
}

// Previews a theme on the same character, so frames and name need no refresh. The theme isn't
// stored in the profile here; the reloaded button then offers to select or buy it, or shows it as
// locked.
void CharacterScreen::ThemeButtonClicked(int themeIndex) {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    manager.SetCurrentCThemeShownIndex(themeIndex);
    ShopModels::ShowMenuCharacterModel(manager.currenCharacterShown(), themeIndex);
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
    if (characterThemeShifter) characterThemeShifter->UpdateUIForCharacter(manager.currenCharacterShown(), themeIndex);
}

// The manager raises this after it has tried to select the new look, so the button reloaded
// through here already reads the resulting state.
void CharacterScreen::OnCharacterUnlocked(Characters::CharacterType type, int themeIndex) {
    ChangeCurrentCharacterShow(type, themeIndex);
    queueRefreshCharacter = true;
}

// Takes the look from ShopModels, not from the manager. The ownership test comes before the write,
// so previewing a locked theme leaves the saved theme as it was and only logs a warning.
void CharacterScreen::UpdateSelectedCharacter() {
    const Characters::CharacterType type = ShopModels::currentCharacterModelShown;
    const int theme = ShopModels::currentCThemeShownIndex;
    PlayerInfo& p = PlayerInfo::Instance();
    if (!CharacterScreenManager::CanSelect(type, theme)) {
        engine::Log::Warning("Trying to select a character or theme we don't currently own.");
        return;
    }
    p.SetLastSelectedTheme(type, theme);
    if (characterThemeShifter) characterThemeShifter->UpdateUIForCharacter(type, theme);
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
}

// Runs when the application resumes; the button reads ownership and price afresh, while model and
// scroll stay put.
void CharacterScreen::RefreshCharacterScreen() {
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
}

}  // namespace game
