#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace game {

class Coin;
class PickupRotate;
class SpawnPool;
class TrackObject;
class Track;

/// What a pool remembers of each object it owns: the layers of its colliders' objects (it parks them on
/// the "Pooled" layer, which meets nothing) and its spin and material switch.
class PooledObject final : public engine::Component {
public:
    SpawnPool* pool = nullptr;
    /// Objects carrying colliders, with the layer each has in play.
    std::vector<std::pair<engine::GameObject*, int>> colliderLayers;
    PickupRotate* rotate = nullptr;
    Coin* coin = nullptr;
    bool handedOut = false;
};

/// A named pool of one object template: layouts on the track take objects from it when their piece is
/// laid and give them back when it is dropped, so small objects laid many times (coins above all) are not
/// created and destroyed as the track moves on. Registers itself in `PoolManager::Pools` at creation.
///
/// Warm-up: at creation the pool makes `warmStock` objects (and takes the objects placed under it in the
/// scene); clean-up passes only ever destroy waiting objects made beyond that stock, so play never has to
/// create objects again once the stock covers the demand. Objects handed out keep their parent and
/// position (the caller places them); objects given back are parked under the pool far below the track,
/// active, on the "Pooled" layer.
///
/// Once per frame it spins the handed-out pickups whose `PickupRotate` is enabled and switches those within
/// the track's material-switch distance of the follow camera to their opaque materials.
class SpawnPool final : public engine::Component {
public:
    std::string poolName;
    /// What the pool instantiates (a template path, `engine::Templates`).
    std::string objectTemplate;
    /// Clean-up size: a pass destroys up to this many plus one waiting objects.
    int numDeletedPerCleanup = 4;
    float cleanupIntervalInSeconds = 5;
    /// Objects made at creation, never cleaned up (raised to the count found under the pool).
    int warmStock = 0;
    /// Handed out, in the order they were handed out.
    std::vector<engine::Transform*> spawned;
    /// Waiting; the front is handed out first, clean-up removes from the back.
    std::vector<engine::Transform*> despawned;
    int numberOfActiveObjs = 0;
    int numberOfActiveObjs_high = 0;
    engine::Vec3 spawnPoint{0, -10000, 0};
    engine::Vec3 spawnSpacing{-20, 0, 0};

    /// Registers the pool, collects the objects under it and makes the warm stock.
    void Awake() override;
    /// Starts the clean-up routine (its first pass at once).
    void OnEnable() override;
    void OnDestroy() override;
    /// The per-frame pass over the handed-out objects.
    void LateUpdate() override;

    /// The first waiting object, or a new one when none waits; it is active, keeps its parent and position,
    /// and is on its own layers again. None when the template cannot be instantiated.
    engine::Transform* GetObj();
    /// Instantiates the template at `spawnPoint` + `spawnSpacing` × index under the pool, waiting.
    engine::Transform* MakeNewObject(int index);
    /// Gives objects back: each is parked under the pool (world x and z kept, y -10000) and waits. An
    /// object already waiting is not taken twice.
    void Put(std::span<engine::Transform* const> objects);
    void Put(const std::vector<TrackObject*>& objects);
    void Put(engine::Transform* object) { Put(std::span<engine::Transform* const>(&object, 1)); }
    /// Drops what a layout laid: raises each object's track-object deactivation, gives them all back and
    /// empties the list.
    void Drop(std::vector<engine::Transform*>& objects);
    /// Collects the direct children carrying a `TrackObject`: they are handed out first.
    void GetObjs();
    /// One clean-up pass: destroys up to `numDeletedPerCleanup` + 1 waiting objects from the back, never
    /// below the warm stock.
    void CleanUp();

    /// Objects the pool has instantiated since its creation (the warm stock included).
    int created() const { return created_; }
    /// Whether the object is in both lists (never, while callers keep to the rules).
    bool HeldTwice(const engine::Transform* object) const;

private:
    engine::Routine CleanupRoutine();
    PooledObject& Adopt(engine::Transform& object);
    void Park(engine::Transform& object, PooledObject& info);
    /// The spin and the material switch of `spawned`'s entries, in its order: read by every frame's pass
    /// straight from this list rather than through each object's record.
    struct Spun {
        PickupRotate* rotate;
        Coin* coin;
    };
    std::vector<Spun> spawnedInfo_;
    int created_ = 0;
    bool registered_ = false;
    const engine::Transform* viewer_ = nullptr;
    const Track* track_ = nullptr;
};

/// The registry of pools by name (ordinal comparison).
class SpawnPoolsDict {
public:
    /// Registers the pool under its name; a name already taken logs an error and keeps the first pool.
    void Add(SpawnPool& pool);
    /// Forgets a pool (its scene ends).
    void Remove(const SpawnPool& pool);
    /// The pool of that name; none, with an error line naming it and the registered ones, when there is
    /// none.
    SpawnPool* operator[](const std::string& name) const;
    /// The pool of that name or none, silently.
    SpawnPool* Find(const std::string& name) const;
    /// "[" + the registered names joined by ", " + "]".
    std::string ToString() const;
    std::size_t size() const { return _pools.size(); }

private:
    /// In the order the pools registered.
    std::vector<std::pair<std::string, SpawnPool*>> _pools;
};

/// Holder of the one pool registry.
class PoolManager {
public:
    static SpawnPoolsDict Pools;
};

}  // namespace game
