#pragma once
#include <functional>
#include <string>

#include "engine/scene/Transform.h"
#include "game/powerups/Helmet.h"
#include "game/progression/Characters.h"
#include "game/progression/Helmets.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the shops ask of the menu's 3D models: which character, theme and board the shop's model shows,
/// and the selection for play. Passed to the scene's model controller (`UIModelController`), or to
/// `hooks` where set (tests); without either the record of what is shown is kept here all the same and a
/// selection still reaches the profile and the runner's model, so the shops work without models.
class ShopModels {
public:
    struct Hooks {
        std::function<void(Characters::CharacterType, int)> showMenuCharacterModel;
        std::function<void()> activateHelmetModel;
        std::function<void(Helmets::HelmType, bool updateAnimation, Helmet::HelmAbility)> showHelmetMenuModel;
        std::function<void()> clearModels;
        /// A carousel board for the model name under the parent (its wrapper, the board its first child);
        /// none when the preview has no such model.
        std::function<engine::GameObject*(const std::string& modelName, Helmets::HelmType, engine::Transform& parent)>
            helmetModelForScroll;
        std::function<engine::Quat(const std::string& modelName)> helmetDefaultRotation;
    };
    static inline Hooks hooks;

    /// The character and theme the shop's model shows.
    static inline Characters::CharacterType currentCharacterModelShown = Characters::CharacterType::slick;
    static inline int currentCThemeShownIndex = 0;
    /// The board the hoverboard shop's model stands on.
    static inline Helmets::HelmType currentHelmetShown = Helmets::HelmType::notset;

    static void ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex);
    /// The profile's character and theme become these, and the runner's model wears them.
    static void SelectCharacterForPlay(Characters::CharacterType type, int themeIndex);
    /// The shown character in this theme becomes the one in play.
    static void SelectThemeForCurrentCharacterModel(int themeIndex);
    /// The hoverboard shop's model on the profile's board.
    static void ActivateHelmetModel();
    static void ShowHelmetMenuModel(Helmets::HelmType type, bool updateAnimation, Helmet::HelmAbility ability);
    static void ClearModels();
    /// Whether the carousel can show 3D boards (the scene has the preview factory, or a hook is set).
    static bool HasBoardPreviews();
    /// A carousel board of the model name under the parent, on the menu models' layer; none without a
    /// preview for it.
    static engine::GameObject* HelmetModelForScroll(const std::string& modelName, Helmets::HelmType type,
                                                    engine::Transform& parent);
    static engine::Quat HelmetDefaultRotation(const std::string& modelName);
    /// The carousel boards' scale in the carousel's units.
    static inline float boardScale = 3.2f;
    /// Back to the start of the application (tests).
    static void Reset();
};

}  // namespace game
