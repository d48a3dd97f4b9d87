#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/VisibilitySystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/CalcCircularPoint.h"

namespace game {

class Character;
class Game;

/// A moving part driven by the runner's approach rather than by time: its phase in the period `tRatio`
/// reaches `finishTime` exactly when the runner is level with it, and the pose (a local position or
/// rotation component) is `curve`(phase) × `vRatio`. Stepped only while its piece is laid. Its phase is
/// kept every step, but the pose is written only when some view could see it (most gears are out of
/// sight, and each moves many renderers).
class GearsAnimation final : public engine::Component, public engine::PosedInSight {
public:
    enum class AnimationType { Position = 0, Rotation = 1 };
    enum class Forward { Up = 0, Down = 1, Behind = 2, Forward = 3, Right = 4, Left = 5 };

    engine::AnimationCurve curve;
    float vRatio = 1;
    /// Seconds per period.
    float tRatio = 1;
    AnimationType type = AnimationType::Rotation;
    CalcCircularPoint::Axis axis = CalcCircularPoint::Axis::Z;
    Forward forward = Forward::Behind;
    /// The direction the runner comes from, taken when laid.
    engine::Vec3 forwardV3{0, 0, -1};
    float finishTime = 0;
    float curTime = 0;
    engine::Transform* curTrans = nullptr;
    /// Moving by itself, by the frame time.
    bool autoOperation = false;
    Character* character = nullptr;
    /// Gears switched together by `SetGearAnimationsAutoOperation` (nothing adds to it).
    static std::vector<GearsAnimation*> gearAnimations;

    void Awake() override;
    void OnEnable() override { SetValue(); }
    void Update() override;
    /// Stopped, it takes the pose of its phase now, so that nothing out of step is left to ask for.
    void OnDisable() override {
        if (poseAsked()) SetValue();
    }
    void OnDestroy() override { PoseTaken(); }
    void PoseInSight() override { SetValue(); }
    Ball SightBall() const override;
    static void SetGearAnimationsAutoOperation(bool on);
    /// Writes the pose of `curTime`.
    void SetValue();
    /// The phase for a runner `d` ahead along `forwardV3` at `speed`; the current phase when the speed
    /// gives none (standing still), so the pose stays finite.
    float PhaseFor(float d, float speed) const;

private:
    void OnActivate();
    void OnDeactivate();
    Game* game_ = nullptr;
    engine::Vec3 baseEuler_{0.0f};
    /// The ball around its renderers' bounds (taken once: the parts are rigid), and their layers.
    mutable float sightRadius_ = -1;
    mutable std::uint32_t sightLayers_ = 0;
};

}  // namespace game
