/*
 * Passes the shops' requests about 3D models on to whatever can show them, and remembers what was
 * last asked for. Most calls go to a hook if one is set, else to the scene's UIModelController or
 * preview factory, and otherwise do nothing more. The shown character, theme and board are static
 * state that is recorded before a request is passed on, so a later theme selection knows its
 * character even when no model exists. Selecting for play takes no hook and falls back to the
 * profile.
 */
#include "game/ui/ShopModels.h"

#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Layers.h"
#include "game/profile/Utility.h"
#include "game/ui/HelmetModelPreviewFactory.h"
#include "game/ui/UIModelController.h"

namespace game {

void ShopModels::ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex) {
    currentCharacterModelShown = type;
    currentCThemeShownIndex = themeIndex;
    if (hooks.showMenuCharacterModel)
        hooks.showMenuCharacterModel(type, themeIndex);
    else if (UIModelController* models = UIModelController::Instance())
        models->ShowMenuCharacterModel(type, themeIndex);
}

// Leaves the record of the shown character alone, because choosing for play and showing in the
// shop are separate steps. With a controller the whole job is handed over and the profile is not
// written here.
void ShopModels::SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    if (UIModelController* models = UIModelController::Instance()) {
        models->SelectCharacterForPlay(type, themeIndex);
        return;
    }
    // The profile is written first because the model's refresh below is given neither character
    // nor theme.
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetCurrentCharacter(type);
    p.SetCurrentThemeIndex(themeIndex);
    if (CharacterRendering* r = CharacterRendering::Instance())
        if (CharacterModel* model = r->CharacterModel()) model->ChangeCharacterOfPlayByPlayerInfo();
}

// Relies on ShowMenuCharacterModel having recorded the character; before any such call it is
// slick.
void ShopModels::SelectThemeForCurrentCharacterModel(int themeIndex) {
    SelectCharacterForPlay(currentCharacterModelShown, themeIndex);
}

// Reads the profile's board again on each call, so a board that was only browsed with
// ShowHelmetMenuModel is dropped from the record.
void ShopModels::ActivateHelmetModel() {
    currentHelmetShown = PlayerInfo::Instance().currentHelmet();
    if (hooks.activateHelmetModel)
        hooks.activateHelmetModel();
    else if (UIModelController* models = UIModelController::Instance())
        models->ActivateHelmetModel();
}

void ShopModels::ShowHelmetMenuModel(Helmets::HelmType type, bool updateAnimation, Helmet::HelmAbility ability) {
    currentHelmetShown = type;
    if (hooks.showHelmetMenuModel)
        hooks.showHelmetMenuModel(type, updateAnimation, ability);
    else if (UIModelController* models = UIModelController::Instance())
        models->ShowHelmetMenuModel(type, updateAnimation, ability);
}

// The records stay as they were; only the models are asked to go.
void ShopModels::ClearModels() {
    if (hooks.clearModels)
        hooks.clearModels();
    else if (UIModelController* models = UIModelController::Instance())
        models->ClearModels();
}

// True does not promise a board for each name: HelmetModelForScroll can still return none, so
// callers must check its result.
bool ShopModels::HasBoardPreviews() {
    return hooks.helmetModelForScroll != nullptr || HelmetModelPreviewFactory::Instance() != nullptr;
}

engine::GameObject* ShopModels::HelmetModelForScroll(const std::string& modelName, Helmets::HelmType type,
                                                     engine::Transform& parent) {
    // A hook's board is returned as it is, so the hook itself must do the parenting and set the
    // layer.
    if (hooks.helmetModelForScroll) return hooks.helmetModelForScroll(modelName, type, parent);
    HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance();
    engine::GameObject* board = factory ? factory->GetHelmetModelForScroll(modelName, type) : nullptr;
    if (!board) return nullptr;
    board->transform().SetParent(&parent, false);
    Utility::SetLayerRecursively(*board, Layers::Instance()._3DGUI);
    return board;
}

engine::Quat ShopModels::HelmetDefaultRotation(const std::string& modelName) {
    if (hooks.helmetDefaultRotation) return hooks.helmetDefaultRotation(modelName);
    HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance();
    // Without a factory the board gets the identity rotation.
    return factory ? factory->GetHelmetDefaultRotation(modelName) : engine::Quat(1, 0, 0, 0);
}

void ShopModels::Reset() {
    hooks = {};
    currentCharacterModelShown = Characters::CharacterType::slick;
    currentCThemeShownIndex = 0;
    currentHelmetShown = Helmets::HelmType::notset;
}

}  // namespace game
