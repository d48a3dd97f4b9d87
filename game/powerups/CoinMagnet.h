#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"

namespace engine {
class Collider;
}

namespace game {

struct ActiveProp;
class Character;
class Coin;
class OnTriggerObject;

/// The coin magnet, a worn power-up: while it lasts, the coins that enter the trigger around the runner
/// (on its object, off otherwise) at the runner's height level are pulled to the runner and collected. It
/// keeps running through a jetpack or sprint.
class CoinMagnet final : public engine::Component, public CharacterAttachment {
public:
    /// The scene's magnet, found on first use; none when the scene has none.
    static CoinMagnet* Instance();

    /// Pull speed in world units per second at the lowest level speed; faster as the run speeds up.
    float pullSpeed = 150;
    AudioClipInfo powerDownSound;
    std::shared_ptr<ActiveProp> Powerup;
    /// The runner's magnet trigger (on this object).
    OnTriggerObject* coinMagnetCollider = nullptr;

    bool IsActive() const { return isActive; }

    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    void Reset() override { isPaused = false; }
    const char* LogName() const override { return "coin magnet"; }

    /// The start and end steps of its routine.
    void Before();
    void After();
    /// The magnet trigger met `collider`: a coin at the runner's height level is pulled in.
    void CoinTriggerHit(engine::Collider& collider);
    /// Whether a runner at height `runnerY` pulls a coin at `coinY` (both 70 or more, both in 0-70, or
    /// both below 0).
    static bool SameHeightBand(float runnerY, float coinY);
    /// Seconds a pull from `distance` away takes at the current speed.
    float PullDuration(float distance) const;

    /// Coins pulled since start-up.
    static inline int pulledTotal = 0;

private:
    engine::Routine Pull(Coin& coin);
    /// Where pulled coins fly to: the model's magnet, or this object.
    engine::Vec3 PullTarget() const;
    void EnableTrigger(bool on);

    Character* character_ = nullptr;
    engine::Connection hit_;
    static CoinMagnet* instance_;
};

}  // namespace game
