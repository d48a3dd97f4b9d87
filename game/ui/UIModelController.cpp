/*
 * Builds the menu and celebration models from one template, placing each by the preset of its use.
 * ActivateModel is the common path: it clears or spares the existing models, instantiates under
 * the preset's anchor, then applies skin, helmet and layer. Models of the Character and Helms uses
 * are cached, so that ShowMenuCharacterModel and ShowHelmetMenuModel can change them in place.
 * Celebration calls raise isShownInCelebrate first, which lets the shop model survive beside
 * theirs. The animation routines move a celebration model after it has been made.
 */
#include "game/ui/UIModelController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utility.h"
#include "game/profile/Utils.h"
#include "game/run/Game.h"
#include "game/ui/CelebrationBackground.h"
#include "game/ui/HelmetModelPreviewFactory.h"

namespace game {

UIModelController* UIModelController::instance_ = nullptr;

UIModelController* UIModelController::Instance() {
    if (!instance_) instance_ = Utils::FindObject<UIModelController>();
    return instance_;
}

void UIModelController::Awake() {
    if (!instance_) instance_ = this;
}

void UIModelController::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying a second one leaves the
    // first reachable.
    if (instance_ == this) instance_ = nullptr;
}

// The presets are static, so the returned pointer stays valid, and the anchor is a member pointer,
// so one table serves any controller. The values run anchor, position, scale, rotation, cached,
// idles.
const UIModelController::Preset* UIModelController::PresetOf(ModelScreen use) {
    using M = ModelScreen;
    using C = UIModelController;
    static const Preset kCharacter{&C::CharacterAnchor, {0, -260, 0}, 26, {10, 180, 0}, true, true};
    static const Preset kHelms{&C::CharacterAnchor, {-30, 0, 100}, 21, {20, 154.5f, 358}, true, false};
    static const Preset kUnlock{&C::TutorialPopupAnchor, {-100, -137, -200}, 16, {0, 180, 0}, false, true};
    static const Preset kTopRun{&C::TutorialPopupAnchor, {-100, -137, -200}, 16, {0, 180, 0}, false, false};
    static const Preset kHelmUnlock{&C::TutorialPopupAnchor, {-100, -200, -200}, 16, {0, 180, 0}, false, false};
    static const Preset kHighScore{&C::TutorialPopupAnchor, {-100, -200, -200}, 16, {0, 180, 0}, false, true};
    switch (use) {
        case M::Character: return &kCharacter;
        case M::Helms: return &kHelms;
        case M::CelebrationCharacterUnlock: return &kUnlock;
        case M::CelebrationTopRun: return &kTopRun;
        case M::CelebrationHelmUnlock: return &kHelmUnlock;
        case M::CelebrationHighScore: return &kHighScore;
        default: return nullptr;
    }
}

void UIModelController::DestroyChildren(engine::GameObject* anchor) {
    if (!anchor) return;
    // A copy of the list, because SetParent below takes children off the anchor while the loop
    // runs.
    const std::vector<engine::Transform*> children = anchor->transform().children();
    for (engine::Transform* c : children) {
        // Gone from the anchor at once: a model made in the same frame must be the anchor's only child.
        c->SetParent(nullptr, false);
        c->gameObject().SetActive(false);
        anchor->scene().Destroy(c->gameObject());
    }
}

