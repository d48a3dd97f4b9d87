#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class Game;

/// Coins that come towards the runner: each frame the anchor's first child (a coin or coin group) is
/// placed from the runner's distance to the anchor along the anchor's forward, so that it reaches the
/// anchor when the runner does. Measured along the anchor's own axis, as the trains are, it stays right
/// after turns. After a crash, groups near the runner move on by themselves at the game's speed.
class MovingCoin final : public engine::Component {
public:
    /// Groups active on laid pieces.
    static std::vector<MovingCoin*> activecoins;
    bool autoPilot = false;
    /// Reach of the autopilot switch, in front of the runner.
    static inline float autoPilotActivationDistance = 200;
    /// The runner's transform (position source), taken once.
    const engine::Transform* characterController = nullptr;
    /// The anchor's local position at creation.
    engine::Vec3 originePos{0.0f};
    engine::Transform* coin = nullptr;
    Game* game = nullptr;
    /// Coin distance per unit of runner distance.
    float speed = 1;

    void Awake() override;
    /// Only while active: places the coins (or moves them on by themselves on autopilot).
    void Update() override;
    void OnDestroy() override;
    /// After a crash: every active group whose anchor lies less than `autoPilotActivationDistance` ahead
    /// of the runner moves on by itself.
    static void ActivateAutoPilot();

private:
    void OnActivate();
    void OnDeactivate();
    void Init();
    float Distance() const;
};

}  // namespace game
