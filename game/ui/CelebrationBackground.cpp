/*
 * Shows, spins and hides a celebration backdrop, and lays out a ring of copies around a cloner.
 * The backdrop turns its root only while it is active and asked to rotate. The cloner works once,
 * as soon as it is built with a target: it reads the target's pose, then makes its copies from a
 * template.
 */
#include "game/ui/CelebrationBackground.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace game {

CelebrationBackground::CelebrationBackground() {
    // Fast out of the wings, easing into place.
    _celebrationAnimationCurve.AddKey({0, 0, 2, 2});
    _celebrationAnimationCurve.AddKey({1, 1, 0, 0});
}

bool CelebrationBackground::visible() const { return gameObject().activeSelf(); }

void CelebrationBackground::SetVisible(bool visible) { gameObject().SetActive(visible); }

void CelebrationBackground::Show(const engine::Vec3& rotation, bool animateStripes, bool rotateBackground) {
    if (!visible()) SetVisible(true);
    if (celebrationCloner && celebrationCloner->activeSelf() != animateStripes) celebrationCloner->SetActive(animateStripes);
    shouldRotate = rotateBackground;
    // Sets the angle outright, so whatever spin had built up in an earlier showing is dropped.
    if (backgroundRoot) backgroundRoot->SetEulerAngles(rotation);
    // Each showing starts with the stripes upright, even if they were inverted before.
    InvertParticlesDirection(false);
}

void CelebrationBackground::Hide() { SetVisible(false); }

void CelebrationBackground::InvertParticlesDirection(bool invert) {
    if (!celebrationCloner) return;
    engine::Transform& t = celebrationCloner->transform();
    t.SetLocalPosition(invert ? engine::Vec3(0, 100, 0) : engine::Vec3(0, -20, 0));
    t.SetLocalEulerAngles(invert ? engine::Vec3(0, 0, 180) : engine::Vec3(0.0f));
}

void CelebrationBackground::SetParticleAnimationSpeed(float speed) {
    std::vector<engine::ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* p : systems) p->simulationSpeed = speed;
}

void CelebrationBackground::Update() {
    // 45 degrees a second, a full turn in eight seconds at any frame rate.
    if (shouldRotate && backgroundRoot) backgroundRoot->Rotate({0, 0, 45.0f * engine::Time::deltaTime()});
}

void CelebrationClone::Build() {
    // A call without a target leaves `built_` false, so the ring can still be built once the
    // target is set.
    if (built_ || !_targetObject) return;
    built_ = true;
    const engine::Vec3 centre = transform().position();
    const engine::Quat base = _targetObject->transform().rotation();
    const engine::Vec3 scale = _targetObject->transform().localScale();
    CalcCircularPoint circle(_copyCount, _axis, _radius);
    for (int i = 0; i < _copyCount; ++i) {
        const engine::Vec3 at = centre + circle.CalcCenterOffset(i);
        engine::Quat rotation = base;
        if (_alignToCloner) {
            const engine::Vec3 inward = centre - at;
            const float len = std::sqrt(inward.x * inward.x + inward.y * inward.y + inward.z * inward.z);
            // The copy looks along the cloner's up axis with its own up towards the centre. With a
            // radius of 0 there is no inward direction, and a fixed up avoids dividing by zero.
            rotation = engine::Transform::LookRotation(transform().up(), len > 0 ? inward / len : engine::Vec3(0, 1, 0));
        }
        engine::GameObject* copy = engine::Templates::Instantiate(_targetTemplate, nullptr);
        if (!copy) break;
        copy->transform().SetPositionAndRotation(at, rotation);
        // Parented after being placed, keeping its world pose; the target's local scale is then
        // set under the new parent.
        copy->transform().SetParent(&transform(), true);
        copy->transform().SetLocalScale(scale);
    }
    if (_destroyOriginal) {
        gameObject().scene().Destroy(*_targetObject);
        _targetObject = nullptr;
    }
}

}  // namespace game