// Answers null when the use has no preset, its anchor is unset, or the template is unnamed or
// gives no object. By then old models may be cleared and the use is recorded, so a null result
// still changes state.
engine::GameObject* UIModelController::ActivateModel(Characters::CharacterType type, int themeIndex, ModelScreen use) {
    // The celebration flag spares the existing models for one call and is used up here: a
    // celebration adds its model beside the cached shop model, and the next ordinary activation
    // clears both.
    if (_cachedActiveModel && !isShownInCelebrate)
        ClearModels();
    else
        isShownInCelebrate = false;
    const auto entry = Characters::characterData.find(type);
    const std::string variant = entry == Characters::characterData.end() ? std::string(EnumName(type)) : entry->second.modelName;
    _currentActivatedScreenModel = use;
    const Preset* preset = PresetOf(use);
    if (!preset) return nullptr;
    engine::GameObject* anchor = this->*(preset->anchor);
    if (!anchor || ModelTemplate.empty()) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(ModelTemplate, &anchor->transform());
    if (!object) return nullptr;
    engine::Transform& t = object->transform();
    t.SetLocalPosition(preset->position);
    t.SetLocalScale(engine::Vec3(preset->scale));
    t.SetLocalEulerAngles(preset->rotation);
    // These uses take the anchor's layer before the skin changes; the other two wait until skin
    // and helmet are done, so that the walk covers the hierarchy those changes leave.
    const bool layerNow = use == ModelScreen::Character || use == ModelScreen::Helms ||
                          use == ModelScreen::CelebrationCharacterUnlock || use == ModelScreen::CelebrationTopRun;
    if (layerNow) Utility::SetLayerRecursively(*object, anchor->layer());
    CharacterModel* model = object->GetComponent<CharacterModel>();
    if (model) {
        model->ChangeCharacterModel(variant, themeIndex);
        model->HideAllPowerups();
    }
    if (use == ModelScreen::CelebrationHelmUnlock && model)
        if (HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance())
            factory->ChangeHelmet(currentCelebrateHelmType, model->GetHelmetRoot(), model->GetAnimation(), true,
                                  Helmet::HelmAbility::None);
    if (use == ModelScreen::CelebrationHelmUnlock || use == ModelScreen::CelebrationHighScore)
        Utility::SetLayerRecursively(*object, anchor->layer());
    if (model && preset->idles) model->StartIdleAnimations(use);
    engine::Log::Info("Menu model: " + variant + " (theme " + std::to_string(themeIndex) + ") under " + anchor->name);
    // Only Character and Helms are cached, so a celebration model never takes the shop model's
    // place in this pointer.
    if (preset->cached) _cachedActiveModel = model;
    if (use == ModelScreen::CelebrationCharacterUnlock || use == ModelScreen::CelebrationTopRun)
        _isCelebrationCharacterScreen = true;
    else if (use == ModelScreen::CelebrationHelmUnlock || use == ModelScreen::CelebrationHighScore)
        _isCelebrationCharacterScreen = false;
    return object;
}

void UIModelController::ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex) {
    // Without a cached model the same choice still builds one, as after ClearModels.
    if (type == _currentCharacterShownModel && themeIndex == _currentCThemeShownIndex && _cachedActiveModel) return;
    _currentCharacterShownModel = type;
    _currentCThemeShownIndex = themeIndex;
    if (!_cachedActiveModel) {
        ActivateModel(type, themeIndex, ModelScreen::Character);
        return;
    }
    const auto entry = Characters::characterData.find(type);
    // Re-skinned in place: the object keeps its anchor, place, scale and turn, and only skin,
    // power-ups and idle animation are set anew.
    _cachedActiveModel->ChangeCharacterModel(
        entry == Characters::characterData.end() ? std::string(EnumName(type)) : entry->second.modelName, themeIndex);
    _cachedActiveModel->HideAllPowerups();
    _cachedActiveModel->StartIdleAnimations(ModelScreen::Character);
}

void UIModelController::SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // The profile is written first, since the runner's refresh is given no arguments and goes by
    // the player info. Handlers are told last, when profile and runner agree.
    profile.SetCurrentCharacter(type);
    profile.SetCurrentThemeIndex(themeIndex);
    if (Game::Instance())
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            if (CharacterModel* runner = rendering->CharacterModel()) runner->ChangeCharacterOfPlayByPlayerInfo();
    _onChangedCurrentlyShownCharacter.Raise();
}

void UIModelController::SelectThemeForCurrentCharacterModel(int themeIndex) {
    _currentCThemeShownIndex = themeIndex;
    SelectCharacterForPlay(_currentCharacterShownModel, themeIndex);
}

void UIModelController::ActivateHelmetModel() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    // The board screen starts from the profile's character, dropping one that was only previewed.
    // The shown values follow, because ShowMenuCharacterModel compares against them.
    _currentCharacterShownModel = profile.currentCharacter();
    _currentCThemeShownIndex = profile.currentThemeIndex();
    ActivateModel(_currentCharacterShownModel, _currentCThemeShownIndex, ModelScreen::Helms);
    _onChangedCurrentHelmetShown.Raise();
}

