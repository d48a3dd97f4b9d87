#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"
#include "game/powerups/PropType.h"
#include "game/run/CharacterState.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

struct ActiveProp;
class IPickup;
class InAirCoinsManager;

/// The jetpack state (also the turbo head start's flight): the runner rises to `flyHeight`, cruises at
/// twice the level speed over a stretch of track laid for the flight with a trail of coins in the air,
/// changes lanes by swipes, follows the corners by itself and is set down before the landing piece, where
/// the running state takes over. Collisions are off from take-off to the landing.
class Flypack final : public CharacterState {
public:
    /// The lane-change length of a flight (the coin trail eases between lanes over it).
    static constexpr float kChangeTrackLength = 60;

    static Flypack* Instance();

    // ---- settings ----
    float speedup = 2;
    float flyHeight = 95;
    float hitCeilingZPosition = 10;
    engine::ParticleSystem* ceilingBrickExpolsion = nullptr;
    float coinOffset = 200;
    float flyAheadDuration = 1.5f;
    float stopBeforeLandingChunkDistance = 50;
    float characterChangeTrackLength = kChangeTrackLength;
    float megaHeadstartFOV = 10;
    float trasitionTime = 1;
    bool headStart = false;
    /// Builds one group of headstart pickups (none: no groups).
    engine::GameObject* (*TurboHeadstartPickupPrefab)(engine::Transform* parent) = nullptr;
    PropType powerType = PropType::flypack;

    // ---- run-time ----
    bool isActive = false;
    std::shared_ptr<ActiveProp> Powerup;
    InAirCoinsManager* coinsManager = nullptr;
    std::array<engine::GameObject*, 3> HeadstartPickups{};
    std::vector<std::vector<IPickup*>> pickupLists;
    float flyingDuration = 0;
    float flypackSpeed = 0;
    float flyAheadDistance = 0;
    float flypackDistance = 0;
    float extendedFlyDuration = 0;
    float startTime = 0;
    float headStartDistance = 0;
    float headStartSpeed = 0;
    float currentHeadstartTime = 0;
    bool deactivateTurboHeadstart = false;

    /// A flight starts (true for a headstart flight).
    static engine::Event<void(bool)> OnStart;
    static engine::Event<void()> OnStop;
    static engine::Event<void()> OnDeactivateTurboHeadstart;
    static engine::Event<void()> OnHidTurboHeadstartButtons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    /// Right and left change lanes; nothing else is taken in flight.
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    /// The top menu: no headstart pending, its pickups hidden, and the runner's collisions back on (a
    /// flight left for the menu is never stepped to its landing).
    void HandleOnStageMenuSequence();
    void ResetPickups();
    /// Re-lays the flight stretch after the runner took the other branch of a junction in flight.
    void ResetDistance();
    /// Called by the track when a landing piece is laid: the headstart pickups over it (headstart only).
    void PlacePickups(engine::Transform& landingPiece);
    /// Lets go of the coins laid in the air for the flight.
    void ReleaseCoins();
    void NotifyOnStart(bool isHeadStart) { OnStart.Raise(isHeadStart); }
    void NotifyOnStop() { OnStop.Raise(); }

    /// The part of the flight under way (for the log and the autopilot).
    enum class Phase { None, Rise, Cruise };
    Phase phase() const { return phase_; }

private:
    /// The field of view blended from its value now to `target` over `trasitionTime` (a landing's target
    /// follows the board's speed set and gives way when another state takes over).
    void TweenFieldOfView(bool widen);

    Phase phase_ = Phase::None;
    engine::Connection stageMenuConnection_;
    static Flypack* instance;
};

}  // namespace game
