#pragma once
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/CalcCircularPoint.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// The backdrop behind the celebration models: a background that can spin and a holder of stripes
/// around it, with an easing curve the brag run reads.
class CelebrationBackground final : public engine::Component {
public:
    engine::Transform* backgroundRoot = nullptr;
    engine::GameObject* celebrationCloner = nullptr;
    engine::AnimationCurve _celebrationAnimationCurve;
    bool shouldRotate = false;

    CelebrationBackground();

    bool visible() const;
    void SetVisible(bool visible);
    void Show(const engine::Vec3& rotation, bool animateStripes, bool rotateBackground);
    void Hide();
    void InvertParticlesDirection(bool invert);
    /// Every active particle system under the backdrop plays at that speed.
    void SetParticleAnimationSpeed(float speed);
    float GetCelebrationAnimationCurveValue(float position) const { return _celebrationAnimationCurve.Evaluate(position); }
    void Update() override;
};

/// Copies one object around a circle when it is created (by default the original goes). The copies come
/// from the original's template.
class CelebrationClone final : public engine::Component {
public:
    /// The object to copy and the template it was made from.
    engine::GameObject* _targetObject = nullptr;
    std::string _targetTemplate;
    int _copyCount = 4;
    bool _destroyOriginal = true;
    float _radius = 1;
    CalcCircularPoint::Axis _axis = CalcCircularPoint::Axis::Z;
    bool _alignToCloner = true;

    /// Lays out the ring (once; `Awake` calls it for a cloner made with its target set).
    void Build();
    void Awake() override { Build(); }

private:
    bool built_ = false;
};

}  // namespace game
