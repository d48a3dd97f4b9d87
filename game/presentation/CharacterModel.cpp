/*
 * Runs a character model: it shows the right variant and outfit, switches the worn power-ups and
 * swaps boards with their modules and effects. Awake settles the profile's character first and
 * then passes its name and theme to the customization component, which returns the body that later
 * calls for idle clips use. Boards, modules and effects are copies of templates placed under a
 * mount, and the model remembers them so that it can destroy them later. Template references may
 * be null and are tested before use.
 */
#include "game/presentation/CharacterModel.h"

#include "engine/anim/Animation.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/AvatarAnimations.h"
#include "game/presentation/CharacterCustomization.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utility.h"
#include "game/progression/Characters.h"

namespace game {

// Stays empty until it is assigned. AddHelmetModel tests it first, since calling an empty
// std::function throws.
std::function<std::string()> CharacterModel::equippedBoardTemplate;

namespace {

// Resets the whole local transform after parenting, so the copy sits exactly on the mount whatever
// transform its template gave it.
void PlaceUnder(engine::GameObject& object, engine::Transform& parent, float scale) {
    object.transform().SetParent(&parent, false);
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    object.transform().SetLocalScale({scale, scale, scale});
}

std::string CurrentVariantName() {
    const Characters::CharacterType current = PlayerInfo::Instance().currentCharacter();
    auto it = Characters::characterData.find(current);
    // Without a catalogue entry the runner still shows: the variants carry their characters' type names.
    return it == Characters::characterData.end() ? std::string(EnumName(current)) : it->second.modelName;
}

// Switches drawing only; the object and its children stay active. A null renderer is ignored.
void ShowRenderer(engine::RenderComponent* r, bool show) {
    if (r) r->SetEnabled(show);
}

}  // namespace

void CharacterModel::Awake() {
    PlayerInfo& profile = PlayerInfo::Instance();
    auto it = Characters::characterData.find(profile.currentCharacter());
    // Having exactly the price counts as owned: with a price of 50, 49 symbols fall back and 50 do
    // not. A character without a catalogue entry skips this check.
    if (it != Characters::characterData.end() && profile.GetCollectedSymbols(profile.currentCharacter()) < it->second.Price) {
        profile.SetCurrentCharacter(Characters::CharacterType::slick);
        profile.SetCurrentThemeIndex(0);
    }
    // Must come before the model is shown, because ChangeCharacterModel does nothing to the
    // variants while this pointer is null.
    characterCustomization = GetComponent<CharacterCustomization>();
    ChangeCharacterOfPlayByPlayerInfo();
    helmetRoot = meshHelmet ? &meshHelmet->transform() : nullptr;
}

// Reads the mesh on every call, so it works before Awake, whereas GetHelmetRoot returns null until
// Awake has stored the mount.
engine::Transform* CharacterModel::BoneHelmet() const { return meshHelmet ? &meshHelmet->transform() : nullptr; }

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    ChangeCharacterModel(CurrentVariantName(), PlayerInfo::Instance().currentThemeIndex());
}

void CharacterModel::ChangeCharacterModel(std::string_view variantName, int themeIndex) {
    // Done while currentRender is still the old body; after the switch its idle cycle could no
    // longer be reached from here.
    StopIdleAnimations();
    if (!characterCustomization) return;
    const CharacterCustomization::Result shown = characterCustomization->Customize(variantName, themeIndex);
    IsGirl = shown.isGirl;
    if (shown.body) currentRender = shown.body;
}

// The variant comes from the profile, not from currentRender, so after ChangeCharacterModel has
// shown another character the flash still goes to the profile's own.
void CharacterModel::DoFlash(const std::shared_ptr<engine::Material>& flashMaterial, bool on) {
    if (characterCustomization)
        characterCustomization->DoFlash(CurrentVariantName(), PlayerInfo::Instance().currentThemeIndex(), flashMaterial, on);
}