// The type is recorded and handlers are told even when no model is cached or no factory exists.
void UIModelController::ShowHelmetMenuModel(Helmets::HelmType type, bool updateAnimation, Helmet::HelmAbility ability) {
    _currentHelmetShown = type;
    if (_cachedActiveModel)
        if (HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance())
            factory->ChangeHelmet(type, _cachedActiveModel->GetHelmetRoot(), _cachedActiveModel->GetAnimation(),
                                  updateAnimation, ability);
    _onChangedCurrentHelmetShown.Raise();
}

void UIModelController::SelectCurrentHelmShown(Helmets::HelmType type) {
    PlayerInfo::Instance().SetCurrentHelmet(type);
    // Handlers hear a choice through the same event as a preview; _currentHelmetShown stays as
    // ShowHelmetMenuModel left it.
    _onChangedCurrentHelmetShown.Raise();
}

engine::GameObject* UIModelController::ShowCharacterInCelebration(Characters::CharacterType type, int themeIndex,
                                                                  ModelScreen use) {
    isShownInCelebrate = true;
    return ActivateModel(type, themeIndex, use);
}

void UIModelController::ActivateCelebrationHelmWithStripes(Helmets::HelmType type, ModelScreen use) {
    isShownInCelebrate = true;
    currentCelebrateHelmType = type;
    const PlayerInfo& profile = PlayerInfo::Instance();
    // The high score shows the profile's character, other uses the one last shown in the menus;
    // the theme is the profile's in both cases.
    const Characters::CharacterType who =
        use == ModelScreen::CelebrationHighScore ? profile.currentCharacter() : _currentCharacterShownModel;
    ActivateModel(who, profile.currentThemeIndex(), use);
}

void UIModelController::DeactivateCelebrationPopupModels() {
    isShownInCelebrate = false;
    DestroyChildren(TutorialPopupAnchor);
}

void UIModelController::ClearTutorialPopup() { DestroyChildren(TutorialPopupAnchor); }

void UIModelController::ClearModels() {
    // Dropped together with the object it points into, so that a later ShowMenuCharacterModel
    // builds a new model rather than re-skinning a destroyed one.
    _cachedActiveModel = nullptr;
    DestroyChildren(CharacterAnchor);
    DestroyChildren(GameOverAnchor);
    DestroyChildren(TutorialPopupAnchor);
    DestroyChildren(CelebrationPopupAnchor);
}

// PresetOf has no entry for GameOver, so no model is made here; a cached shop model is still
// cleared unless the celebration flag is up.
void UIModelController::ActivateGameOverModel() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    ActivateModel(profile.currentCharacter(), profile.currentThemeIndex(), ModelScreen::GameOver);
}

// Works apart from ActivateModel: nothing is cached, no flag changes and the use is ignored.
// ClearTutorialPopup, DeactivateCelebrationPopupModels and ClearModels destroy the result, so the
// pointer must not be used after them.
CharacterModel* UIModelController::InstantiateCharacterModelForPopup(Characters::CharacterType type, int themeIndex,
                                                                     ModelScreen, const engine::Vec3& position,
                                                                     const engine::Vec3& rotation, float scale) {
    if (!TutorialPopupAnchor || ModelTemplate.empty()) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(ModelTemplate, &TutorialPopupAnchor->transform());
    if (!object) return nullptr;
    Utility::SetLayerRecursively(*object, TutorialPopupAnchor->layer());
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(engine::Vec3(scale));
    object->transform().SetLocalEulerAngles(rotation);
    CharacterModel* model = object->GetComponent<CharacterModel>();
    if (!model) return nullptr;
    const auto entry = Characters::characterData.find(type);
    model->ChangeCharacterModel(entry == Characters::characterData.end() ? std::string(EnumName(type)) : entry->second.modelName,
                                themeIndex);
    model->HideAllPowerups();
    model->StartIdleAnimations();
    return model;
}

engine::Connection UIModelController::AddOnChangedCurrentlyShownCharacterHandler(std::function<void()> handler) {
    return _onChangedCurrentlyShownCharacter.Add(std::move(handler));
}

