/*
 * Keeps the menus' model state together: the anchors models hang under, the template they are made
 * from, and the character, theme and board last shown. The shown values are separate from the
 * profile's choice: a preview changes the former, while the Select methods write the latter and
 * raise an event. ActivateModel reads celebration state that the public methods must set before
 * they call it.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/ModelScreen.h"
#include "game/progression/Characters.h"
#include "game/progression/Helmets.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CelebrationBackground;
class CharacterModel;

/// Creates the menus' 3D character models from the character model template under its anchors, with a
/// fixed place, size and turn per use; keeps the shops' model for re-skinning, and carries the choice of
/// character, theme and board into the profile.
class UIModelController final : public engine::Component {
public:
    using ModelScreen = game::ModelScreen;

    // ---- scene references ----
    engine::GameObject* CharacterAnchor = nullptr;
    engine::GameObject* GameOverAnchor = nullptr;
    engine::GameObject* CelebrationPopupAnchor = nullptr;
    // Holds the models of the four celebration uses and those of
    // InstantiateCharacterModelForPopup.
    engine::GameObject* TutorialPopupAnchor = nullptr;
    engine::GameObject* HuntPrizeAnchor = nullptr;
    engine::GameObject* PauseScreenAnchor = nullptr;
    // The template each model is instantiated from; while it is empty, no model is made.
    std::string ModelTemplate;
    // May be null: the run-in then moves at an even pace and leaves the particles alone.
    CelebrationBackground* celebrationBackground = nullptr;

    // ---- state ----
    CharacterModel* _cachedActiveModel = nullptr;
    // Set by each activation, even one that then makes no model; AnimateUnlockBackground reads it
    // to recognise the high score.
    ModelScreen _currentActivatedScreenModel = ModelScreen::Character;
    Helmets::HelmType _currentHelmetShown = Helmets::HelmType::normal;
    // The character last shown in the shops, which may be only a preview and differ from the
    // profile's.
    Characters::CharacterType _currentCharacterShownModel = Characters::CharacterType::slick;
    int _currentCThemeShownIndex = 0;
    engine::Vec3 _discoBgRotation{35, 180, 0};
    bool _isCelebrationBackgroundRotating = false;
    // Chooses between character and board poses in AnimateUnlockBackground; set when a celebration
    // model is made and left alone by Character and Helms.
    bool _isCelebrationCharacterScreen = false;
    engine::Event<void()> _onChangedCurrentlyShownCharacter;
    engine::Event<void()> _onChangedCurrentHelmetShown;
    engine::Vec3 _tunnerBgRotationNormal{0, 0, 180};
    bool celebrationShouldAnimateStripes = true;
    engine::Vec3 CHAR_FROM_POS{382, -125, 750};
    engine::Vec3 CHAR_TO_POS{-60, -150, -100};
    // Read by ActivateModel for CelebrationHelmUnlock, so it must be set before that call.
    Helmets::HelmType currentCelebrateHelmType = Helmets::HelmType::normal;
    // Raised just before a celebration activation to spare the shop model, and lowered by that
    // same activation.
    bool isShownInCelebrate = false;

    /// The scene's controller, found once; none without one.
    static UIModelController* Instance();

    // Registers this controller only if none is registered yet; a later one does not replace it.
    void Awake() override;
    void OnDestroy() override;

    void ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex);
    void SelectCharacterForPlay(Characters::CharacterType type, int themeIndex);
    void SelectThemeForCurrentCharacterModel(int themeIndex);
    void ActivateHelmetModel();
    void ShowHelmetMenuModel(Helmets::HelmType type, bool updateAnimation, Helmet::HelmAbility ability);
    void SelectCurrentHelmShown(Helmets::HelmType type);
    engine::GameObject* ShowCharacterInCelebration(Characters::CharacterType type, int themeIndex, ModelScreen use);
    void ActivateCelebrationHelmWithStripes(Helmets::HelmType type, ModelScreen use);
    void DeactivateCelebrationPopupModels();
    void ClearTutorialPopup();
    void ClearModels();
    void ActivateGameOverModel();
    CharacterModel* InstantiateCharacterModelForPopup(Characters::CharacterType type, int themeIndex, ModelScreen use,
                                                      const engine::Vec3& position, const engine::Vec3& rotation,
                                                      float scale);
    Characters::CharacterType currentCharacterModelShown() const { return _currentCharacterShownModel; }
    int currentCThemeShownIndex() const { return _currentCThemeShownIndex; }
    Helmets::HelmType currentHelmetShown() const { return _currentHelmetShown; }

    // Keep the returned connection: the matching Remove method works by resetting the caller's
    // handle.
    [[nodiscard]] engine::Connection AddOnChangedCurrentlyShownCharacterHandler(std::function<void()> handler);
    void RemoveOnChangedCurrentlyShownCharacterHandler(engine::Connection& handle) { handle.Reset(); }
    [[nodiscard]] engine::Connection AddOnChangedCurrentlyShownHelmetHandler(std::function<void()> handler);
    void RemoveOnChangedCurrentlyShownHelmetHandler(engine::Connection& handle) { handle.Reset(); }

    void UpdateCelebrationRotation(CharacterModel* model, const engine::Vec3& rotation, const engine::Vec3& position,
                                   const engine::Vec3& positionOffset, const engine::Vec3& backgroundOffset, bool a,
                                   bool b);
    engine::Routine AnimateRunningCharacterForBragCelebration(engine::GameObject* model);
    engine::Routine AnimateUnlockBackground(engine::GameObject* model);

    /// Switches the anchors the screen controller switches (character, game over, celebration, pause).
    void SetAnchorsActive(bool active);

    /// The place, size and turn of a use, and what else it does.
    struct Preset {
        engine::GameObject* UIModelController::* anchor;
        engine::Vec3 position;
        float scale;
        engine::Vec3 rotation;
        // The model becomes _cachedActiveModel, to be changed in place later.
        bool cached;
        // Idle animations start as soon as the model has its skin.
        bool idles;
    };
    /// None for a use without a preset.
    static const Preset* PresetOf(ModelScreen use);

private:
    engine::GameObject* ActivateModel(Characters::CharacterType type, int themeIndex, ModelScreen use);
    static void DestroyChildren(engine::GameObject* anchor);
    static UIModelController* instance_;
};

}  // namespace game
