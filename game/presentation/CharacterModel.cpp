#include "game/presentation/CharacterModel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/profile/Utility.h"

namespace game {

std::function<std::string()> CharacterModel::equippedBoardTemplate;

namespace {

void PlaceUnder(engine::GameObject& object, engine::Transform& parent, float scale) {
    object.transform().SetParent(&parent, false);
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    object.transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

engine::Transform* CharacterModel::BoneHelmet() const { return meshHelmet ? &meshHelmet->transform() : nullptr; }

engine::GameObject* CharacterModel::AddHelmetModel() {
    engine::Transform* mount = BoneHelmet();
    if (!mount || !equippedBoardTemplate) return nullptr;
    engine::GameObject* board = engine::Templates::Instantiate(equippedBoardTemplate(), mount);
    if (!board) return nullptr;
    PlaceUnder(*board, *mount, 1.2f);
    currentHelmet = board;
    return board;
}

void CharacterModel::AddModuleHelmetModel(std::string_view moduleTemplate, bool isMenu, engine::Transform& parent) {
    if (moduleTemplate.empty()) return;
    engine::GameObject* module = engine::Templates::Instantiate(moduleTemplate, &parent);
    if (!module) return;
    PlaceUnder(*module, parent, 1.0f);
    currentModuleHelmModels.push_back(module);
    if (isMenu && menuPreviewLayer >= 0) Utility::SetLayerRecursively(*module, menuPreviewLayer);
}

void CharacterModel::DeleteHelmModels() {
    for (engine::GameObject* module : currentModuleHelmModels)
        if (module && !module->destroyed()) module->scene().Destroy(*module);
    currentModuleHelmModels.clear();
}

void CharacterModel::HideBlobShadow() {
    if (meshBlobShadow) meshBlobShadow->SetActive(false);
}

void CharacterModel::ShowBlobShadow() {
    if (meshBlobShadow) meshBlobShadow->SetActive(true);
}

}  // namespace game
