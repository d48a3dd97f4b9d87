#pragma once
#include "engine/scene/Component.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/PropType.h"

namespace game {

/// The pickup kinds of the power-ups and prizes on the track: each does its own work when the runner takes
/// it (start a worn power-up, enter a character state, queue a mystery box, count a gem), plays the
/// power-up flash and is hidden by the base. A notification while it cannot be taken does nothing.
class ChestPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

/// A super mystery box (no score).
class PickupSuperChest final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

/// A gem: one key into the profile.
class GemPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

class ShieldPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

class CoinMagnetPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

class DoubleScoreMultiplierPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

/// Enters the jetpack state (ends a mine-cart ride without its exit effects).
class FlypackPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

/// Enters the sprint state.
class SprintPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

/// A second super mystery box that is no pickup: the runner's contact never reaches it. It follows only
/// the activation of its track object.
class SuperChestPickup final : public engine::Component {
public:
    bool canPickup = false;
    void Awake() override;
    void OnPickup(PickupParticles* effects);
};

/// Pickups of the power-up kinds (shield, magnet, double score, jetpack, sprint) taken since start-up,
/// for the program's summary.
class PowerupPickups {
public:
    static int Taken() { return taken; }
    static void Count(PropType kind);
    static inline int taken = 0;
};

}  // namespace game
