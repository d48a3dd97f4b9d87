#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/progression/Characters.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace engine

namespace game {

class CenterOnChild;
class CharacterScreenManager;
class CharacterScreenSelectButton;
class OverlayIndex;
class UICharacterThemeShifter;

/// The character shop ("CharacterScreen"): a horizontal scroll of character icons in shop order; the
/// character whose icon rests in the centre shows above it as the menu model, with its theme row and
/// one action button that buys, selects or tells what is missing.
class CharacterScreen final : public UIBaseScreen {
public:
    // ---- template values ----
    /// Where the wallet box goes (at the top of the screen).
    engine::Transform* walletAnchor = nullptr;
    /// Parent of the icons; carries the `CenterOnChild`.
    engine::Transform* characterGrid = nullptr;
    engine::GameObject* overlayParent = nullptr;
    engine::GameObject* scrollPanel = nullptr;
    /// Template of one icon.
    std::string dummyObject = "Prefabs/Shop/CharacterIcon";
    AudioClipInfo selectSound;
    UICharacterThemeShifter* characterThemeShifter = nullptr;
    std::string selectButtonTemplate = "Prefabs/Shop/CharacterSelectButton";
    engine::Transform* centerAnchor = nullptr;
    /// The name of the character on show.
    engine::UILabel* nameLabel = nullptr;
    /// Where the menu model of the character on show stands.
    engine::Transform* modelAnchor = nullptr;

    /// Set by every selection: the next `Show` centres on the character in play.
    static inline bool forceCenterOnCurrentlySelectedCharacter = false;
    /// Set by an unlock: the next `Show` applies the selection again.
    static inline bool queueRefreshCharacter = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Update() override;
    bool OnMessageWith(std::string_view operation, const engine::MessageArg& argument) override;

    /// A tap on the scroll (screen pixels): centres on the icon nearest it; a tap on the centred icon of
    /// an owned character in its last-selected theme selects it for play.
    void ScrollClicked(engine::Vec2 position);
    void ThemeButtonClicked(int themeIndex);
    void OnCharacterUnlocked(Characters::CharacterType type, int themeIndex);
    /// Keeps the model's character and theme as the last-selected, when owned.
    void UpdateSelectedCharacter();
    void RefreshCharacterScreen();
    void ChangeCurrentCharacterShow(Characters::CharacterType type, int themeIndex);
    void CenterScrollOnCharacterType(Characters::CharacterType type);

    CharacterScreenSelectButton* selectButton() const { return _characterSelectButton; }
    CenterOnChild* centerer() const { return _centerer; }
    const std::vector<OverlayIndex*>& icons() const { return characterIcons; }
    int shownIndex() const { return currentCharacterIndex; }
    /// Static flags back to their start (tests).
    static void ResetStatics();

private:
    void BuildIcons();

    float _cellWidth = 0;
    CenterOnChild* _centerer = nullptr;
    std::vector<std::pair<Characters::CharacterType, Characters::Model>> _characterList;
    std::map<std::string, engine::GameObject*, std::less<>> NameToSelecIcon;
    CharacterScreenSelectButton* _characterSelectButton = nullptr;
    bool _hasInited = false;
    bool _hasShownModel = false;
    std::map<Characters::CharacterType, int> _sortCharacterList;
    std::vector<OverlayIndex*> characterIcons;
    int currentCharacterIndex = 0;
    engine::ConnectionSet shown_;
};

}  // namespace game
