#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/progression/Characters.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class Material;
class Shader;
}  // namespace engine

namespace game {

class CharacterModel;
class UIModelController;

/// A popup that shows one character model, posed or idling, under the menu's popup anchor. Nothing in
/// the game opens it yet; it is ready for the screens that will.
class CharacterPopup final : public UIBaseScreen {
public:
    CharacterModel* characterModel = nullptr;

    void Init() override;
    void OnDisable() override;
    /// Replaces the popup's model: at the offset from the anchor ((35, 23) without one), in the given
    /// rotation when posing (else Euler angles (50, 200, 0)), in the default look with power-ups and blob
    /// shadow hidden; posing plays the pose clip, otherwise the popup idle cycle.
    void SetCharacter(Characters::CharacterType type, std::optional<engine::Vec2> offset = std::nullopt,
                      std::optional<engine::Vec3> rotation = std::nullopt, float scale = 1, bool posing = false,
                      std::shared_ptr<engine::AnimationClip> poseClip = nullptr);

private:
    UIModelController* uimodelController = nullptr;
};

/// Fades and freezes a preview model: swaps its shaders, drives "_ShiftColor" (and the blob shadow's
/// "_Fade") with a freeze amount, and stops or restarts its idle clip.
class CharacterScreenController final : public engine::Component {
public:
    void OnDestroy() override;
    void Initialize(std::shared_ptr<engine::AnimationClip> idleClip, engine::Shader& characterShader,
                    engine::Shader& outfitShader, float characterFadeFactor, float shadowFadeFactor);
    /// 0 live, 1 frozen (clamped).
    void SetFreeze(float amount);
    float freeze() const { return _freeze; }
    engine::AnimationState* idleState() const { return _idleState; }
    const std::vector<std::shared_ptr<engine::Material>>& materials() const { return _materials; }
    const std::shared_ptr<engine::Material>& shadowMaterial() const { return _shadowMaterial; }

private:
    float _freeze = 1;
    bool _freezing = false, _defreezing = false, _wasFreezing = false, _wasDefreezing = false;
    engine::AnimationState* _idleState = nullptr;
    engine::Animation* _animation = nullptr;
    float _characterFadeFactor = 0.6f, _shadowFadeFactor = 0.7f;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::Vec4 _overlayColor{1.0f};
    std::shared_ptr<engine::Material> _shadowMaterial;
};

}  // namespace game
