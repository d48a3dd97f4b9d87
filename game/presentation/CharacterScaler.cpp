/*
 * Places a menu character according to the UI root's manual height. Start finds the camera and
 * root, picks the numbers for the anchor type and then applies depth, position and tilt; the
 * numbers must be chosen first because the other steps read them. Later, setting lookAtCamera
 * requests one new tilt, which Update performs before clearing the flag.
 */
#include "game/presentation/CharacterScaler.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/profile/Utils.h"
#include "game/ui/UIScreenController.h"

namespace game {

float CharacterScaler::_scaleDelta = 450;
float CharacterScaler::_scaleMultiplierForRotation = 56;

int CharacterScaler::ManualHeight() const { return _root ? _root->manualHeight : 0; }

void CharacterScaler::Start() {
    if (!_camera) _camera = Utils::FindComponentInThisOrParents<engine::Camera>(&transform());
    if (UIScreenController* ui = UIScreenController::Instance()) _root = ui->root;
    SetScreenRelatedSettings();
    if (!_root) engine::Log::Warning("CharacterScaler: the UI root is not set in the screen controller template");
    ScaleCharacter();
    PositionCharacter();
    RotateCharacter();
}

void CharacterScaler::Update() {
    if (!lookAtCamera) return;
    RotateCharacter();
    lookAtCamera = false;
}

void CharacterScaler::PositionCharacter() {
    transform().SetLocalPosition({_posX, _posY, transform().localPosition().z});
}

void CharacterScaler::ScaleCharacter() {
    const engine::Vec3 p = transform().localPosition();
    // A height of 854 with a delta of 450 gives a depth of 404.
    transform().SetLocalPosition({p.x, p.y, _scaleDelta != 0 ? static_cast<float>(ManualHeight()) - _scaleDelta : 0.0f});
}

void CharacterScaler::RotateCharacter() {
    if (!_camera) {
        engine::Log::Warning("CharacterScaler: the camera is not set in the character model template");
        return;
    }
    // A height of 854 tilts by 5 degrees; with a divisor of 56, a height of 966 gives 7. A divisor
    // of 0 means no tilt.
    const float a = _scaleMultiplierForRotation != 0
                        ? (static_cast<float>(ManualHeight()) - 854.0f) / _scaleMultiplierForRotation + 5.0f
                        : 0.0f;
    transform().SetLocalEulerAngles({-a, 0, 0});
}

void CharacterScaler::SetScreenRelatedSettings() {
    const int h = ManualHeight();
    switch (_anchorType) {
        case ScaleAnchorType::CharacterAnchor:
            _posX = 0, _posY = -25, _scaleMultiplierForRotation = 56, _scaleDelta = 450;
            break;
        case ScaleAnchorType::GameOverAnchor:
            // The halving is integer division: 855 gives 427 - 230 = 197.
            _posX = -70, _posY = static_cast<float>(h / 2 - 230), _scaleMultiplierForRotation = 32, _scaleDelta = 450;
            break;
        case ScaleAnchorType::TutorialPupupAnchor:
            _posX = 92, _posY = 40, _scaleMultiplierForRotation = 0, _scaleDelta = 380;
            break;
        case ScaleAnchorType::CelebrationPopupAnchor:
            // Using the height itself as the delta makes the depth zero at any nonzero height.
            _posX = 0, _posY = 0, _scaleMultiplierForRotation = 0, _scaleDelta = static_cast<float>(h);
            break;
    }
}

}  // namespace game
