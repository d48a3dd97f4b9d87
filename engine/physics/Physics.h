#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/app/Devices.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Transform;

/// The physics world: every enabled collider on an active object, a uniform grid over them, the
/// overlapping trigger pairs, ray queries and the sweeps of character controllers.
///
/// One world is current (`Instance()`); colliders join the current world when they become enabled and
/// stay with it until they leave. Install a world before creating colliders; tests make their own.
///
/// Trigger rules:
///  - A pair of colliders overlaps when their solids share interior points (touching is not enough). A
///    pair counts when at least one of the two is a trigger (two triggers included), they belong to
///    different bodies (`Collider::attachedObject`) and the layer pair table lets their objects' layers
///    meet (`IgnoreLayerCollision`; every pair meets by default). The table also decides which solids a
///    character controller's sweep runs into; ray queries go by their layer mask only.
///  - `OnTriggerEnter(other)` goes to every component (enabled or not) of both objects when a counting
///    pair starts to overlap, `OnTriggerExit(other)` when it stops (or stops counting, e.g. both
///    triggers turned solid). Each side hears about the other collider.
///  - Overlaps are worked out in `Step` (once per frame) and after every `CharacterController::Move`,
///    only for colliders whose transform or shape changed, or that joined, since the last pass.
///  - A collider that is disabled, whose object is deactivated, or that is destroyed leaves its pairs
///    silently: no exit. Enabled again while overlapping, it makes a new enter at the next pass.
///  - Calls are made after the pass has settled, from a list of the pass's changes; a callback may
///    enable, disable, move or destroy colliders. Calls for a collider that left the world before its
///    turn (disabled, deactivated, or off and on again) are dropped; moves are seen by the next pass.
///
/// Cost: every pass and query (`Step`, `Move`, `Raycast`) first brings the colliders up to date. The
/// transforms of colliders and their ancestors are watched (`Transform::Watch`): while none of them
/// changed, nothing is read; when only controllers moved, only their bodies are; otherwise each
/// collider's transform is compared with what was last read (tens of nanoseconds per collider, shared
/// parents read once). Only the colliders that changed are rebuilt, re-gridded and re-paired.
class Physics : public PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// `cellSize`: edge of the broad-phase grid's cells in world units; about the size of a typical
    /// collider works best.
    explicit Physics(float cellSize = 32.0f);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The current world; a process-wide default one is made on first use when none was installed.
    static Physics& Instance();
    /// Makes `world` current (none: back to the default world).
    static void SetInstance(Physics* world);

    /// The frame's physics pass: picks up moved colliders and delivers trigger calls (the scene and
    /// time step play no part: nothing here moves by itself).
    void Step(Scene& scene, float deltaTime) override;

    /// The nearest collider of the current world crossed by the ray from `origin` along `direction`
    /// within `maxDistance`, among those whose object's layer is in `layerMask` (triggers only when
    /// `hitTriggers`). A collider containing `origin` is not hit. False (and `out` untouched) when none.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& out,
                        bool hitTriggers = false);
    /// Every collider such a ray crosses, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                              int layerMask, bool hitTriggers = false);

    // ---- the layer pair table (process-wide, like the layer names) ----
    /// Whether colliders on these two layers (0-31) stop meeting (true) or meet again (false); other
    /// numbers are ignored. At the next pass, overlapping pairs that stop meeting exit (as pairs that stop
    /// counting do) and those that start meeting enter.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Every pair meets again.
    static void ResetLayerCollisions();
    /// Whether colliders on these two layers meet.
    static bool LayersMeet(int layer1, int layer2);

    /// Colliders in the world.
    std::size_t colliderCount() const { return liveCount_; }
    /// Counting pairs now overlapping.
    std::size_t overlapCount() const { return pairCount_; }

    /// A solid obstacle for a controller's sweep.
    struct Obstacle {
        std::uint32_t slot, generation;
        WorldShape shape;
    };

