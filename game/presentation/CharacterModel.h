#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The runner's (or a menu preview's) model: its mounts, power-up meshes, blob shadow and clip player,
/// and the hoverboard models put on its board mount.
class CharacterModel final : public engine::Component {
public:
    /// Template path of the equipped hoverboard; wired by the hoverboard attachment (`Helmet::GetHelmet`).
    static std::function<std::string()> equippedBoardTemplate;

    // ---- references set on the model template ----
    engine::Transform* shield = nullptr;
    /// The board mount and its default board mesh.
    engine::GameObject* meshHelmet = nullptr;
    /// The coin magnet mesh; pulled coins fly to its position.
    engine::GameObject* meshCoinMagnet = nullptr;
    engine::GameObject* meshBlobShadow = nullptr;
    engine::Animation* characterAnimation = nullptr;
    /// The mine-cart mount; none when the model has none.
    engine::Transform* tramcarTransform = nullptr;
    engine::Transform* spineTransform = nullptr;
    engine::Transform* headJoint = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* avtar = nullptr;
    /// Layer given to board modules shown in the menus (the "3DGUI" layer); -1 keeps their layer.
    int menuPreviewLayer = -1;

    // ---- run-time state ----
    bool IsGirl = false;
    engine::GameObject* currentHelmet = nullptr;
    std::vector<engine::GameObject*> currentModuleHelmModels;

    /// The board mount, or none when the model has none.
    engine::Transform* BoneHelmet() const;
    engine::Transform* BoneTramcar() const { return tramcarTransform; }
    engine::Transform* BoneRightHand() const { return rightHand; }
    engine::Transform* BoneHead() const { return headJoint; }

    /// Creates the equipped board on the board mount (local position 0, no rotation, scale 1.2) and makes
    /// it the current board; none when there is no mount, no equipped board or no such template.
    engine::GameObject* AddHelmetModel();
    /// Adds a board module model under `parent` (local position 0, no rotation, scale 1); nothing for an
    /// empty or unknown template. In the menus the module goes on `menuPreviewLayer`.
    void AddModuleHelmetModel(std::string_view moduleTemplate, bool isMenu, engine::Transform& parent);
    /// Destroys every module model and forgets them.
    void DeleteHelmModels();
    void HideBlobShadow();
    void ShowBlobShadow();
};

}  // namespace game
