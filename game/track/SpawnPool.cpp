/*
 * Recycles instances of a template by moving them between a waiting list and a handed-out list.
 * Awake registers the pool by name and fills the waiting list; GetObj takes from its front and
 * restores collision layers, and Put parks the object and appends it again. A PooledObject record
 * on each object carries the layers and the handed-out flag between those calls. LateUpdate walks
 * the handed-out list together with spawnedInfo_, so the two must stay equal in length and order.
 * A timed routine trims surplus waiting objects.
 */
#include "game/track/SpawnPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/powerups/PickupRotate.h"
#include "game/profile/Layers.h"
#include "game/run/GameCamera.h"
#include "game/track/Coin.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"

namespace game {

SpawnPoolsDict PoolManager::Pools;

namespace {

constexpr float kParkedY = -10000.0f;
constexpr float kDefaultSwitchDistance = 600.0f;

}  // namespace

// ---- registry ----

void SpawnPoolsDict::Add(SpawnPool& pool) {
    if (Find(pool.poolName)) {
        engine::Log::Error("A pool with the name '" + pool.poolName +
                               "' already exists. This should only happen if a SpawnPool with this name is added "
                               "to a scene twice.",
                           &pool.gameObject());
        return;
    }
    _pools.emplace_back(pool.poolName, &pool);
}

void SpawnPoolsDict::Remove(const SpawnPool& pool) {
    // Matches by address, not by name, so a pool refused for a duplicate name could not remove the
    // one that holds it.
    std::erase_if(_pools, [&](const auto& entry) { return entry.second == &pool; });
}

SpawnPool* SpawnPoolsDict::Find(const std::string& name) const {
    for (const auto& [key, pool] : _pools)
        if (key == name) return pool;
    return nullptr;
}

SpawnPool* SpawnPoolsDict::operator[](const std::string& name) const {
    if (SpawnPool* pool = Find(name)) return pool;
    engine::Log::Error("A Pool with the name '" + name + "' not found. \nPools=" + ToString());
    return nullptr;
}

std::string SpawnPoolsDict::ToString() const {
    std::string names;
    for (const auto& [key, pool] : _pools) names += (names.empty() ? "" : ", ") + key;
    return "[" + names + "]";
}

// ---- the pool ----

void SpawnPool::Awake() {
    PoolManager::Pools.Add(*this);
    // Add reports a duplicate only in the log, so looking the name up again tells whether this
    // pool got it. A refused pool still fills its lists and works for callers holding it directly.
    registered_ = PoolManager::Pools.Find(poolName) == this;
    spawned.clear();
    despawned.clear();
    spawnedInfo_.clear();
    GetObjs();
    // Objects found in the scene count towards the stock. With 3 found and warmStock 10, the loop
    // below makes 7, numbered 3 to 9; with 12 found, the stock rises to 12 and none is made.
    warmStock = std::max(warmStock, static_cast<int>(despawned.size()));
    // Made in one go at creation, so that play never has to.
    spawned.reserve(static_cast<std::size_t>(warmStock));
    spawnedInfo_.reserve(static_cast<std::size_t>(warmStock));
    despawned.reserve(static_cast<std::size_t>(warmStock));
    for (int i = static_cast<int>(despawned.size()); i < warmStock; ++i)
        if (!MakeNewObject(i)) break;
}

void SpawnPool::OnDestroy() {
    if (registered_) PoolManager::Pools.Remove(*this);
    registered_ = false;
}

void SpawnPool::OnEnable() { StartRoutine(CleanupRoutine(), "CleanUp"); }

engine::Routine SpawnPool::CleanupRoutine() {
    // The flag is tested only between waits, so a disabled pool's routine ends when its current
    // wait is over.
    while (enabled()) {
        CleanUp();
        co_await engine::WaitSeconds{cleanupIntervalInSeconds};
    }
}

void SpawnPool::CleanUp() {
    const int owned = static_cast<int>(spawned.size() + despawned.size());
    // A pass takes one more than the setting says (5 with the default of 4), but never eats into the warm
    // stock: a pool drained to nothing would have to create objects again during play.
    const int k = std::min({numDeletedPerCleanup + 1, static_cast<int>(despawned.size()), owned - warmStock});
    engine::Scene& scene = gameObject().scene();
    for (int i = 0; i < k; ++i) {
        engine::Transform* t = despawned.back();
        despawned.pop_back();
        scene.Destroy(t->gameObject());
    }
}

PooledObject& SpawnPool::Adopt(engine::Transform& object) {
    PooledObject* info = object.gameObject().GetComponent<PooledObject>();
    if (!info) info = &object.gameObject().AddComponent<PooledObject>();
    info->pool = this;
    // The layers are read afresh from the objects, so this has to run before Park moves them to
    // the pooled layer; otherwise GetObj would restore the wrong ones.
    info->colliderLayers.clear();
    std::vector<engine::Collider*> colliders;
    object.gameObject().GetComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders) {
        engine::GameObject* o = &c->gameObject();
        // An object with several colliders gets one entry, since the layer belongs to the object.
        if (std::none_of(info->colliderLayers.begin(), info->colliderLayers.end(),
                         [o](const auto& entry) { return entry.first == o; }))
            info->colliderLayers.emplace_back(o, o->layer());
    }
    info->rotate = object.gameObject().GetComponent<PickupRotate>();
    info->coin = object.gameObject().GetComponent<Coin>();
    return *info;
}

void SpawnPool::Park(engine::Transform& object, PooledObject& info) {
    object.SetParent(&transform(), true);
    engine::Vec3 p = object.position();
    p.y = kParkedY;
    object.SetPosition(p);
    const int pooled = Layers::Instance().Pooled;
    // A negative layer number means there is none to switch to, and the objects keep their own
    // layers.
    if (pooled >= 0)
        for (auto& [o, layer] : info.colliderLayers) o->SetLayer(pooled);
    info.handedOut = false;
}

