#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animation;
class AudioSource;
class BoxCollider;
class RenderComponent;
}  // namespace engine

namespace game {

class Game;

/// A train that comes towards the runner. It is not driven by time: each frame its first child (the train)
/// is placed from the runner's distance to this anchor, so that it reaches the anchor exactly when the
/// runner does (or, with `willStop`, halts there when the runner is `stopDistance` before it). The
/// anchor's box collider stands for the train where the two meet. After a crash, nearby trains go on by
/// themselves at the game's speed (autopilot).
class MovingTrain final : public engine::Component {
public:
    enum class TrainType { train = 0, shield = 1 };
    enum class Direction { vertical = 0, acrossLTR = 1, acrossRTL = 2 };

    /// Only `train` resizes the collider to the meeting zone of a train of `trainCount` carriages.
    TrainType trainType = TrainType::shield;
    /// Trains currently active on laid pieces.
    static std::vector<MovingTrain*> activeTrains;
    bool autoPilot = false;
    /// Reach of the autopilot switch, in front of the runner.
    static inline float autoPilotActivationDistance = 200;
    /// The runner's transform (position source), taken once.
    const engine::Transform* characterController = nullptr;
    Game* game = nullptr;
    bool isInitialized = false;
    bool isPaused = false;
    /// Train distance per unit of runner distance.
    float speed = 1;
    engine::Transform* train = nullptr;
    engine::BoxCollider* trainCollider = nullptr;
    float trainCount = 3;
    engine::AudioSource* trainPassSource = nullptr;
    engine::AudioClipPtr trianPassClip;
    Direction direction = Direction::vertical;
    bool willStop = false;
    float stopDistance = 100;
    engine::Animation* anim = nullptr;
    /// Last local position given to the train, and the last signed distance computed.
    engine::Vec3 position{0.0f};
    float dis = 0;

    /// Length of one carriage: the collider of a `train` spans `trainCount` of them.
    static constexpr float kCarriageLength = 26;

    void Awake() override;
    /// Only while active: places the train (or moves it on by itself on autopilot).
    void Update() override;
    void OnDestroy() override;

    /// Takes the runner's transform once.
    void Init();
    /// Sound off and no further steps (a train that stopped short).
    void Stop();
    void HandleOnPauseChange(bool pause);
    /// After a crash: every active train whose near end is within `autoPilotActivationDistance` in front
    /// of the runner moves on by itself.
    static void ActivateAutoPilot();

private:
    void OnActivate();
    void OnDeactivate();
    engine::Vec3 Axis() const;
    /// The distance along the axis from the runner to the anchor (minus `stopDistance` with `willStop`).
    float Distance() const;
    engine::Connection pauseConnection_;
};

/// Shows a train object's renderers only while its track object is active.
class TrainRendererActivator final : public engine::Component {
public:
    std::vector<engine::RenderComponent*> renderers;

    void Awake() override;

private:
    void Show(bool on);
};

}  // namespace game
