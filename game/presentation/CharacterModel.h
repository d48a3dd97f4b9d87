#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/ICharacterModel.h"
#include "game/presentation/ModelScreen.h"

namespace engine {
class Animation;
class GameObject;
class Material;
class RenderComponent;
class Transform;
}  // namespace engine

namespace game {

class CharacterCustomization;

/// The runner's (or a menu preview's) model: one variant per character with its outfits, the worn
/// power-ups' meshes, the blob shadow, the board and mine-cart mounts and the body's clip player. A new
/// copy shows the profile's current character and theme.
class CharacterModel final : public engine::Component, public ICharacterModel {
public:
    /// Template path of the equipped hoverboard; wired by the hoverboard attachment (`Helmet::GetHelmet`).
    static std::function<std::string()> equippedBoardTemplate;

    // ---- references set on the model template ----
    /// Body of the variant shown.
    engine::RenderComponent* currentRender = nullptr;
    /// The shield object; the shield effect is mounted on it.
    engine::Transform* shield = nullptr;
    /// The board mount with its default board mesh (its transform is `helmetRoot`).
    engine::RenderComponent* meshHelmet = nullptr;
    /// Pulled coins fly to its position.
    engine::RenderComponent* meshCoinMagnet = nullptr;
    /// The jetpack, shown while the jetpack flies.
    engine::Transform* meshFlypack = nullptr;
    engine::RenderComponent* meshBlobShadow = nullptr;
    engine::Animation* characterAnimation = nullptr;
    engine::Animation* wingAnimation = nullptr;
    /// The mine-cart mount (carries the cart's trigger capsule); none when the model has none.
    engine::Transform* tramcarTransform = nullptr;
    engine::Transform* spineTransform = nullptr;
    engine::Transform* leftArm = nullptr;
    engine::Transform* rightArm = nullptr;
    engine::Transform* hip = nullptr;
    engine::Transform* headJoint = nullptr;
    engine::Transform* rightHand = nullptr;
    /// Where the double-score glow sits.
    engine::Transform* avtar = nullptr;
    /// Layer of board modules shown in the menus (the "3DGUI" layer); -1 keeps their layer.
    int menuPreviewLayer = -1;

    // ---- run-time state ----
    engine::GameObject* currentHelmet = nullptr;
    std::vector<engine::GameObject*> currentModuleHelmModels;
    /// First renderer of each module model, in the same order (menu effects have none).
    std::vector<engine::RenderComponent*> currentModuleHelmModelsRenderes;
    CharacterCustomization* characterCustomization = nullptr;
    engine::Transform* helmetRoot = nullptr;
    bool IsGirl = false;

    /// A profile whose current character is not owned goes back to the first character in its default
    /// look; then the profile's character is shown.
    void Awake() override;

    // ---- ICharacterModel ----
    engine::Transform* BoneHead() const override { return headJoint; }
    engine::Transform* BoneHelmet() const override;
    engine::Transform* BoneRightHand() const override { return rightHand; }
    bool GetIsGirl() const override { return IsGirl; }
    void SetIsGirl(bool girl) override { IsGirl = girl; }
    engine::Transform* BoneTramcar() const { return tramcarTransform; }

    /// Shows the profile's current character in its current theme.
    void ChangeCharacterOfPlayByPlayerInfo();
    /// Shows the variant of that model name in theme `themeIndex` (0: the default look); a name with no
    /// variant hides them all and keeps `currentRender`.
    void ChangeCharacterModel(std::string_view variantName, int themeIndex);
    /// Adds or removes the flash overlay on the profile's current character.
    void DoFlash(const std::shared_ptr<engine::Material>& flashMaterial, bool on);
    /// Replaces the board shown under `root` with a copy of the template (scale 1.2), on the menu layer.
    engine::GameObject* SetNewHelmet(engine::GameObject& root, std::string_view boardTemplate, std::string name);
    /// Creates the equipped board on the board mount (local position 0, no rotation, scale 1.2) and makes
    /// it the current board; none when there is no mount, no equipped board or no such template.
    engine::GameObject* AddHelmetModel();
    /// Adds a board module model under `parent` (local position 0, no rotation, scale 1); nothing for an
    /// empty or unknown template. In the menus the module goes on `menuPreviewLayer`.
    void AddModuleHelmetModel(std::string_view moduleTemplate, bool isMenu, engine::Transform& parent);
    /// Adds a board menu effect under `parent`: destroyed with the modules, never in the renderer list.
    void AddModuleHelmetMenuFX(std::string_view effectTemplate, engine::Transform& parent);
    /// Destroys every module model and menu effect and forgets them.
    void DeleteHelmModels();
    /// Hides the board and magnet meshes and the jetpack and shield objects.
    void HideAllPowerups();
    void HideBlobShadow();
    void ShowBlobShadow();
    /// Shows or hides the jetpack; the board mount object (with the board on it).
    void ShowFlypack(bool show);
    void ShowHelmetMount(bool show);
    /// The first clip player on the model (found once).
    engine::Animation* GetAnimation();
    engine::GameObject* GetHelmetRoot() const;
    /// The menu idle cycle of the variant shown (standard, popup), or its end; nothing without a body or
    /// an idle component on it. The screen changes nothing.
    void StartIdleAnimations(ModelScreen screen = ModelScreen::Character);
    void StartIdlePopupAnimations();
    void StopIdleAnimations();

private:
    engine::Animation* animationComponent_ = nullptr;
};

}  // namespace game
