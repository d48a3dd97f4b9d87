/*
 * Works out camera shake offsets and keeps one component reachable through a static pointer, which
 * Awake sets and OnDestroy clears. The untimed offset comes from one random point scaled by frame
 * time, while the timed ones come from a routine that adds a point per step and fades the total.
 * Both end up in two stored vectors; nothing here applies them to the camera's transform.
 */
#include "game/run/CharacterCamera.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"

namespace game {
namespace {

engine::Vec3 InsideUnitSphere() {
    for (;;) {
        const engine::Vec3 p(engine::Random::RangeFloat(-1, 1), engine::Random::RangeFloat(-1, 1),
                             engine::Random::RangeFloat(-1, 1));
        // Points in the corners of the cube are drawn again: (0.8, 0.8, 0.8) has squared length
        // 1.92 and is refused.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

CharacterCamera* CharacterCamera::instance = nullptr;

CharacterCamera* CharacterCamera::Instance() {
    if (!instance) instance = Utils::FindObject<CharacterCamera>();
    return instance;
}

void CharacterCamera::Awake() {
    instance = this;
    camera_ = GetComponent<engine::Camera>();
    if (engine::Transform* parent = transform().parent())
        animation_ = parent->gameObject().GetComponent<engine::Animation>();
    if (!animation_) animation_ = GetComponent<engine::Animation>();
}

void CharacterCamera::OnDestroy() {
    // Another component may have taken the pointer in its own Awake, so it is cleared only by its
    // current holder.
    if (instance == this) instance = nullptr;
}

void CharacterCamera::FOVGip() {
    if (camera_) camera_->fieldOfView = 80;
}

void CharacterCamera::ResetShake() { shake_ = shakeTimed_ = engine::Vec3(0.0f); }

void CharacterCamera::Shake() { StartRoutine(ShakeOver(0.3f, 1, &shake_)); }

void CharacterCamera::Shake(float intensity, float duration) {
    StartRoutine(ShakeOver(duration, intensity, &shakeTimed_));
}

void CharacterCamera::Shake(float intensity) { shake_ = InsideUnitSphere() * intensity * engine::Time::deltaTime(); }

engine::Routine CharacterCamera::ShakeOver(float duration, float intensity, engine::Vec3* into) {
    engine::Vec3 sum(0.0f);
    co_await myTween::To(duration, [&sum, intensity, into](float t) {
        // The sum lives in the routine's frame, which stays alive while the tween is awaited, so
        // capturing it by reference holds. The factor (1 - t) brings the offset to zero at t = 1.
        sum += InsideUnitSphere() * intensity;
        *into = (1 - t) * sum * 100.0f * engine::Time::deltaTime();
    });
}

}  // namespace game
