#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// The share of the way a spring of this strength covers in `deltaTime` seconds (strength 8 covers
/// about 0.12 of the way in one frame at 60 frames per second).
float SpringLerp(float strength, float deltaTime);

/// Pulls the object's position to `target` (local, or world with `worldSpace`) with a spring; disables
/// itself (raising `onFinished`) once there.
class SpringPosition final : public Component {
public:
    Vec3 target{0.0f};
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    Event<void()> onFinished;

    void Update() override;
    /// The object's spring (added when missing), set going.
    static SpringPosition& Begin(GameObject& object, const Vec3& target, float strength);
};

/// Pulls a clipping panel's view to `target` (the panel's local position): the panel's object moves and
/// its clip offset moves the other way, so the clip region stays on screen while the content scrolls.
class SpringPanel final : public Component {
public:
    Vec3 target{0.0f};
    float strength = 10;
    bool ignoreTimeScale = true;
    Event<void()> onFinished;

    void Update() override;
    static SpringPanel& Begin(GameObject& panelObject, const Vec3& target, float strength);
};

}  // namespace engine
