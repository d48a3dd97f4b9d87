#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/profile/VariableBool.h"

namespace engine {
class Collider;
}

namespace game {

class Character;
class Coin;
class OnTriggerObject;

/// The long-range collector of the hoverboard's Jumper and Glider abilities and of the super shoes: while
/// it is on, coins that enter its long trigger ahead of the runner are collected after the time their
/// distance takes at the pull speed, and other pickups at once. One switch for every caller, so a second
/// switch-on does not stack and one switch-off ends it; a new run starts with it off.
class LongMagnet final : public engine::Component {
public:
    /// The scene's collector, found on first use; none when the scene has none.
    static LongMagnet* Instance();

    /// Collection speed, units per second at normalized speed 1.
    float pullSpeed = 200;
    /// The long trigger (on this object).
    OnTriggerObject* coinMagnetCollider = nullptr;
    VariableBool longMagnetSuction;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Activate() { longMagnetSuction.Add(this); }
    void Deactivate() { longMagnetSuction.Remove(this); }
    bool IsOn() const { return longMagnetSuction.Value(); }
    /// A glider board is being ridden: callers that switch the collector off leave it on then.
    static bool ShouldBeActive();
    /// Switches off unless a glider board wants it on.
    void DeactivateUnlessNeeded() {
        if (!ShouldBeActive()) Deactivate();
    }

    /// The trigger met `collider`: a coin is pulled in, another pickup taken at once (none during a
    /// jetpack flight).
    void CoinHit(engine::Collider& collider);
    /// Seconds the collection of a coin `distance` away takes at the current speed.
    float PullDuration(float distance) const;

    /// Coins it collected since start-up.
    static inline int collectedTotal = 0;

private:
    engine::Routine Pull(Coin& coin);
    void DelegteInGameOne(bool value);
    void DelegteInGameTwo(bool value);

    Character* character_ = nullptr;
    engine::Connection hit_;
    engine::ConnectionSet connections_;
    static LongMagnet* instance_;
};

}  // namespace game