engine::GameObject* CharacterModel::SetNewHelmet(engine::GameObject& root, std::string_view boardTemplate,
                                                 std::string name) {
    if (currentHelmet && !currentHelmet->destroyed()) currentHelmet->scene().Destroy(*currentHelmet);
    // Cleared before the new copy is made, so an unknown template leaves no current board rather
    // than a pointer to the destroyed one.
    currentHelmet = nullptr;
    // The modules and effects go with the old board; a caller that wants them on the new one adds
    // them again.
    DeleteHelmModels();
    engine::GameObject* board = engine::Templates::Instantiate(boardTemplate, &root.transform());
    if (!board) return nullptr;
    PlaceUnder(*board, root.transform(), 1.2f);
    board->name = std::move(name);
    if (menuPreviewLayer >= 0) {
        std::vector<engine::RenderComponent*> renderers;
        // Searches from the root, not from the new board, so other enabled renderers below it move
        // to the menu layer too. Disabled ones keep their layer.
        root.GetComponentsInChildren(renderers, false);
        for (engine::RenderComponent* r : renderers)
            if (r->enabled()) r->gameObject().SetLayer(menuPreviewLayer);
    }
    currentHelmet = board;
    return board;
}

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
    // Stored even when null, to keep both lists in step. Effects join only the first list, so an
    // index means the same module in both only if the modules were added before any effect.
    currentModuleHelmModelsRenderes.push_back(module->GetComponentInChildren<engine::RenderComponent>(true));
    if (isMenu && menuPreviewLayer >= 0) Utility::SetLayerRecursively(*module, menuPreviewLayer);
}

void CharacterModel::AddModuleHelmetMenuFX(std::string_view effectTemplate, engine::Transform& parent) {
    if (effectTemplate.empty()) return;
    engine::GameObject* effect = engine::Templates::Instantiate(effectTemplate, &parent);
    if (!effect) return;
    PlaceUnder(*effect, parent, 1.0f);
    currentModuleHelmModels.push_back(effect);
}

// Skips objects that are already destroyed and clears both lists together, so calling it again
// does nothing.
void CharacterModel::DeleteHelmModels() {
    for (engine::GameObject* module : currentModuleHelmModels)
        if (module && !module->destroyed()) module->scene().Destroy(*module);
    currentModuleHelmModels.clear();
    currentModuleHelmModelsRenderes.clear();
}

// The board and the magnet lose only their renderers, so their objects stay active and the magnet
// keeps its position as a target. The jetpack and the shield are switched off with everything
// below them.
void CharacterModel::HideAllPowerups() {
    ShowRenderer(meshHelmet, false);
    ShowRenderer(meshCoinMagnet, false);
    if (meshFlypack) meshFlypack->gameObject().SetActive(false);
    if (shield) shield->gameObject().SetActive(false);
}

void CharacterModel::HideBlobShadow() { ShowRenderer(meshBlobShadow, false); }
void CharacterModel::ShowBlobShadow() { ShowRenderer(meshBlobShadow, true); }

void CharacterModel::ShowFlypack(bool show) {
    if (meshFlypack) meshFlypack->gameObject().SetActive(show);
}

// Changes the object's active flag, not the renderer's enabled flag that HideAllPowerups clears.
void CharacterModel::ShowHelmetMount(bool show) {
    if (meshHelmet) meshHelmet->gameObject().SetActive(show);
}

engine::Animation* CharacterModel::GetAnimation() {
    // The reference set on the template wins over the search. Only a found player is remembered;
    // while there is none, each call searches again.
    if (!animationComponent_) animationComponent_ = characterAnimation ? characterAnimation : GetComponentInChildren<engine::Animation>(true);
    return animationComponent_;
}

engine::GameObject* CharacterModel::GetHelmetRoot() const { return helmetRoot ? &helmetRoot->gameObject() : nullptr; }

namespace {

// The idle component sits on the body's own object, so each variant has its own and currentRender
// decides which one is started or stopped.
AvatarAnimations* IdlesOf(engine::RenderComponent* body) {
    return body ? body->gameObject().GetComponent<AvatarAnimations>() : nullptr;
}

}  // namespace

void CharacterModel::StartIdleAnimations(ModelScreen) {
    if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StartIdleAnimations();
}

void CharacterModel::StartIdlePopupAnimations() {
    if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StartIdlePopupAnimations();
}

void CharacterModel::StopIdleAnimations() {
    if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StopIdleAnimations();
}

}  // namespace game