void SpawnPool::GetObjs() {
    for (engine::Transform* child : transform().children()) {
        // Children without a TrackObject stay under the pool but never enter its lists.
        if (!child->gameObject().GetComponent<TrackObject>()) continue;
        Park(*child, Adopt(*child));
        despawned.push_back(child);
    }
}

engine::Transform* SpawnPool::MakeNewObject(int index) {
    engine::GameObject* made = engine::Templates::Instantiate(objectTemplate, &transform());
    if (!made) return nullptr;
    ++created_;
    engine::Transform& t = made->transform();
    // Index 3 with the default spacing lands at x -60. Park then sets y to the parked height but
    // keeps this x and z, so new objects wait side by side.
    t.SetPosition(spawnPoint + spawnSpacing * static_cast<float>(index));
    t.SetRotation(engine::Quat(1, 0, 0, 0));
    Park(t, Adopt(t));
    despawned.push_back(&t);
    return &t;
}

engine::Transform* SpawnPool::GetObj() {
    // An empty waiting list means every owned object is handed out, so their number serves as the
    // next index. The new object goes through the waiting list like the others and is taken from
    // there.
    if (despawned.empty() && !MakeNewObject(static_cast<int>(spawned.size()))) return nullptr;
    engine::Transform* t = despawned.front();
    // Taking from the front hands out the object that has waited longest, while clean-up removes
    // the latest arrivals from the back.
    despawned.erase(despawned.begin());
    if (!t->gameObject().activeInHierarchy()) t->gameObject().SetActive(true);
    PooledObject* info = t->gameObject().GetComponent<PooledObject>();
    if (!info) info = &Adopt(*t);
    for (auto& [o, layer] : info->colliderLayers) o->SetLayer(layer);
    info->handedOut = true;
    spawned.push_back(t);
    // Pushed together with spawned so that both lists share one index; the pointers are those
    // Adopt found on the object itself, not on its children.
    spawnedInfo_.push_back({info->rotate, info->coin});
    ++numberOfActiveObjs;
    numberOfActiveObjs_high = std::max(numberOfActiveObjs_high, numberOfActiveObjs);
    return t;
}

void SpawnPool::Put(std::span<engine::Transform* const> objects) {
    for (engine::Transform* t : objects) {
        if (!t) continue;
        PooledObject* info = t->gameObject().GetComponent<PooledObject>();
        // Given back twice: it is held once. One of ours that is not handed out is waiting already (every
        // path into `despawned` parks it, and only `GetObj` hands it out), so no search of the list.
        if (info && info->pool == this && !info->handedOut) continue;
        // An object without a record, or with another pool's, is taken over here. It is not in
        // this pool's handed-out list, so it joins the waiting ones without lowering the active
        // count.
        if (!info || info->pool != this) info = &Adopt(*t);
        Park(*t, *info);
        despawned.push_back(t);
        const auto it = std::find(spawned.begin(), spawned.end(), t);
        if (it == spawned.end()) continue;
        // The offset has to be taken before the next line erases from spawned, which invalidates
        // the iterator.
        spawnedInfo_.erase(spawnedInfo_.begin() + (it - spawned.begin()));
        spawned.erase(it);
        --numberOfActiveObjs;
    }
}

void SpawnPool::Put(const std::vector<TrackObject*>& objects) {
    for (TrackObject* o : objects)
        if (o) Put(&o->transform());
}

void SpawnPool::Drop(std::vector<engine::Transform*>& objects) {
    // Deactivation comes first, while the objects are still where the layout placed them; Put then
    // moves them away. The list must hold no null and must not be spawned itself, because Put
    // erases from that while iterating.
    for (engine::Transform* t : objects)
        if (TrackObject* o = t->gameObject().GetComponent<TrackObject>()) o->Deactivate();
    Put(objects);
    objects.clear();
}

bool SpawnPool::HeldTwice(const engine::Transform* object) const {
    return std::find(spawned.begin(), spawned.end(), object) != spawned.end() &&
           std::find(despawned.begin(), despawned.end(), object) != despawned.end();
}

void SpawnPool::LateUpdate() {
    if (spawned.empty()) return;
    // Both live in the pool's scene as long as it does.
    if (!viewer_)
        if (const GameCamera* camera = gameObject().scene().FindObjectOfType<GameCamera>()) viewer_ = &camera->transform();
    if (!track_) track_ = gameObject().scene().FindObjectOfType<Track>();
    // Without a track the switch distance falls back to 600.
    const float reach = track_ ? track_->aheadAlpha : kDefaultSwitchDistance;
    const engine::Vec3 eye = viewer_ ? viewer_->position() : engine::Vec3(0.0f);
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        const Spun info = spawnedInfo_[i];
        // A pickup that does not spin is worth a distance test only for a pending material switch,
        // and that needs a viewer to measure from.
        if (!info.rotate || !info.rotate->enabled()) {
            // Neither spins nor switches: a coin not seen (or taken) waits.
            if (!info.coin || info.coin->hasChanged || !viewer_) continue;
        }
        const engine::Vec3 d = spawned[i]->position() - eye;
        // Comparing squares avoids a root: an offset of (300, 0, 400) gives 250000, within the
        // 360000 of a 600 reach. Without a viewer everything that gets here counts as near, so
        // pickups keep spinning.
        const bool near = !viewer_ || d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach;
        // Spinning far off would not be seen: only the coins near enough to wear their opaque look turn.
        if (near && info.rotate && info.rotate->enabled()) info.rotate->PhasedRotate();
        if (near && info.coin && !info.coin->hasChanged) info.coin->ChangeMats();
    }
}

}  // namespace game
