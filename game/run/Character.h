#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/Variable.h"

namespace engine {
class CharacterController;
}

namespace game {

class TrackPiece;

/// The runner: moves along the current piece's path with lanes, jumps, rolls and turns, and raises the
/// run's character events. It has no per-frame step of its own: the current character state calls
/// `ApplyGravity`, `MoveForwardMixture` and `CheckInAirJump` in that order.
class Character final : public engine::Component {
public:
    enum class CriticalHitType { Scene = 0, Gear = 1, MovingTrain = 2, Fall = 3, None = 4 };

    static Character* Instance();

    // ---- state the run core reads ----
    float z = 0;
    int trackIndex = 1;
    float trackMovement = 0;
    float verticalSpeed = 0;
    float lastGroundedY = 0;
    bool inAirJump = false;
    bool IsJumping = false;
    bool IsFalling = false;
    bool IsStumbling = false;
    bool DoTurnLeftNextSegment = false;
    bool DoTurnRightNextSegment = false;
    Variable<bool> IsGrounded{true};
    TrackPiece* currentTrackPiece = nullptr;
    engine::CharacterController* characterController = nullptr;
    float gravity = 200;

    // ---- events ----
    engine::Event<void(CriticalHitType)> OnCriticalHit;
    engine::Event<void()> OnStumble;
    engine::Event<void(engine::Transform&)> OnLanding;
    engine::Event<void()> OnJump;
    engine::Event<void()> OnRoll;
    engine::Event<void(int)> OnChangeTrack;

    void Awake() override;
    void OnDestroy() override;

    /// Subscribes to the objects the character created in its own set-up; called once by the game.
    void Initialize();
    /// Back to the start of the chain, middle lane, standing.
    void Restart();
    void ApplyGravity();
    void MoveForwardMixture();
    void CheckInAirJump();
    void MoveWithGravity();
    void Jump();
    void Roll();
    void ChangeTrack(int movement, float duration);
    void NotLean();
    void doTurnLeft();
    void doTurnRight();
    void StopStumble() { IsStumbling = false; }
    /// Ground contact reported by the movement capsule (true without one).
    bool ControllerGrounded() const;
    /// Moves the movement capsule (or the transform when there is none).
    void MoveController(const engine::Vec3& displacement);
    void SetColliderEnabled(bool on);
    /// Carries the runner back to the last checkpoint over `seconds` (tutorial track).
    void SetBackToCheckPoint(float seconds);
    bool IsInTramcar() const;
    void Slope(float amount);
    /// The tag of the collider straight below the runner, or none.
    std::optional<std::string> GroundTagBelow() const;

private:
    static Character* instance;
};

}  // namespace game
