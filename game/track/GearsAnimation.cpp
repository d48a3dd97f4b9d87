#include "game/track/GearsAnimation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/TrackObject.h"

namespace game {

std::vector<GearsAnimation*> GearsAnimation::gearAnimations;

namespace {

/// The fractional part in [0, 1).
float Repeat(float t) {
    const float r = t - std::floor(t);
    return r < 1.0f ? r : 0.0f;
}

}  // namespace

void GearsAnimation::Awake() {
    curTrans = &transform();
    baseEuler_ = curTrans->localEulerAngles();
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] { OnActivate(); });
    hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
    game_ = gameObject().scene().FindObjectOfType<Game>(true);
    SetEnabled(false);
}

void GearsAnimation::SetGearAnimationsAutoOperation(bool on) {
    for (GearsAnimation* g : gearAnimations) g->autoOperation = on;
}

void GearsAnimation::OnActivate() {
    SetEnabled(true);
    // The direction below is read off the pose: it must be the pose of the current phase.
    if (poseAsked()) SetValue();
    autoOperation = false;
    const engine::Transform& t = transform();
    switch (forward) {
        case Forward::Up: forwardV3 = t.up(); break;
        case Forward::Down: forwardV3 = -t.up(); break;
        case Forward::Behind: forwardV3 = -t.forward(); break;
        case Forward::Forward: forwardV3 = t.forward(); break;
        case Forward::Right: forwardV3 = t.right(); break;
        case Forward::Left: forwardV3 = -t.right(); break;
    }
}

void GearsAnimation::OnDeactivate() {
    autoOperation = false;
    SetEnabled(false);
}

float GearsAnimation::PhaseFor(float d, float speed) const {
    if (!(speed > 0) || !(tRatio > 0) || !std::isfinite(d)) return curTime;
    return Repeat((finishTime * tRatio - d / speed) / tRatio);
}

void GearsAnimation::Update() {
    if (autoOperation) {
        // By itself: one period every `tRatio` seconds.
        if (tRatio > 0) curTime = Repeat(curTime + engine::Time::deltaTime() / tRatio);
        PoseWhenSeen();
        return;
    }
    if (!character) character = Character::Instance();
    if (!character) return;
    const float d = glm::dot(transform().position() - character->transform().position(), forwardV3);
    curTime = PhaseFor(d, game_ ? game_->currentSpeed : 0.0f);
    PoseWhenSeen();
}

engine::PosedInSight::Ball GearsAnimation::SightBall() const {
    const engine::Vec3 centre = transform().position();
    if (sightRadius_ < 0) {
        // Each part turns rigidly about the centre, so every pose's box stays within the farthest corner of
        // its box now; a margin covers rounding.
        static std::vector<engine::RenderComponent*> renderers;  // kept: gears are laid often
        renderers.clear();
        gameObject().GetComponentsInChildren<engine::RenderComponent>(renderers, true);
        float far = 0;
        for (engine::RenderComponent* r : renderers) {
            const engine::Bounds b = r->bounds();
            const engine::Vec3 reach = glm::max(glm::abs(b.min - centre), glm::abs(b.max - centre));
            far = std::max(far, glm::length(reach));
            sightLayers_ |= 1u << (r->gameObject().layer() & 31);
        }
        sightRadius_ = far * 1.01f + 0.01f;
    }
    return {centre, sightRadius_, sightLayers_};
}

void GearsAnimation::SetValue() {
    PoseTaken();
    if (!curTrans) return;
    // Angles start from those authored, not from those read back from the rotation, which may come back
    // as another triple for the same turn.
    engine::Vec3 v = type == AnimationType::Position ? curTrans->localPosition() : baseEuler_;
    const int i = std::clamp(static_cast<int>(axis), 0, 2);
    v[i] = curve.Evaluate(curTime) * vRatio;
    if (type == AnimationType::Position)
        curTrans->SetLocalPosition(v);
    else
        curTrans->SetLocalEulerAngles(v);
}

}  // namespace game
