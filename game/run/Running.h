#pragma once
#include "engine/core/Event.h"
#include "game/run/CharacterState.h"

namespace engine {
class CharacterController;
}

namespace game {

class Character;
class CharacterRendering;
class Game;
class GameCamera;
class TrackPiece;

/// Running on foot: the state every run starts in and every power-up state returns to.
class Running final : public CharacterState {
public:
    enum class RunPositions { ground = 0, gear = 1, air = 2 };

    static Running* Instance();

    /// The run's field of view times the camera's aspect: 80 on the game's 540x960 screen, the field of
    /// view every run starts with, which the jetpack's landing and the end of a board's speed set go back to.
    float cameraFOV = 45;
    bool transitionFromPogostick = false;
    bool transitionFromHeight = false;
    RunPositions currentRunPosition = RunPositions::ground;
    float characterChangeTrackLength = 30;
    Character* character = nullptr;
    GameCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterRendering* characterRendering = nullptr;
    engine::Transform* characterTransform = nullptr;
    Game* game = nullptr;
    bool willTurnNextSegment = false;
    float xSensitivity = 0;

    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    void HandleCriticalHit(DieType type) override;
    void HandleDoubleTap() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void HandleSlope(const engine::Vec3& acceleration) override;

    void OnWillTurnNextSegment(TrackPiece* tp, int segment);
    void OnDoTurnEnd(TrackPiece* tp, int segment);
    bool IsInTransitionFromHeight() const { return transitionFromHeight; }
    /// On each landing: ground or on top of an obstacle, by the tag of what lies below.
    void UpdateGroundTag(engine::Transform& characterTransform);

private:
    /// Adds this frame's distance to the run's breakdown by position and lane.
    void CountDistance();

    engine::ConnectionSet connections_;
    static Running* instance;
};

}  // namespace game
