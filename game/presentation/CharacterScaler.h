#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class UIRoot;
}  // namespace engine

namespace game {

/// Sits on a menu model anchor: once, when it first steps, moves the anchor in its plane, sets its depth
/// from the UI root's manual height and tilts it towards the camera by an angle that follows that height.
class CharacterScaler final : public engine::Component {
public:
    enum class ScaleAnchorType { CharacterAnchor = 0, GameOverAnchor = 1, TutorialPupupAnchor = 2, CelebrationPopupAnchor = 3 };

    bool lookAtCamera = false;
    engine::Camera* _camera = nullptr;
    ScaleAnchorType _anchorType = ScaleAnchorType::CharacterAnchor;
    float _posX = 90;
    float _posY = 225;
    engine::UIRoot* _root = nullptr;
    /// Shared by every anchor: each set-up writes them, every later tilt reads the last written.
    static float _scaleDelta;
    static float _scaleMultiplierForRotation;

    void Start() override;
    void Update() override;
    void PositionCharacter();
    void ScaleCharacter();
    void RotateCharacter();
    void SetScreenRelatedSettings();

private:
    int ManualHeight() const;
};

}  // namespace game
