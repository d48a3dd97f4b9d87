/*
 * Puts a character model into a popup and controls how a previewed character stands. The popup
 * part clears the preview before each new model and again when it closes. The controller part
 * collects an idle state and materials in Initialize, and SetFreeze then turns an amount from 0 to
 * 1 into a looping or held pose with matching shader values. Initialize has to come first, since
 * SetFreeze drives what it collected.
 */
#include "game/screens/CharacterPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterScaler.h"
#include "game/ui/UIModelController.h"
#include "game/ui/UIScreenController.h"

namespace game {

void CharacterPopup::Init() {
    UIBaseScreen::Init();
    uimodelController = UIModelController::Instance();
}

void CharacterPopup::OnDisable() {
    UIScreenController* ui = UIScreenController::Instance();
    // Leaves the models alone when the screen controller is already gone or being stopped from the
    // editor.
    if (!ui || ui->stoppingFromEditor) return;
    if (UIModelController* models = UIModelController::Instance()) models->ClearTutorialPopup();
    characterModel = nullptr;
}

void CharacterPopup::SetCharacter(Characters::CharacterType type, std::optional<engine::Vec2> offset,
                                  std::optional<engine::Vec3> rotation, float scale, bool posing,
                                  std::shared_ptr<engine::AnimationClip> poseClip) {
    // Falls back to the global instance, so a call before Init can work too.
    UIModelController* models = uimodelController ? uimodelController : UIModelController::Instance();
    if (!models) return;
    models->ClearTutorialPopup();
    // Dropped together with the cleared preview, so no pointer to the former model remains if
    // creating the next one fails.
    characterModel = nullptr;
    const engine::Vec2 at = offset.value_or(engine::Vec2(35, 23));
    // A posing call without a rotation stands in the idle angles.
    const engine::Vec3 angles = posing && rotation ? *rotation : engine::Vec3(50, 200, 0);
    characterModel = models->InstantiateCharacterModelForPopup(type, 0, UIModelController::ModelScreen::Popup,
                                                               {at.x, at.y, 50}, angles, scale);
    if (!characterModel) return;
    characterModel->HideBlobShadow();
    characterModel->HideAllPowerups();
    engine::Animation* animation = characterModel->GetAnimation();
    // The pose needs the flag, a clip and an Animation; if one is missing, the model gets its idle
    // animations.
    if (posing && poseClip && animation) {
        const std::string name = poseClip->name;
        animation->AddClip(poseClip, name);
        animation->Play(name);
    } else {
        characterModel->StartIdlePopupAnimations();
    }
    if (models->TutorialPopupAnchor)
        if (auto* scaler = models->TutorialPopupAnchor->GetComponent<CharacterScaler>()) scaler->lookAtCamera = true;
}

void CharacterScreenController::OnDestroy() { _shadowMaterial.reset(); }

void CharacterScreenController::Initialize(std::shared_ptr<engine::AnimationClip> idleClip, engine::Shader& characterShader,
                                           engine::Shader& outfitShader, float characterFadeFactor, float shadowFadeFactor) {
    _characterFadeFactor = characterFadeFactor;
    _shadowFadeFactor = shadowFadeFactor;
    _animation = gameObject().GetComponentInChildren<engine::Animation>(true);
    if (_animation && idleClip) {
        _idleState = _animation->AddClip(idleClip, idleClip->name);
        if (_idleState) {
            // The state is set up directly, without a Play call; SetFreeze later switches this
            // same state on and off.
            _idleState->enabled = true;
            _idleState->speed = 1;
            _idleState->weight = 1;
            _idleState->layer = 0;
            _idleState->blendMode = engine::AnimationBlendMode::Blend;
            _idleState->wrapMode = engine::WrapMode::Loop;
        }
    }
    std::vector<engine::RenderComponent*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::RenderComponent* r : renderers) {
        // The blob shadow stays out of the character materials: it keeps its shader and fades
        // through a value of its own. If there are several, the last one found is used.
        if (r->gameObject().name == "shadowPlane_blob") {
            if (!r->materials().empty()) _shadowMaterial = r->materials().front();
            continue;
        }
        for (const std::shared_ptr<engine::Material>& m : r->materials()) {
            // Read before SetShader replaces the shader, because the old name decides which
            // replacement the material gets.
            const bool outfit = m->shader().name() == "Custom/Distorted/Character seperated alpha";
            m->SetShader(outfit ? outfitShader : characterShader);
            m->SetColor("_Color", _overlayColor);
            _materials.push_back(m);
        }
    }
    // Starts fully frozen; it comes last because it needs the materials and the idle state
    // gathered above.
    SetFreeze(1);
}

void CharacterScreenController::SetFreeze(float amount) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    // Compared with the previous amount, so this must run before _freeze is overwritten. Going
    // from 0.2 to 0.6 sets _freezing, from 1 to 0.7 _defreezing, and an unchanged amount clears
    // both.
    _freezing = _freeze < a;
    _defreezing = _freeze > a;
    _freeze = a;
    if (_idleState && _animation) {
        if (a == 1) {
            // Reached at full freeze when the call before was not a freezing step. After such a
            // step the state is left enabled and goes on under ClampForever.
            if (!_wasFreezing) {
                // Stand still in the pose of this moment.
                _idleState->enabled = true;
                _animation->Sample();
                _idleState->enabled = false;
            }
        } else {
            // First step of a thaw: the loop starts from the beginning. Later steps skip this, or
            // each would restart the clip.
            if (!_wasDefreezing && _defreezing) {
                _idleState->enabled = true;
                _idleState->wrapMode = engine::WrapMode::Loop;
                _idleState->SetNormalizedTime(0);
                _wasFreezing = false;
            } else if (!_wasFreezing && _freezing) {
                // First step of a gradual freeze: the clip runs on to its end and holds there.
                // Only the fraction of the looped time is kept, so 3.25 becomes 0.25; left at
                // 3.25, it would already be past the end and jump to the last pose.
                _idleState->wrapMode = engine::WrapMode::ClampForever;
                const float t = _idleState->normalizedTime();
                _idleState->SetNormalizedTime(t - std::floor(t));
                _wasFreezing = true;
            }
            _idleState->enabled = true;
        }
    }
    // Stored after the tests above, which need the values of the previous call.
    _wasFreezing = _freezing;
    _wasDefreezing = _defreezing;
    // Both shader values grow in proportion to the amount: with a factor of 0.5, an amount of 0.4
    // gives 0.2.
    for (const std::shared_ptr<engine::Material>& m : _materials) m->SetFloat("_ShiftColor", a * _characterFadeFactor);
    if (_shadowMaterial) _shadowMaterial->SetFloat("_Fade", a * _shadowFadeFactor);
}

}  // namespace game
