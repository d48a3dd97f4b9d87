#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class Character;
class Game;
class Running;
class SpawnPool;
class TrackObject;

/// Pooled objects (coins) along the arc of the runner's jump at the current speed: with L the ground
/// distance of one jump, the point of ratio r lies L × (r − `curveOffset`) along its object's forward and
/// 4r(1 − r) × the jump's height above it. Laid from ratio `beginRatio` to `endRatio`, every `objSpacing`
/// along the ground, when its piece is laid; when the speed changes while laid, the coins are spread
/// evenly over the whole arc of the new speed.
class ObjJumpCurve final : public engine::Component {
public:
    std::string poolName = "Coin";
    /// The speed of the authoring preview.
    float speed = 100;
    float curveOffset = 0;
    float objSpacing = 15;
    float beginRatio = 0;
    float endRatio = 1;
    /// Activations minus deactivations, never below 0: only one set of coins is ever laid.
    int activation = 0;
    Character* character = nullptr;
    SpawnPool* pool = nullptr;
    std::vector<TrackObject*> objs;
    Game* game = nullptr;
    int previewSteps = 10;
    Running* running = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnActivate();
    void OnDeactivate();

    /// The world point of ratio `ratio` at the game's current level speed, or at `speed`.
    engine::Vec3 CalcJumpCurve(float ratio) const;
    engine::Vec3 CalcJumpCurve(float ratio, float atSpeed) const;
    /// Spreads the held coins evenly over the arc of `atSpeed` (a single coin goes to the top).
    void PositionObjs(float atSpeed);
    /// The ground distance of one jump at this speed.
    float JumpLength(float atSpeed) const;
    float JumpHeight() const;
    static float NormalizedJumpCurve(float z) { return 4 * z * (1 - z); }
    static float InvertedSpeed(float z);

private:
    float LevelSpeed() const;
    engine::Connection speedChanged_;
};

}  // namespace game