private:
    friend class Collider;
    friend class CharacterController;

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    /// An ancestor transform of one or more colliders, checked at most once per sync and shared by
    /// everything below it. `version` moves whenever its world pose changes.
    struct Node {
        const Transform* transform = nullptr;
        std::uint32_t parent = kNone;
        std::uint32_t parentVersion = 0;
        std::uint32_t refs = 0;
        std::uint32_t version = 0;
        std::uint64_t checked = 0;
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
        WorldPose pose;
    };
    /// What every sync reads of a collider's own transform, kept apart from the rest for speed.
    struct Snapshot {
        const Transform* transform = nullptr;  // none: a free slot
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
        std::uint32_t parent = kNone;
        std::uint32_t parentVersion = 0;
        bool dirty = true;
    };
    struct Proxy {
        Collider* collider = nullptr;  // none: a free slot
        const GameObject* body = nullptr;
        WorldShape shape;
        Bounds aabb;
        BroadPhaseGrid::Placement placement;
        std::uint32_t generation = 0;
        bool trigger = false;
        bool moved = false;
        bool controlled = false;  // part of a controller's body, listed in `bodySlots_`
        std::uint8_t layer = 0;   // the object's layer when last rebuilt
        std::vector<std::uint32_t> partners;
    };
    struct Event {
        std::uint32_t a, generationA, b, generationB;
        bool enter;
    };
    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkDirty(std::uint32_t slot);
    /// Brings one collider up to date on its own.
    void Refresh(std::uint32_t slot) { Sync(slot, ++pass_); }
    void AddBody(CharacterController& c);
    void RemoveBody(CharacterController& c);

    /// Reads every collider's transform; rebuilds those that changed and queues them for the next pair
    /// update. Nothing to do while no watched transform, shape or controller changed since the last pass.
    void SyncAll();
    /// Rebuilds one collider when its transforms or shape changed; true when it did.
    bool Sync(std::uint32_t slot, std::uint64_t pass);
    void Rebuild(std::uint32_t slot, std::uint64_t pass);
    /// Brings a node up to date for this sync pass.
    void CheckNode(std::uint32_t node, std::uint64_t pass);
    /// The node of `t` (none for no transform), made if missing; adds a reference.
    std::uint32_t AcquireNode(const Transform* t, std::uint64_t pass);
    void ReleaseNode(std::uint32_t node);
    /// Points `parent` at the node of `t` when it does not already.
    void Relink(std::uint32_t& parent, const Transform* t, std::uint64_t pass);
    const WorldPose& ParentPose(std::uint32_t node) const;
    /// The object of the nearest controller at or above `t`, or none.
    const GameObject* ControllerAbove(const Transform& t) const;
    void UpdatePairs(std::uint32_t slot);
    void UpdateMovedPairs();
    void Dispatch();
    bool Alive(std::uint32_t slot, std::uint32_t generation) const;
    bool Counts(const Proxy& x, const Proxy& y) const;
    void RemovePartner(std::uint32_t from, std::uint32_t partner);

    /// Calls `visit(slot)` once for every live collider whose box touches `box` (`Bounds::Intersects`),
    /// in the grid's order.
    template <class Visit>
    void ForEachCandidate(const Bounds& box, Visit&& visit);

    bool CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, bool hitTriggers,
                 RaycastHit* nearest, std::vector<RaycastHit>* all);

    // Controller support.
    void GatherObstacles(const Bounds& box, const GameObject* body, std::vector<Obstacle>& out);
    void AfterMove(const CharacterController& c);
    /// True when every watched change since the last sync was made on a controller's own transform.
    bool OnlyBodiesMoved(std::uint64_t changes) const;
    /// Syncs the colliders of every controller's body and notes the controllers' transforms as seen.
    void SyncBodies(std::uint64_t pass);

    BroadPhaseGrid grid_;
    std::vector<Proxy> proxies_;
    std::vector<Snapshot> snapshots_;  // by slot, as `proxies_`
    /// By slot: the query that last saw it (`stamp_`), kept apart so that a query's many visits stay in
    /// a small array.
    std::vector<std::uint64_t> stamps_;
    std::vector<std::uint32_t> free_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> freeNodes_;
    std::unordered_map<const Transform*, std::uint32_t> nodeOf_;
    std::vector<std::unordered_map<const Transform*, std::uint32_t>::node_type> spareNodeEntries_;
    std::uint64_t pass_ = 0;
    std::vector<std::uint32_t> moved_;
    std::vector<Event> events_;
    /// Emptied event lists, kept for the next deliveries.
    std::vector<std::vector<Event>> spareEvents_;
    std::vector<CharacterController*> bodies_;
    std::vector<std::uint32_t> bodySlots_;
    std::uint64_t stamp_ = 0;
    std::size_t liveCount_ = 0;
    std::size_t pairCount_ = 0;
    bool bodiesChanged_ = false;
    /// Slots whose shape changed (their transforms need not have), synced by the next pass.
    std::vector<std::uint32_t> shapeDirty_;
    /// `Transform::WatchedChangeCount` when every collider was last known to be in sync.
    std::uint64_t syncedChanges_ = ~std::uint64_t{0};
    /// The layer pair table's version when every collider was last rebuilt against it.
    std::uint64_t layerTableSeen_ = 0;
    /// The watched transforms changed since the last sync, and this world's mark for taking them.
    std::vector<const Transform*> changedTransforms_;
    std::uint64_t changesReader_ = ~std::uint64_t{0};
    /// The slots a sync looks at when it need not look at all of them.
    std::vector<std::uint32_t> candidates_;
    /// Lists the slots of this world's colliders on `t` and below it in `candidates_`.
    void CollectBelow(const Transform& t);
};

}  // namespace engine
