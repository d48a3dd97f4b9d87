#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/PropType.h"
#include "game/profile/WeightedChoice.h"
#include "game/run/CharacterState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct ActiveProp;
class SpawnPool;
class SpringJumpCoinsManager;

/// The spring-jump state: one long leap along a height curve over `jumpDistance`, during which the runner
/// may change lanes (swipes) and collides with nothing; rows of coins along the arc and a mystery box with
/// a weighted prize beyond the landing point. A spring pad on the road starts it (`SpringJumpPickup`).
class SpringJump final : public CharacterState {
public:
    struct MovementCurve {
        /// Height in units of `jumpHeight` over the leap's progress 0..1.
        engine::AnimationCurve curve;
    };
    struct pickupWeight {
        std::string pickupName;
        PropType type = PropType::_notset;
    };

    static SpringJump* Instance();

    SpringJumpCoinsManager* coinsManager = nullptr;
    bool isActive = false;
    float jumpHeight = 95;
    float jumpDistance = 800;
    float characterChangeTrackLength = 60;
    PropType powerType = PropType::springJump;
    std::shared_ptr<ActiveProp> Powerup;
    MovementCurve jumpCurve;
    float fadeInPosition = 0.1f;
    float hangtimePosition = 0.5f;
    float finalJumpSpeed = 0;
    int rows = 5;
    int startRowPosition = 1;
    int endRowPosition = 1;
    /// Builds the mystery box (none: no box); its instance is kept in `mysteryBox`.
    engine::GameObject* (*mysteryBoxPrefab)(engine::Transform* parent) = nullptr;
    engine::GameObject* mysteryBox = nullptr;
    std::vector<pickupWeight> weightList;
    engine::Event<void()> OnStart, OnHangtime, OnStop;
    std::vector<IPickup*> list;
    /// The prize of each weight of `weightList` (none: a prize of nothing) and their weights.
    std::vector<IPickup*> prizes;
    WeightedChoice prizeWeights;
    bool reachedHangtime = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    /// Leaves the leap for the running state with a jump of `finalJumpSpeed`.
    void EndSpring();
    void Stop();
    void NotifyOnStart() { OnStart.Raise(); }
    void NotifyHangtime() { OnHangtime.Raise(); }
    void NotifyOnStop() { OnStop.Raise(); }
    /// Shows every pickup of the box again.
    void ResetPickup();
    /// Waits until the runner is 100 past `end`, then takes the rows and the box away.
    engine::Routine RemovePickups(float end);
    /// The top menu: the box hidden, the rows taken away and the runner's collisions back on (a leap left
    /// for the menu is never stepped to its end).
    void HandleOnStageMenu();
    /// Builds `prizes` and `prizeWeights` from `list` and `weightList` with the upgrade catalogue's weights.
    void BuildWeightedList();

    /// The game's box: a shield, a coin magnet and a double score, one of which shows at a time.
    static engine::GameObject* BuildPrizeBox(engine::Transform* parent);
    /// The weights naming the game's box's prizes.
    static std::vector<pickupWeight> PrizeWeights();

    /// The springs under the runner's feet, shown through a leap (made on the model the first time).
    void ShowSprings(bool show);
    const std::vector<engine::GameObject*>& springs() const { return springs_; }

private:
    engine::Connection stageMenuConnection_;
    std::vector<engine::GameObject*> springs_;
    const engine::Component* springsModel_ = nullptr;
    static SpringJump* instance;
};

/// The spring jump's coin rows: three coins across at a height, from the "Coin" pool.
class SpringJumpCoinsManager final : public engine::Component {
public:
    SpawnPool* pool = nullptr;
    std::vector<engine::Transform*> coins;

    void Awake() override;
    /// Three coins at `Track::GetPosition` (x, z) + up × height for x = 0, one and two lanes.
    void placeRow(float z, float height);
    void MoveCoin(const engine::Vec3& position);
    void ReleaseCoins();
};

/// The spring pad on the road: taking it starts the spring jump (not during a jetpack flight).
class SpringJumpPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

}  // namespace game
