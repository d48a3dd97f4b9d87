#pragma once
#include <array>

#include "game/powerups/IPickup.h"
#include "game/track/TrackPiece.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Character;
class GameStats;

/// The commonest pickup, pooled under the name "Coin" and placed by the coin layouts. Its first child is
/// the pivot that carries (and spins) its visual; a halo may sit beside it. While far from the camera it
/// wears the track's fading materials and turns opaque once near (the pool's "ChangeMats").
class Coin final : public IPickup {
public:
    /// Coins added per pickup, before doubling.
    int worth = 1;
    Character* character = nullptr;
    GameStats* gameStats = nullptr;
    engine::Vec3 initialGlowPosition{0.0f};
    engine::Vec3 initialPivotPosition{0.0f};
    engine::Transform* pivot = nullptr;
    /// [0] the coin's mesh renderer, [1] the halo's (empty without a halo).
    std::array<TrackPiece::TrackRenderer, 2> renders{};
    engine::MeshRenderer* glowRender = nullptr;
    /// Switched to the opaque materials since it was last laid.
    bool hasChanged = false;

    engine::Transform* PivotTransform() const { return pivot; }

    /// Remembers the runner, the statistics, the pivot and the halo, and builds the renderer records.
    void Awake() override;
    /// Laid: collectable and visible, pivot and halo back where they were made (a magnet's pull undone).
    void OnActivate() override;
    /// Dropped: hidden, and back to the fading materials.
    void OnDeactivate() override;
    /// Counts the coin into the run (doubled with the profile's double coins), its achievements, the
    /// in-air and lane counters and the double skill's charge; plays the coin effects; hides it.
    void NotifyPickup(PickupParticles* effects) override;
    /// Near the camera: the opaque materials, once until it is given back.
    void ChangeMats();

    /// Coins counted by `NotifyPickup` since start-up (worth, doubled when doubled): a check for the
    /// run's coin counter.
    static inline long long collectedTotal = 0;
    /// Runner heights above the road from which a coin counts as taken in the air.
    static constexpr float kInAirHeight = 20;
};

}  // namespace game
