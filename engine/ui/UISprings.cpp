/*
 * Covers a share of the remaining way to a target in each frame, so the motion starts fast and
 * slows near the end. Both `Begin` functions reuse a spring already on the object, so a second
 * call redirects a running one.
 */
#include "engine/ui/UISprings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"

namespace engine {
namespace {
/// Close enough to stop (squared distance).
constexpr float arrived = 0.0001f;
}

float SpringLerp(float strength, float deltaTime) {
    // A step of 0.001 * strength per millisecond of the frame, in closed form.
    deltaTime = std::min(deltaTime, 1.0f);
    // Strength 10 over 0.02 s gives k = 0.01 and 20 steps: 1 - 0.99^20, about 0.18 of the way.
    const float ms = std::round(deltaTime * 1000.0f);
    const float k = std::clamp(0.001f * strength, 0.0f, 1.0f);
    return 1.0f - std::pow(1.0f - k, ms);
}

SpringPosition& SpringPosition::Begin(GameObject& object, const Vec3& target, float strength) {
    SpringPosition* s = object.GetComponent<SpringPosition>();
    if (!s) s = &object.AddComponent<SpringPosition>();
    s->target = target;
    s->strength = strength;
    s->SetEnabled(true);
    return *s;
}

void SpringPosition::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Transform& t = transform();
    const Vec3 now = worldSpace ? t.position() : t.localPosition();
    Vec3 next = now + (target - now) * SpringLerp(strength, dt);
    const Vec3 left = target - next;
    // A share of what is left may not land on the target exactly, so within 0.01 units it snaps
    // there.
    const bool done = glm::dot(left, left) < arrived;
    if (done) next = target;
    if (worldSpace) t.SetPosition(next);
    else t.SetLocalPosition(next);
    if (done) {
        // Disabled before the event, so a handler can call `Begin` again and the spring stays on.
        SetEnabled(false);
        onFinished.Raise();
    }
}

SpringPanel& SpringPanel::Begin(GameObject& panelObject, const Vec3& target, float strength) {
    SpringPanel* s = panelObject.GetComponent<SpringPanel>();
    if (!s) s = &panelObject.AddComponent<SpringPanel>();
    s->target = target;
    s->strength = strength;
    s->SetEnabled(true);
    return *s;
}

void SpringPanel::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Transform& t = transform();
    const Vec3 before = t.localPosition();
    Vec3 next = before + (target - before) * SpringLerp(strength, dt);
    const Vec3 left = target - next;
    const bool done = glm::dot(left, left) < arrived;
    if (done) next = target;
    t.SetLocalPosition(next);
    // Takes the step really made, snap included, so local position plus clip offset stays
    // constant: 12 units up lowers the offset by 12.
    if (UIPanel* p = GetComponent<UIPanel>()) p->SetClipOffset(p->clipOffset() - Vec2(next - before));
    if (done) {
        SetEnabled(false);
        onFinished.Raise();
    }
}

}  // namespace engine
