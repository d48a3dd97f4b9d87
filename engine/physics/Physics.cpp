/*
 * Keeps a slot for each registered collider and turns transform changes into rebuilt shapes, grid
 * entries, overlap pairs and trigger calls. A slot indexes `proxies_`, `snapshots_` and `stamps_`
 * alike, while ancestor transforms are cached in reference-counted nodes. A frame pass syncs the
 * changed colliders, re-pairs those queued in `moved_`, then delivers the events; the order
 * matters, because pairing reads the stored shapes of both sides. Ray casts sync too, but leave
 * pairing to a later pass. Generations tell a slot's successive users apart, and versions tell
 * whether a cached pose is out of date.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
Physics* current = nullptr;
std::unique_ptr<Physics>& DefaultWorld() {
    static std::unique_ptr<Physics> world;
    return world;
}

// Larger queries scan every collider instead of the grid.
constexpr int kMaxQueryCells = 512;
constexpr std::size_t kFirstPartners = 4;

/// Bit j of row i: layers i and j do not meet.
struct LayerTable {
    std::array<std::uint32_t, 32> ignored{};
    std::uint64_t version = 0;
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

void Deliver(GameObject& object, Collider& other, bool enter) {
    const auto& components = object.components();
    // Indexes, not iterators: a callback may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}
}  // namespace

Physics::Physics(float cellSize) : grid_(cellSize) {}

// Colliders and controllers still joined may outlive the world, so their back-pointers are
// cleared; otherwise they would point at a dead world.
Physics::~Physics() {
    if (current == this) current = nullptr;
    for (Proxy& p : proxies_)
        if (p.collider) {
            p.collider->world_ = nullptr;
            p.collider->slot_ = Collider::kNoSlot;
        }
    for (CharacterController* c : bodies_) c->bodyWorld_ = nullptr;
}

Physics& Physics::Instance() {
    if (current) return *current;
    auto& world = DefaultWorld();
    if (!world) world = std::make_unique<Physics>();
    current = world.get();
    return *current;
}

void Physics::SetInstance(Physics* world) { current = world; }

// Both rows are written, so `LayersMeet` needs to read only one: ignoring 2 and 4 sets bit 4
// (value 16) in row 2 and bit 2 (value 4) in row 4. A call that changes nothing returns early,
// since a new version makes a world rebuild all its colliders at its next sync.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2) || GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    LayerTable& t = Table();
    const auto a = static_cast<std::size_t>(layer1), b = static_cast<std::size_t>(layer2);
    if (ignore) {
        t.ignored[a] |= 1u << b;
        t.ignored[b] |= 1u << a;
    } else {
        t.ignored[a] &= ~(1u << b);
        t.ignored[b] &= ~(1u << a);
    }
    ++t.version;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !LayersMeet(layer1, layer2); }

void Physics::ResetLayerCollisions() {
    LayerTable& t = Table();
    if (t.ignored == std::array<std::uint32_t, 32>{}) return;
    t.ignored = {};
    ++t.version;
}

// Layers outside 0-31 meet everything, and returning early for them keeps the array index and the
// shift in range.
bool Physics::LayersMeet(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
    return !((Table().ignored[static_cast<std::size_t>(layer1)] >> static_cast<unsigned>(layer2)) & 1u);
}

// Takes the most recently freed slot, or grows the three per-slot arrays together so that they
// share an index. The rebuild at the end gives the collider its shape and grid entry and queues it
// in `moved_`; its pairs form at the next pair update, not here.
void Physics::Register(Collider& c) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        snapshots_.emplace_back();
        stamps_.push_back(0);
        // Room for the first pairs now, while a piece is laid, rather than in the frame a pair forms.
        proxies_.back().partners.reserve(kFirstPartners);
    }
    Proxy& p = proxies_[slot];
    p.collider = &c;
    p.partners.clear();
    p.placement = {};
    p.moved = false;
    Snapshot& s = snapshots_[slot];
    s = Snapshot{};
    s.transform = &c.transform();
    s.transform->Watch();
    c.world_ = this;
    c.slot_ = slot;
    ++liveCount_;
    Rebuild(slot, ++pass_);
}

// Drops each pair from both sides without queuing an event. The new generation makes `Dispatch`
// discard events already queued for this slot: one noted with generation 3 no longer matches once
// the slot is at 4, even if the same collider has rejoined there.
void Physics::Unregister(Collider& c) {
    const std::uint32_t slot = c.slot_;
    Proxy& p = proxies_[slot];
    for (std::uint32_t other : p.partners) {
        RemovePartner(other, slot);
        --pairCount_;
    }
    p.partners.clear();
    grid_.Remove(slot, p.placement);
    p.collider = nullptr;
    p.moved = false;
    if (p.controlled) std::erase(bodySlots_, slot);
    p.controlled = false;
    ++p.generation;
    Snapshot& s = snapshots_[slot];
    ReleaseNode(s.parent);
    if (s.transform) s.transform->Unwatch();
    s = Snapshot{};
    free_.push_back(slot);
    c.world_ = nullptr;
    c.slot_ = Collider::kNoSlot;
    --liveCount_;
}

// The flag keeps a slot from being listed again when its shape changes several times between two
// syncs.
void Physics::MarkDirty(std::uint32_t slot) {
    if (snapshots_[slot].dirty) return;
    snapshots_[slot].dirty = true;
    shapeDirty_.push_back(slot);
}

void Physics::AddBody(CharacterController& c) {
    bodies_.push_back(&c);
    bodiesChanged_ = true;
}

void Physics::RemoveBody(CharacterController& c) {
    std::erase(bodies_, &c);
    bodiesChanged_ = true;
}

const GameObject* Physics::ControllerAbove(const Transform& t) const {
    if (!bodies_.empty())
        for (const Transform* q = &t; q; q = q->parent())
            for (const CharacterController* c : bodies_)
                if (&c->gameObject() == &q->gameObject()) return &q->gameObject();
    return nullptr;
}

// Returns the shared node of `t`, building the chain up to the root first. A node holds one
// reference on its parent, taken when it is created: two colliders under one parent give that
// parent's node 2 references, but add just 1 to the grandparent's.
std::uint32_t Physics::AcquireNode(const Transform* t, std::uint64_t pass) {
    if (!t) return kNone;
    if (auto it = nodeOf_.find(t); it != nodeOf_.end()) {
        ++nodes_[it->second].refs;
        return it->second;
    }
    const std::uint32_t parent = AcquireNode(t->parent(), pass);
    std::uint32_t n;
    if (!freeNodes_.empty()) {
        n = freeNodes_.back();
        freeNodes_.pop_back();
    } else {
        n = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    if (spareNodeEntries_.empty()) {
        nodeOf_.emplace(t, n);
    } else {
        // The map's entries of released nodes are reused: pieces lay and drop their colliders all run long.
        auto entry = std::move(spareNodeEntries_.back());
        spareNodeEntries_.pop_back();
        entry.key() = t;
        entry.mapped() = n;
        nodeOf_.insert(std::move(entry));
    }
    // Never unwatched on release: a released node's transform may already be gone. A transform watched
    // for nothing only makes some later syncs look at every collider again.
    t->Watch();
    if (parent != kNone) CheckNode(parent, pass);
    // Taken only now, because the recursive call and `CheckNode` can grow `nodes_` and would leave
    // an earlier reference dangling.
    Node& node = nodes_[n];
    node.transform = t;
    node.parent = parent;
    node.parentVersion = parent == kNone ? 0 : nodes_[parent].version;
    node.refs = 1;
    ++node.version;
    node.checked = pass;
    node.position = t->localPosition();
    node.rotation = t->localRotation();
    node.scale = t->localScale();
    node.pose = ParentPose(parent).Child(node.position, node.rotation, node.scale);
    return n;
}

void Physics::ReleaseNode(std::uint32_t n) {
    while (n != kNone) {
        Node& node = nodes_[n];
        if (--node.refs > 0) return;
        const std::uint32_t parent = node.parent;
        if (auto entry = nodeOf_.extract(node.transform)) spareNodeEntries_.push_back(std::move(entry));
        node.transform = nullptr;
        node.parent = kNone;
        freeNodes_.push_back(n);
        n = parent;
    }
}

// Acquires the new node before letting go of the old one, so ancestors shared by both chains keep
// a count above zero and are not dropped and built again.
void Physics::Relink(std::uint32_t& parent, const Transform* t, std::uint64_t pass) {
    if (parent == kNone ? t == nullptr : nodes_[parent].transform == t) return;
    const std::uint32_t old = parent;
    parent = AcquireNode(t, pass);
    ReleaseNode(old);
}

const WorldPose& Physics::ParentPose(std::uint32_t node) const {
    static const WorldPose identity;
    return node == kNone ? identity : nodes_[node].pose;
}

// Marks the node before comparing, so other colliders under it return at once in the same pass.
// The parent is settled before the version test, which lets a change at the root travel down: its
// version moves, the child's `parentVersion` no longer matches, and the child's pose and version
// move in turn.
void Physics::CheckNode(std::uint32_t n, std::uint64_t pass) {
    if (nodes_[n].checked == pass) return;
    nodes_[n].checked = pass;
    const Transform* t = nodes_[n].transform;
    bool changed = nodes_[n].position != t->localPosition() || nodes_[n].rotation != t->localRotation() ||
                   nodes_[n].scale != t->localScale();
    // A copy, because `Relink` writes through its reference after a call that can grow `nodes_`.
    // For the same reason the node is indexed afresh each time until relinking is done.
    std::uint32_t parent = nodes_[n].parent;
    if (parent == kNone ? t->parent() != nullptr : nodes_[parent].transform != t->parent()) {
        Relink(parent, t->parent(), pass);
        nodes_[n].parent = parent;
        changed = true;
    }
    if (parent != kNone) {
        CheckNode(parent, pass);
        changed = changed || nodes_[parent].version != nodes_[n].parentVersion;
    }
    if (!changed) return;
    Node& node = nodes_[n];
    node.position = t->localPosition();
    node.rotation = t->localRotation();
    node.scale = t->localScale();
    node.parentVersion = parent == kNone ? 0 : nodes_[parent].version;
    node.pose = ParentPose(parent).Child(node.position, node.rotation, node.scale);
    ++node.version;
}

// Compares the local values first and climbs to the ancestors only when those match. The stored
// parent is compared as a pointer before `CheckNode` runs, because that call reads through the
// node's transform, which must be the current parent.
bool Physics::Sync(std::uint32_t slot, std::uint64_t pass) {
    const Snapshot& s = snapshots_[slot];
    const Transform* t = s.transform;
    bool changed =
        s.dirty || s.position != t->localPosition() || s.rotation != t->localRotation() || s.scale != t->localScale();
    if (!changed) {
        const Transform* up = t->parent();
        if (s.parent == kNone) {
            changed = up != nullptr;
        } else if (nodes_[s.parent].transform != up) {
            changed = true;
        } else {
            CheckNode(s.parent, pass);
            changed = nodes_[s.parent].version != s.parentVersion;
        }
    }
    if (changed) Rebuild(slot, pass);
    return changed;
}

// Derives the slot's data in order of dependency: parent node, world pose, shape, box, then grid
// entry. A change of controllers or of the layer table comes through here too, so the body is
// looked up again even when the pose is unchanged.
void Physics::Rebuild(std::uint32_t slot, std::uint64_t pass) {
    Snapshot& s = snapshots_[slot];
    const Transform& t = *s.transform;
    std::uint32_t parent = s.parent;
    Relink(parent, t.parent(), pass);
    if (parent != kNone) CheckNode(parent, pass);
    Snapshot& fresh = snapshots_[slot];
    fresh.parent = parent;
    fresh.parentVersion = parent == kNone ? 0 : nodes_[parent].version;
    fresh.position = t.localPosition();
    fresh.rotation = t.localRotation();
    fresh.scale = t.localScale();
    fresh.dirty = false;

    Proxy& p = proxies_[slot];
    p.shape = p.collider->BuildShape(ParentPose(parent).Child(fresh.position, fresh.rotation, fresh.scale));
    p.aabb = p.shape.Aabb();
    p.trigger = p.collider->isTrigger();
    p.layer = static_cast<std::uint8_t>(t.gameObject().layer());
    const GameObject* controller = ControllerAbove(t);
    p.body = controller ? controller : &t.gameObject();
    if (controller && !p.controlled) bodySlots_.push_back(slot);
    if (!controller && p.controlled) std::erase(bodySlots_, slot);
    p.controlled = controller != nullptr;
    grid_.Place(slot, p.aabb, p.placement);
    if (!p.moved) {
        p.moved = true;
        moved_.push_back(slot);
    }
}

// May list a slot twice when one changed transform lies below another; `SyncAll` sorts and removes
// the repeats. Colliders of another world are passed over, as their slots index that world's
// arrays.
void Physics::CollectBelow(const Transform& t) {
    for (const auto& c : t.gameObject().components())
        if (c->isCollider()) {
            const auto* collider = static_cast<const Collider*>(c.get());
            if (collider->world_ == this && collider->slot_ != Collider::kNoSlot) candidates_.push_back(collider->slot_);
        }
    // A collider's transform and its ancestors are watched from its first sync on, and a reparented collider
    // is listed itself: a part of the tree that is not watched holds no collider (a character's model, a
    // piece's dressing).
    for (const Transform* child : t.children())
        if (child->watched()) CollectBelow(*child);
}

// Takes the cheapest of three routes: the controllers' bodies and dirty shapes, the subtrees of
// the changed transforms, or every slot. A changed set of controllers or layer table forces the
// last, since either can alter the body or the pairs of a collider that has not moved.
void Physics::SyncAll() {
    if (layerTableSeen_ != Table().version) {
        // Every pair is judged again against the new table.
        layerTableSeen_ = Table().version;
        bodiesChanged_ = true;
    }
    const std::uint64_t changes = Transform::WatchedChangeCount();
    // Only the colliders on or below a changed transform can have moved; when another world took some of
    // the changes, every collider is looked at.
    const bool listed = changes == syncedChanges_ ||
                        Transform::TakeWatchedChanges(changedTransforms_, changesReader_);
    if (!bodiesChanged_ && (changes == syncedChanges_ || OnlyBodiesMoved(changes))) {
        // Nothing moved but the controllers (a runner's move or turn): their bodies, and the colliders
        // whose shape changed.
        const std::uint64_t pass = ++pass_;
        if (changes != syncedChanges_) SyncBodies(pass);
        syncedChanges_ = changes;
        for (std::uint32_t slot : shapeDirty_)
            if (snapshots_[slot].transform && snapshots_[slot].dirty) Sync(slot, pass);
        shapeDirty_.clear();
        return;
    }
    // A sync reads transforms and changes none, so the count read before it still holds after it.
    syncedChanges_ = changes;
    // Moves together with `syncedChanges_`: `OnlyBodiesMoved` compares growth since both marks,
    // which works only if they were set at the same moment.
    for (CharacterController* c : bodies_) c->seenChanges_ = c->transform().ownWatchedChanges();
    const std::uint64_t pass = ++pass_;
    // Getting here with `listed` true means the count differed, so `changedTransforms_` was taken
    // by the call above and is not left over from an earlier pass.
    if (!bodiesChanged_ && listed) {
        // In slot order, as a walk over every collider would meet them (pairs and calls follow that order).
        candidates_.clear();
        for (const Transform* t : changedTransforms_) CollectBelow(*t);
        candidates_.insert(candidates_.end(), shapeDirty_.begin(), shapeDirty_.end());
        shapeDirty_.clear();
        std::sort(candidates_.begin(), candidates_.end());
        candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
        for (std::uint32_t slot : candidates_)
            if (snapshots_[slot].transform) Sync(slot, pass);
        return;
    }
    shapeDirty_.clear();
    if (bodiesChanged_) {
        bodiesChanged_ = false;
        // `Sync` would leave unmoved colliders alone; the flag forces a rebuild, which finds their
        // body again and queues them for pairing.
        for (Snapshot& s : snapshots_)
            if (s.transform) s.dirty = true;
    }
    const std::uint32_t n = static_cast<std::uint32_t>(snapshots_.size());
    // Transforms lie scattered in memory; fetching them ahead keeps this loop from waiting on each.
    constexpr std::uint32_t kAhead = 16;
    auto fetch = [this](std::uint32_t slot) {
        if (const Transform* t = snapshots_[slot].transform) {
            __builtin_prefetch(&t->localPosition());
            __builtin_prefetch(&t->localScale());
        }
    };
    for (std::uint32_t slot = 0; slot < std::min(n, kAhead); ++slot) fetch(slot);
    for (std::uint32_t slot = 0; slot < n; ++slot) {
        if (slot + kAhead < n) fetch(slot + kAhead);
        if (snapshots_[slot].transform) Sync(slot, pass);
    }
}

bool Physics::Alive(std::uint32_t slot, std::uint32_t generation) const {
    return slot < proxies_.size() && proxies_[slot].collider && proxies_[slot].generation == generation;
}

bool Physics::Counts(const Proxy& x, const Proxy& y) const {
    return x.collider && y.collider && (x.trigger || y.trigger) && x.body != y.body && LayersMeet(x.layer, y.layer);
}

void Physics::RemovePartner(std::uint32_t from, std::uint32_t partner) {
    auto& list = proxies_[from].partners;
    auto it = std::find(list.begin(), list.end(), partner);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// The caller advances `stamp_` first, and a slot already bearing the current stamp is skipped. A
// collider met in several cells is thus visited once, and `UpdatePairs` can exclude slots by
// stamping them beforehand.
template <class Visit>
void Physics::ForEachCandidate(const Bounds& box, Visit&& visit) {
    const std::uint64_t stamp = stamp_;
    auto once = [&](std::uint32_t slot) {
        if (stamps_[slot] == stamp) return;
        stamps_[slot] = stamp;
        visit(slot);
    };
    // The grid holds live colliders only and tests their boxes itself.
    if (grid_.Query(box, kMaxQueryCells, once)) return;
    const std::uint32_t n = static_cast<std::uint32_t>(proxies_.size());
    for (std::uint32_t slot = 0; slot < n; ++slot)
        if (proxies_[slot].collider && proxies_[slot].aabb.Intersects(box)) once(slot);
}

// First ends the pairs that no longer hold, then looks for new ones. Stamping the slot itself and
// the partners it kept stops the search from pairing it with itself or reporting a standing
// overlap as a new enter.
void Physics::UpdatePairs(std::uint32_t slot) {
    Proxy& p = proxies_[slot];
    for (std::size_t i = 0; i < p.partners.size();) {
        const std::uint32_t other = p.partners[i];
        Proxy& q = proxies_[other];
        if (Counts(p, q) && p.aabb.Intersects(q.aabb) && Overlaps(p.shape, q.shape)) {
            ++i;
            continue;
        }
        p.partners[i] = p.partners.back();
        p.partners.pop_back();
        RemovePartner(other, slot);
        --pairCount_;
        events_.push_back({slot, p.generation, other, q.generation, false});
    }
    const std::uint64_t stamp = ++stamp_;
    stamps_[slot] = stamp;
    for (std::uint32_t other : p.partners) stamps_[other] = stamp;
    ForEachCandidate(p.aabb, [&](std::uint32_t other) {
        Proxy& q = proxies_[other];
        if (!Counts(p, q) || !Overlaps(p.shape, q.shape)) return;
        p.partners.push_back(other);
        q.partners.push_back(slot);
        ++pairCount_;
        events_.push_back({slot, p.generation, other, q.generation, true});
    });
}

// Skips entries whose collider has left or whose flag an earlier entry cleared. If slots 3 and 7
// both moved into each other, 3 adds the pair to both partner lists, and 7 then finds 3 already
// among its partners, so only one enter is queued.
void Physics::UpdateMovedPairs() {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        Proxy& p = proxies_[moved_[i]];
        if (!p.collider || !p.moved) continue;
        p.moved = false;
        UpdatePairs(moved_[i]);
    }
    moved_.clear();
}

void Physics::Dispatch() {
    if (events_.empty()) return;
    // The calls may move colliders and queue more events, or come back here: each delivery works on a list
    // of its own, and the lists are kept for the next ones.
    std::vector<Event> batch;
    if (!spareEvents_.empty()) {
        batch.swap(spareEvents_.back());
        spareEvents_.pop_back();
    }
    // Leaves `events_` empty, so what the callbacks queue waits for a later delivery instead of
    // growing the list being walked.
    batch.swap(events_);
    for (const Event& e : batch) {
        if (!Alive(e.a, e.generationA) || !Alive(e.b, e.generationB)) continue;
        Deliver(proxies_[e.a].collider->gameObject(), *proxies_[e.b].collider, e.enter);
        // Checked again because the first object's callbacks may have removed either collider.
        if (!Alive(e.a, e.generationA) || !Alive(e.b, e.generationB)) continue;
        Deliver(proxies_[e.b].collider->gameObject(), *proxies_[e.a].collider, e.enter);
    }
    batch.clear();
    spareEvents_.push_back(std::move(batch));
}

void Physics::Step(Scene&, float) {
    SyncAll();
    UpdateMovedPairs();
    Dispatch();
}

void Physics::GatherObstacles(const Bounds& box, const GameObject* body, std::vector<Obstacle>& out) {
    ++stamp_;
    const int bodyLayer = body ? body->layer() : 0;
    ForEachCandidate(box, [&](std::uint32_t slot) {
        const Proxy& p = proxies_[slot];
        if (p.trigger || p.body == body || !LayersMeet(bodyLayer, p.layer)) return;
        out.push_back({slot, p.generation, p.shape});
    });
}

// Updates only this controller's body and queues its trigger events without delivering them.
// `syncedChanges_` stays as it was, so the next `SyncAll` still sees the move, but has nothing to
// rebuild for it unless something changed since.
void Physics::AfterMove(const CharacterController& c) {
    const GameObject* body = &c.gameObject();
    const std::uint64_t pass = ++pass_;
    for (std::size_t i = 0; i < bodySlots_.size(); ++i)
        if (proxies_[bodySlots_[i]].body == body) Sync(bodySlots_[i], pass);
    UpdateMovedPairs();
}

// If 5 watched changes came since the last sync and two controllers' own counts rose by 3 and 2,
// nothing else moved; a sixth change elsewhere makes the sums differ.
bool Physics::OnlyBodiesMoved(std::uint64_t changes) const {
    std::uint64_t byBodies = 0;
    for (const CharacterController* c : bodies_) byBodies += c->transform().ownWatchedChanges() - c->seenChanges_;
    return byBodies == changes - syncedChanges_;
}

void Physics::SyncBodies(std::uint64_t pass) {
    for (std::uint32_t slot : bodySlots_)
        if (snapshots_[slot].transform) Sync(slot, pass);
    for (CharacterController* c : bodies_) c->seenChanges_ = c->transform().ownWatchedChanges();
}

// Tests the grid's `large()` list, then walks the cells along the ray. With `all` set, it collects
// hits over the whole range; otherwise `best` shrinks with each nearer hit and shortens the later
// tests.
bool Physics::CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, bool hitTriggers,
                      RaycastHit* nearest, std::vector<RaycastHit>* all) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected as well; an infinite `maxDistance`
    // passes.
    if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
    const Vec3 d = direction / len;
    SyncAll();
    const std::uint64_t stamp = ++stamp_;
    const unsigned mask = static_cast<unsigned>(layerMask);
    float best = maxDistance;
    bool found = false;
    auto test = [&](std::uint32_t slot) {
        if (stamps_[slot] == stamp) return;
        stamps_[slot] = stamp;
        Proxy& p = proxies_[slot];
        if (!p.collider) return;
        if (p.trigger && !hitTriggers) return;
        if (!((mask >> static_cast<unsigned>(p.collider->gameObject().layer())) & 1u)) return;
        float t;
        Vec3 n;
        if (!p.shape.Raycast(origin, d, all ? maxDistance : best, t, n)) return;
        const RaycastHit hit{p.collider, origin + d * t, n, t};
        if (all) {
            all->push_back(hit);
        } else if (!found || t < best) {
            best = t;
            *nearest = hit;
            found = true;
        }
    };
    for (std::uint32_t slot : grid_.large()) test(slot);

    glm::ivec3 lo, hi;
    if (grid_.occupied(lo, hi)) {
        const float cs = grid_.cellSize();
        const Vec3 boxMin = Vec3(lo) * cs, boxMax = Vec3(hi + 1) * cs;
        float t0 = 0.0f, t1 = maxDistance;
        bool inside = true;
        for (int i = 0; i < 3 && inside; ++i) {
            // A ray parallel to these two planes never crosses them, so it only has to start
            // between them; this also avoids dividing by zero.
            if (std::abs(d[i]) < 1e-12f) {
                inside = origin[i] >= boxMin[i] && origin[i] <= boxMax[i];
                continue;
            }
            float a = (boxMin[i] - origin[i]) / d[i], b = (boxMax[i] - origin[i]) / d[i];
            // A negative direction meets the upper plane first: from x = 100 towards -x through a
            // box from 0 to 64, the distances come out as 100 and 36 and are swapped.
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            inside = t0 <= t1;
        }
        if (inside) {
            glm::ivec3 cell = glm::clamp(grid_.CellOf(origin + d * t0), lo, hi);
            glm::ivec3 step(0);
            // `next` is the distance at which the ray leaves the current cell on each axis,
            // `delta` the distance between later crossings. From x = 10 along +x with cells of 32,
            // `next.x` is 22, then 54, then 86. Axes without movement stay at infinity and are not
            // chosen.
            Vec3 next(kInfinity), delta(kInfinity);
            for (int i = 0; i < 3; ++i) {
                if (d[i] > 0.0f) {
                    step[i] = 1;
                    next[i] = ((static_cast<float>(cell[i]) + 1.0f) * cs - origin[i]) / d[i];
                    delta[i] = cs / d[i];
                } else if (d[i] < 0.0f) {
                    step[i] = -1;
                    next[i] = (static_cast<float>(cell[i]) * cs - origin[i]) / d[i];
                    delta[i] = -cs / d[i];
                }
            }
            const long long limit = static_cast<long long>(hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z) + 3;
            for (long long k = 0; k < limit; ++k) {
                if (const auto* ids = grid_.Cell(cell))
                    for (std::uint32_t slot : *ids) test(slot);
                const int axis = next.x <= next.y ? (next.x <= next.z ? 0 : 2) : (next.y <= next.z ? 1 : 2);
                const float exit = next[axis];
                // A collider listed in this cell may be hit beyond it, so a hit ends the walk only
                // once it lies within the exit distance: with `best` at 40 the walk goes on past
                // an exit at 22 and stops at 54.
                if ((!all && found && best <= exit) || exit > t1) break;
                cell[axis] += step[axis];
                if (cell[axis] < lo[axis] || cell[axis] > hi[axis]) break;
                next[axis] += delta[axis];
            }
        }
    }
    if (all)
        std::sort(all->begin(), all->end(),
                  [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return all ? !all->empty() : found;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& out,
                      bool hitTriggers) {
    return Instance().CastRay(origin, direction, maxDistance, layerMask, hitTriggers, &out, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Instance().CastRay(origin, direction, maxDistance, layerMask, hitTriggers, nullptr, &hits);
    return hits;
}

}  // namespace engine