engine::Connection UIModelController::AddOnChangedCurrentlyShownHelmetHandler(std::function<void()> handler) {
    return _onChangedCurrentHelmetShown.Add(std::move(handler));
}

// Sets the place outright rather than adding to the current one, so repeated poses do not drift.
// The background offset and both flags are ignored.
void UIModelController::UpdateCelebrationRotation(CharacterModel* model, const engine::Vec3& rotation,
                                                  const engine::Vec3& position, const engine::Vec3& positionOffset,
                                                  const engine::Vec3&, bool, bool) {
    if (!model) return;
    model->transform().SetLocalEulerAngles(rotation);
    model->transform().SetLocalPosition(position + positionOffset);
}

// Moves the model from CHAR_FROM_POS to CHAR_TO_POS over 3.5 seconds. The model and its clips are
// used across frames, so they must outlive the routine.
engine::Routine UIModelController::AnimateRunningCharacterForBragCelebration(engine::GameObject* model) {
    if (!model) co_return;
    engine::Animation* clips = model->GetComponentInChildren<engine::Animation>(true);
    if (clips) clips->Play("run2");
    model->transform().SetLocalPosition(CHAR_FROM_POS);
    float factor = 0;
    while (factor < 1) {
        // Capped so that a long frame lands exactly on the end. At factor 0.5 the particle speed
        // is 0.5 + 3 * 0.5 = 2 and the clip runs at 0.5; from 0.55 on the clip holds at 0.45.
        factor = std::min(1.0f, factor + engine::Time::deltaTime() / 3.5f);
        const float curve = celebrationBackground ? celebrationBackground->GetCelebrationAnimationCurveValue(factor) : factor;
        if (celebrationBackground) celebrationBackground->SetParticleAnimationSpeed(0.5f + (3.5f - 0.5f) * (1 - factor));
        if (clips)
            if (engine::AnimationState* run = clips->GetState("run2")) run->speed = std::clamp(1 - factor, 0.45f, 1.0f);
        model->transform().SetLocalPosition(CHAR_FROM_POS + (CHAR_TO_POS - CHAR_FROM_POS) * curve);
        co_yield 0;
    }
}

// For the high score this sets one pose and ends; otherwise it cycles three poses of 2.5 seconds
// and never ends by itself, so it must be stopped before the model is destroyed. ActivateModel has
// to run first, as it records the use and flag read here.
engine::Routine UIModelController::AnimateUnlockBackground(engine::GameObject* model) {
    CharacterModel* m = model ? model->GetComponent<CharacterModel>() : nullptr;
    if (_currentActivatedScreenModel == ModelScreen::CelebrationHighScore) {
        UpdateCelebrationRotation(m, {5, 210, 0}, {-80, -100, 0}, {0, 0, -100}, {}, false, false);
        co_return;
    }
    // Read once, so a later ActivateModel does not switch the poses of a running cycle.
    const bool character = _isCelebrationCharacterScreen;
    const engine::Vec3 charRot[3] = {{0, 130, 0}, {0, 180, 0}, {0, 240, 0}};
    const engine::Vec3 charOff[3] = {{-10, 0, -180}, {0, 0, -200}, {5, 0, -200}};
    const engine::Vec3 boardRot[3] = {{27, 205, 16}, {350, 140, 10}, {5, 210, 0}};
    const engine::Vec3 boardOff[3] = {{0, 0, -30}, {0, 0, -170}, {0, 0, -100}};
    for (int pose = 0;; pose = (pose + 1) % 3) {
        if (character)
            UpdateCelebrationRotation(m, charRot[pose], {-85, -110, 0}, charOff[pose], {}, false, false);
        else
            UpdateCelebrationRotation(m, boardRot[pose], {-80, -100, 0}, boardOff[pose], {}, false, false);
        co_await engine::WaitSeconds{2.5f};
    }
}

void UIModelController::SetAnchorsActive(bool active) {
    // TutorialPopupAnchor, which carries the celebration and popup models, is not switched here.
    for (engine::GameObject* a : {CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, PauseScreenAnchor})
        if (a) a->SetActive(active);
}

}  // namespace game
