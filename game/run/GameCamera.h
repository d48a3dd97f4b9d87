#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The follow camera: trails the runner through lanes and turns and plays the camera clips of the menu
/// and the run start.
class GameCamera final : public engine::Component {
public:
    static GameCamera* Instance();

    /// 0 follows at the start offset, 1 follows the running runner.
    int state = 0;
    float fieldOfView = 80;
    float aspect = 540.0f / 960.0f;

    void Awake() override;
    void OnDestroy() override;

    /// One follow step; called by the character states after the runner moved.
    void OnLateUpdate(bool reset);
    void StartReset();
    void BetweenReset();
    void SetCamRotation();
    void Shake(float magnitude, float duration, float frequencyMultiplier, float delay);
    /// Plays a clip of the camera's animation (from the start).
    void PlayClip(const std::string& name, float speed);
    void CrossFadeClip(const std::string& name, float seconds);
    const std::string& currentClip() const { return currentClip_; }
    /// The transform carrying the camera clips.
    engine::Transform& animatedTransform() const;

private:
    std::string currentClip_;
    static GameCamera* instance;
};

}  // namespace game
