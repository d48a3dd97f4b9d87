#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "game/powerups/PropType.h"

namespace engine {
class GameObject;
}

namespace game {

class SpawnUpgrade;

/// Chooses, for the whole run, which power-up each spawn point of a newly laid piece shows: power-ups
/// are spaced out along the run (a gap of runner travel since the last one placed), each kind waits its
/// own minimum distance past where it was last placed, weights come from the upgrades catalogue, the
/// sprint is never placed in tunnels or during a sprint, and a due letter of the daily word comes first.
class SpawnUpgradeManager {
public:
    /// One kind of pickup at the spawn points.
    struct PickupType {
        PropType kind = PropType::_notset;
        std::function<engine::GameObject*(const SpawnUpgrade&)> ExtractCandidate;
        /// Weight in the draw; 0 excludes the kind.
        std::int32_t spawnProbability = 0;
        /// How far past the spawn point where it was last placed the kind is eligible again.
        float spawnDistanceMin = 0;
        /// Eligible at spawn points beyond this distance.
        float spawnZ = std::numeric_limits<float>::lowest();
    };

    /// World units the runner travels after a power-up is placed before the next can be.
    static constexpr float kSpawnGap = 8000;
    /// The weight of a letter of the daily word that is due.
    static constexpr std::int32_t kDueLetterWeight = 1'500'000'000;

    /// Built on first use from the upgrades catalogue and the game's distance per meter.
    static SpawnUpgradeManager& Instance();
    SpawnUpgradeManager();

    /// The run starts: every kind eligible again, and the gap counts from the runner's start.
    void Restart();
    /// The draw for one spawn point at track distance `z`: the chosen candidate is appended to
    /// `objectsToVisit` (the caller switches it on), every other candidate is switched off.
    void PerformSelection(const SpawnUpgrade& spawn, std::vector<engine::GameObject*>& objectsToVisit);
    /// The same with the spawn point's distance given (the track computes it otherwise).
    void PerformSelection(const SpawnUpgrade& spawn, float z, std::vector<engine::GameObject*>& objectsToVisit);
    /// Whether the runner has gone the gap since the last power-up was placed.
    bool CanSpawnPickup() const;
    void CheckDailyLetterSpawnRate();
    void CheckSprintSpawnRate(const SpawnUpgrade& spawn);

    /// Among `candidates` (weights in order), the index the draw `r` (1..total) falls on: the first whose
    /// running sum (in 64 bits) reaches r; -1 when every weight is 0.
    static int Choose(const std::vector<std::int32_t>& weights, std::uint64_t r);

    /// In draw order: letter, double score, sprint, shield, magnet, gem, mystery box (the order breaks ties).
    std::vector<PickupType> pickups;
    PickupType& Kind(PropType kind);
    /// The runner's distance when the last power-up was placed.
    static inline float NewSpawmZ = 0;
    /// The runner's distance, read by `CanSpawnPickup` (the runner's z when none is given).
    std::function<float()> runnerZ;
    /// The kind chosen by the last draw (none when nothing was).
    PropType lastChosen = PropType::_notset;

private:
    engine::Random randomGen_;
    std::int32_t sprintWeight_ = 0;
    // The draw's candidate lists, kept for their room: a draw comes with every spawn point laid.
    std::vector<PickupType*> candidates_;
    std::vector<std::int32_t> weights_;
};

}  // namespace game
