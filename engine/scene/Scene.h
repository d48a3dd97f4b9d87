#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// The live world: every scene object, the per-frame walk over their components, the routine scheduler
/// and the end-of-frame destruction. One scene is current at a time (`Scene::Current()`); tests make
/// their own.
///
/// Rules the game relies on:
///  - Activation and enabling take effect at once. A component enabled during a frame's walks (from
///    `RunStarts` to `FlushDestroyed`) first updates in the next frame (after its `Start` when it has not
///    started yet), even when it had been updated before; one disabled or destroyed during a walk is
///    skipped from then on (the rest of the frame's `Update` and `LateUpdate` calls included).
///  - `Destroy` takes effect at `FlushDestroyed`, the end of the frame: the objects' components get
///    `OnDisable` (when enabled) and `OnDestroy`, their routines end, and the objects leave the scene.
///    Until then they are still found by the lookups. A child moved out of a destroyed object before the
///    end of the frame stays.
///  - Memory is released only outside the walks: a scene load or `Clear` from inside a callback
///    destroys at once (callbacks run, `destroyed()` is true) but frees the objects at the next
///    `FlushDestroyed` outside any walk, so the walk in progress stays valid.
///  - A routine is advanced at most once per frame: its first step runs when it is started, and one
///    started during the frame (from `RunStarts` on) is advanced again only in the next frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    /// Makes this scene current (none: a fresh default scene is made on next use).
    static void SetCurrent(Scene* scene);

    /// A new active object at the root, or under `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Marks the object (with its descendants) or one component for removal at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Keeps the root object (and its tree) alive when scenes are unloaded.
    void DontDestroyOnLoad(GameObject& object);
    /// Removes every object of this build index (scene unload); persistent objects stay.
    void UnloadSceneObjects(int buildIndex);
    /// Removes every object that is not kept across loads (single-mode scene load).
    void UnloadNonPersistentObjects();
    /// Removes every object at once (test teardown, quitting).
    void Clear();

    /// Build index given to objects created from now on.
    void SetActiveSceneIndex(int index) { activeSceneIndex_ = index; }
    int activeSceneIndex() const { return activeSceneIndex_; }

    /// Creation batch: components added inside are woken (Awake, then OnEnable) only when the outermost
    /// batch ends, in tree order.
    void BeginBatch();
    void EndBatch();

    // ---- frame phases (called by the frame loop in this order) ----
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    /// Resumes the routines waiting for the end of the frame (`WaitEndOfFrame`), after drawing.
    void RunEndOfFrame();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    // ---- lookup ----
    /// First active object with this name (or "/"-separated path from a root); none when missing.
    GameObject* Find(std::string_view nameOrPath) const;
    std::vector<GameObject*> RootObjects() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (T* p = o->GetComponent<T>()) return p;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            o->GetComponents<T>(out);
        }
        return out;
    }
    std::size_t objectCount() const { return objects_.size(); }
    /// The live object with this id (ids are never reused); none once it is destroyed.
    GameObject* FindById(std::uint64_t id) const;

    // ---- routines ----
    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name);
    void StopRoutine(std::uint64_t id);
    void StopRoutine(const Component& owner, std::string_view name);
    void StopAllRoutines(const Component& owner);
    bool IsRoutineRunning(std::uint64_t id) const;
    /// Whether a routine of that name started on the component still runs.
    bool IsRoutineRunning(const Component& owner, std::string_view name) const;
    /// Stops the component's routines whose names start with the prefix.
    void StopRoutinesWithPrefix(const Component& owner, std::string_view prefix);
    std::size_t runningRoutineCount() const;

private:
    friend class GameObject;
    friend class Component;
    struct RoutineEntry {
        Component* owner;
        std::uint64_t id;
        std::string name;
        Routine routine;
        bool dead = false;
        std::uint32_t startSerial = 0;  // frame it was started in (0: between frames)
    };
    void Register(Component& c);
    /// A component that may have become live (enabled, or its object activated) goes back into the walk
    /// lists it was dropped from.
    void Relist(Component& c);
    /// Not live, and not to be until it is enabled or its object activated (which lists it again).
    static bool Asleep(const Component& c);
    template <class Call, class Empty, class Live>
    static void RunPhase(std::vector<Component*>& list, bool Component::*listed, std::uint64_t newest, Call call,
                         Empty empty, Live live);
    void QueueStart(Component& c);
    /// Bookkeeping after `OnEnable`: the start and the next-frame rule.
    void Enabled(Component& c);
    void MarkDestroyPending(GameObject& o);
    void CollectWakeOrder(GameObject& o, std::vector<Component*>& order);
    bool MayFree() const { return walkDepth_ == 0 && !flushing_; }
    void DestroyNow(GameObject& o);
    void CompactRoutines();
    void CompactComponents();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::uint64_t, GameObject*> byId_;
    std::vector<Component*> components_;  // update order: order of creation
    // The components whose class may have per-frame work; those that turn out to have none leave.
    // The components an update walk may call, in registration order: every enabled component on an
    // active object is listed (and some that are not: a walk drops those it finds asleep).
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::uint64_t lastSerial_ = 0;
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> destroyMarked_;  // marked because an ancestor is to be destroyed
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Component*> batchWake_;
    std::deque<RoutineEntry> routines_;  // stable while a routine starts another
    std::vector<Routine> deadRoutines_;  // ended routines being freed by a compaction
    std::vector<Component*> starting_;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t nextObjectId_ = 1;
    int batchDepth_ = 0;
    int routineDepth_ = 0;
    int walkDepth_ = 0;
    bool flushing_ = false;
    bool inFrame_ = false;  // between RunStarts and FlushDestroyed
    std::uint32_t frameSerial_ = 1;
    bool routinesDirty_ = false;
    bool componentsDirty_ = false;
    /// Destroyed since the last compaction: the objects, and the living objects that lost components.
    std::vector<GameObject*> deadObjects_;
    std::vector<GameObject*> deadComponentOwners_;
    int activeSceneIndex_ = 0;
};

/// Scoped creation batch.
class SceneBatch {
public:
    explicit SceneBatch(Scene& s = Scene::Current()) : s_(s) { s_.BeginBatch(); }
    ~SceneBatch() { s_.EndBatch(); }
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

private:
    Scene& s_;
};

}  // namespace engine
