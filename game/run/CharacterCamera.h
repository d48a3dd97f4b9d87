#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

namespace game {

/// A second camera component a scene may carry beside the follow camera. Nothing in the game drives it:
/// its per-frame step does nothing and nothing reads its shake vectors; its operations are kept for
/// scenes and tools that call them.
class CharacterCamera : public engine::Component {
public:
    /// The scene's one instance, found on first use; none when the scene has no such component.
    static CharacterCamera* Instance();

    engine::Transform* position = nullptr;
    engine::Transform* target = nullptr;
    float speed = 0;

    /// Sets the camera's field of view to 80 degrees.
    void FOVGip();
    void ResetShake();
    /// Over 0.3 s, sums random points inside the unit sphere; the first shake vector becomes
    /// (1 - t) x sum x 100 x frame time.
    void Shake();
    /// As `Shake()` over `duration`, with the points scaled by `intensity`, into the second vector.
    void Shake(float intensity, float duration);
    /// The first shake vector becomes a random point inside the unit sphere x `intensity` x frame time.
    void Shake(float intensity);

    const engine::Vec3& shake() const { return shake_; }
    const engine::Vec3& shakeTimed() const { return shakeTimed_; }
    engine::Camera* Camera() const { return camera_; }
    engine::Animation* Animation() const { return animation_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShakeOver(float duration, float intensity, engine::Vec3* into);

    static CharacterCamera* instance;
    engine::Camera* camera_ = nullptr;
    engine::Animation* animation_ = nullptr;
    engine::Vec3 shake_{0.0f};
    engine::Vec3 shakeTimed_{0.0f};
};

}  // namespace game
