/*
 * Decides which pickup, if any, stays at a spawn point. PerformSelection first adjusts the letter
 * and sprint weights, then, if the runner has moved far enough since the last choice, draws one
 * kind by weight among those whose own distance has passed. The winner's object goes to
 * objectsToVisit and the other candidates are switched off. State carries over between calls in
 * NewSpawmZ and each kind's spawnZ, so Restart has to clear it for a new run.
 */
#include "game/powerups/SpawnUpgradeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/SpawnUpgrade.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/Track.h"

namespace game {

SpawnUpgradeManager& SpawnUpgradeManager::Instance() { return engine::Services::Get<SpawnUpgradeManager>(); }

// Its own generator, apart from the shared one: the draws of the track's pieces stay as they were.
SpawnUpgradeManager::SpawnUpgradeManager() : randomGen_(0x53505741u) {
    // Read once, at construction; without a run 8 units count as a metre. A minimum of 100 metres
    // then becomes a distance of 800.
    const Game* game = Game::Instance();
    const float perMeter = game ? game->distancePerMeter : 8.0f;
    struct Row {
        PropType kind;
        engine::GameObject* SpawnUpgrade::*candidate;
    };
    const Row rows[] = {{PropType::letters, &SpawnUpgrade::dailyLetter},
                        {PropType::doubleMultiplier, &SpawnUpgrade::doubleScoreMultiplier},
                        {PropType::sprint, &SpawnUpgrade::sprintPickup},
                        {PropType::shield, &SpawnUpgrade::shield},
                        {PropType::coinmagnet, &SpawnUpgrade::magnetBooster},
                        {PropType::gem, &SpawnUpgrade::gem},
                        {PropType::chest, &SpawnUpgrade::mysteryBox}};
    // A kind with no entry in the upgrades table keeps PickupType's default weight and distance.
    for (const Row& row : rows) {
        PickupType t;
        t.kind = row.kind;
        t.ExtractCandidate = [m = row.candidate](const SpawnUpgrade& s) { return s.*m; };
        const auto it = Upgrades::upgrades.find(row.kind);
        if (it != Upgrades::upgrades.end()) {
            t.spawnProbability = it->second.spawnProbability;
            // The letters wait only for the gap.
            if (row.kind != PropType::letters)
                t.spawnDistanceMin = static_cast<float>(it->second.minimumMeters) * perMeter;
        }
        pickups.push_back(std::move(t));
    }
    // Kept because CheckSprintSpawnRate overwrites the live weight with zero and needs a value to
    // restore.
    sprintWeight_ = Kind(PropType::sprint).spawnProbability;
    runnerZ = [] {
        const Character* c = Character::Instance();
        return c ? c->z : 0.0f;
    };
}

SpawnUpgradeManager::PickupType& SpawnUpgradeManager::Kind(PropType kind) {
    for (PickupType& t : pickups)
        if (t.kind == kind) return t;
    // An unknown kind yields the first entry, the letters, so callers must ask only for kinds in
    // the table above.
    return pickups.front();
}

void SpawnUpgradeManager::Restart() {
    // The lowest float makes every kind eligible at once, whatever the z of the first spawn point.
    for (PickupType& t : pickups) t.spawnZ = std::numeric_limits<float>::lowest();
    NewSpawmZ = 0;
}

// The gap is measured between the runner's positions at two choices, not between the spawn points
// themselves.
bool SpawnUpgradeManager::CanSpawnPickup() const { return runnerZ() > NewSpawmZ + kSpawnGap; }

void SpawnUpgradeManager::CheckDailyLetterSpawnRate() {
    PickupType& letters = Kind(PropType::letters);
    const PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.GetNewDailyLetter() == 0) {
        letters.spawnProbability = 0;
    } else if (profile.dailyWordTimeLeft() > 0) {
        letters.spawnProbability = kDueLetterWeight;
    } else if (letters.spawnProbability != 0) {
        // Reached only while the weight is still non-zero, so the message appears once and not at
        // every spawn point.
        engine::Log::Info("time ran out sorry, no more letters for you");
        letters.spawnProbability = 0;
    }
}

void SpawnUpgradeManager::CheckSprintSpawnRate(const SpawnUpgrade& spawn) {
    PickupType& sprint = Kind(PropType::sprint);
    const Game* game = Game::Instance();
    if (spawn.outTunnel && !(game && game->IsInSprintMode())) {
        // Restores only a zeroed weight; any other value set on the kind is left alone.
        if (sprint.spawnProbability == 0) sprint.spawnProbability = sprintWeight_;
    } else {
        sprint.spawnProbability = 0;
    }
}

// Walks the running sum until it reaches r, which counts from 1. With weights {3, 0, 2}, r 1 to 3
// gives index 0 and r 4 or 5 gives index 2; zero and negative weights are never picked. An r above
// the total gives -1.
int SpawnUpgradeManager::Choose(const std::vector<std::int32_t>& weights, std::uint64_t r) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += static_cast<std::uint64_t>(std::max<std::int32_t>(weights[i], 0));
        if (weights[i] > 0 && sum >= r) return static_cast<int>(i);
    }
    return -1;
}

void SpawnUpgradeManager::PerformSelection(const SpawnUpgrade& spawn, std::vector<engine::GameObject*>& objectsToVisit) {
    const Track* track = Track::Instance();
    const float z = track ? track->GetDistanceSinceCharacterOrigin(spawn.transform().position()) : spawn.transform().position().z;
    PerformSelection(spawn, z, objectsToVisit);
}

void SpawnUpgradeManager::PerformSelection(const SpawnUpgrade& spawn, float z,
                                           std::vector<engine::GameObject*>& objectsToVisit) {
    CheckDailyLetterSpawnRate();
    CheckSprintSpawnRate(spawn);
    const PickupType* chosen = nullptr;
    if (CanSpawnPickup()) {
        // Member buffers reused between calls. The pointers lead into pickups, which must not grow
        // while they are in use.
        std::vector<PickupType*>& candidates = candidates_;
        std::vector<std::int32_t>& weights = weights_;
        candidates.clear();
        weights.clear();
        std::uint64_t total = 0;
        for (PickupType& t : pickups)
            if (t.spawnZ < z) {
                candidates.push_back(&t);
                weights.push_back(t.spawnProbability);
                total += static_cast<std::uint64_t>(std::max<std::int32_t>(t.spawnProbability, 0));
            }
        if (!candidates.empty()) {
            const std::uint64_t wide = (static_cast<std::uint64_t>(randomGen_.NextU32()) << 32) | randomGen_.NextU32();
            // Shifts the remainder to 1..total, as Choose expects. A total of zero avoids the
            // division, and Choose then finds nothing.
            const std::uint64_t r = total == 0 ? 1 : 1 + wide % total;
            const int k = Choose(weights, r);
            if (k >= 0) {
                PickupType* c = candidates[static_cast<std::size_t>(k)];
                // Blocks this kind until a spawn point lies beyond its minimum distance; other
                // kinds are unaffected.
                c->spawnZ = z + c->spawnDistanceMin;
                chosen = c;
            }
        }
    }
    lastChosen = chosen ? chosen->kind : PropType::_notset;
    // Runs even when nothing was drawn, so a spawn point inside the gap loses all its candidates.
    for (const PickupType& t : pickups) {
        engine::GameObject* candidate = t.ExtractCandidate(spawn);
        if (&t == chosen) {
            if (candidate) objectsToVisit.push_back(candidate);
            // The gap restarts even if this spawn point has no object for the chosen kind.
            NewSpawmZ = runnerZ();
        } else if (candidate) {
            candidate->SetActive(false);
        }
    }
}

}  // namespace game
