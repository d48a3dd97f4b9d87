#pragma once
#include <string>

#include "engine/core/Random.h"
#include "game/presentation/ClipPlayer.h"

namespace game {

/// The loop a worn power-up or ride plays while it lasts: `Play` starts it at a random pitch in
/// [`minPitch`, `maxPitch`], `Stop` stops it when it plays.
class PowerupLoop : public ClipPlayer {
public:
    float minPitch = 0.8f;
    float maxPitch = 1.1f;

    void Awake() override;
    void Play() override;

protected:
    /// Its own draws, apart from the game's seeded generator.
    engine::Random random_{0x4C4F4F50u};
    explicit PowerupLoop(std::string clipName) : ClipPlayer(std::move(clipName), 0.4f) {}
};

/// The jetpack.
class FlybackLoop final : public PowerupLoop {
public:
    FlybackLoop() : PowerupLoop("flypackLoop") {}
};
/// The coin magnet.
class MagnetLoop final : public PowerupLoop {
public:
    MagnetLoop() : PowerupLoop("magnetLoop") {}
};
/// The shield.
class ShieldLoop final : public PowerupLoop {
public:
    ShieldLoop() : PowerupLoop("shieldLoop") {}
};
/// The mine-cart ride.
class TramcarLoop final : public PowerupLoop {
public:
    TramcarLoop() : PowerupLoop("tramcarLoop") {}
};

}  // namespace game
