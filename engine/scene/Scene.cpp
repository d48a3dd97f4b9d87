#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scene* current = nullptr;
Scene* scheduling = nullptr;  // the scene whose routines are being stepped (for WaitRoutine)

struct Depth {
    explicit Depth(int& d) : d_(d) { ++d_; }
    ~Depth() { --d_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& d_;
};
struct Scheduling {
    explicit Scheduling(Scene* s) : previous_(std::exchange(scheduling, s)) {}
    ~Scheduling() { scheduling = previous_; }
    Scheduling(const Scheduling&) = delete;
    Scheduling& operator=(const Scheduling&) = delete;
    Scene* previous_;
};
std::unique_ptr<Scene>& DefaultScene() {
    static std::unique_ptr<Scene> s;
    return s;
}
}  // namespace

Scene::Scene() {
    if (!Routine::isRunningHook)
        Routine::isRunningHook = [](std::uint64_t id) {
            return scheduling ? scheduling->IsRoutineRunning(id) : Scene::Current().IsRoutineRunning(id);
        };
}

Scene::~Scene() {
    Clear();
    if (current == this) current = nullptr;
}

Scene& Scene::Current() {
    if (current) return *current;
    auto& d = DefaultScene();
    if (!d) d = std::make_unique<Scene>();
    current = d.get();
    return *current;
}

void Scene::SetCurrent(Scene* scene) { current = scene; }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    o.sceneIndex_ = activeSceneIndex_;
    byId_.emplace(o.id_, &o);
    objects_.push_back(std::move(owned));
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

void Scene::Register(Component& c) {
    components_.push_back(&c);
    c.serial_ = ++lastSerial_;
    if (!c.noUpdate_) {
        updaters_.push_back(&c);
        c.listedUpdate_ = true;
    }
    if (!c.noLateUpdate_) {
        lateUpdaters_.push_back(&c);
        c.listedLateUpdate_ = true;
    }
}

bool Scene::Asleep(const Component& c) { return c.destroyed_ || !c.enabled_ || !c.owner_->activeInHierarchy_; }

void Scene::Relist(Component& c) {
    if (c.destroyed_) return;
    const auto insert = [&c](std::vector<Component*>& list) {
        const auto at = std::lower_bound(list.begin(), list.end(), c.serial_,
                                         [](const Component* x, std::uint64_t s) { return x->serial_ < s; });
        list.insert(at, &c);
    };
    if (!c.listedUpdate_ && !c.noUpdate_) {
        insert(updaters_);
        c.listedUpdate_ = true;
    }
    if (!c.listedLateUpdate_ && !c.noLateUpdate_) {
        insert(lateUpdaters_);
        c.listedLateUpdate_ = true;
    }
}

void Scene::QueueStart(Component& c) {
    if (c.started_ || c.pendingStart_) return;
    c.pendingStart_ = true;
    pendingStarts_.push_back(&c);
}

void Scene::Enabled(Component& c) {
    if (inFrame_) c.enabledStamp_ = frameSerial_;
    QueueStart(c);
}

void Scene::BeginBatch() { ++batchDepth_; }

void Scene::CollectWakeOrder(GameObject& o, std::vector<Component*>& order) {
    o.batchMark_ = false;
    for (const auto& c : o.components_)
        if (c->pendingWake_) order.push_back(c.get());
    for (Transform* child : o.transform_.children())
        if (child->gameObject().batchMark_) CollectWakeOrder(child->gameObject(), order);
}

void Scene::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> wake;
    wake.swap(batchWake_);
    if (wake.empty()) return;
    // Tree order: mark every object on a path from a root to a component of the batch, then walk the
    // marked paths from those roots. The order is fixed before any Awake runs, so a callback that
    // builds (and wakes) another tree does not disturb it.
    std::vector<GameObject*> roots;
    for (Component* c : wake) {
        GameObject* o = c->owner_;
        if (o->batchMark_ || c->destroyed_) continue;
        GameObject* top = o;
        o->batchMark_ = true;
        for (Transform* p = o->transform_.parent(); p; p = p->parent()) {
            GameObject& po = p->gameObject();
            if (po.batchMark_) {
                top = nullptr;
                break;
            }
            po.batchMark_ = true;
            top = &po;
        }
        if (top) roots.push_back(top);
    }
    std::vector<Component*> order;
    order.reserve(wake.size());
    for (GameObject* r : roots) CollectWakeOrder(*r, order);
    Depth walking(walkDepth_);
    for (Component* c : order)
        if (c->pendingWake_) c->owner_->Wake(*c);
}

void Scene::MarkDestroyPending(GameObject& o) {
    if (!o.destroyPending_) {
        o.destroyPending_ = true;
        destroyMarked_.push_back(&o);
    }
    for (Transform* c : o.transform_.children())
        if (!c->gameObject().destroyPending_) MarkDestroyPending(c->gameObject());
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_ || object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingDestroy_.push_back(&object);
    MarkDestroyPending(object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_ || component.destroyPending_) return;
    component.destroyPending_ = true;
    pendingComponentDestroy_.push_back(&component);
}

void Scene::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().SetSceneIndexTree(-1); }

void Scene::UnloadSceneObjects(int buildIndex) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.transform().parent() && o.sceneIndex_ == buildIndex) Destroy(o);
    }
}

void Scene::UnloadNonPersistentObjects() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.transform().parent() && o.sceneIndex_ != -1) Destroy(o);
    }
}

void Scene::DestroyNow(GameObject& root) {
    // The tree in depth-first order, parents before their children.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> toVisit{&root};
    while (!toVisit.empty()) {
        GameObject* o = toVisit.back();
        toVisit.pop_back();
        if (o->destroyed_) continue;
        tree.push_back(o);
        const auto& children = o->transform().children();
        for (auto c = children.rbegin(); c != children.rend(); ++c) toVisit.push_back(&(*c)->gameObject());
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            if (c.awoken_ && c.enabled_ && o->activeInHierarchy_) c.OnDisable();
            if (c.awoken_) c.OnDestroy();
            c.destroyed_ = true;
            StopAllRoutines(c);
        }
        o->destroyed_ = true;
        deadObjects_.push_back(o);
    }
    root.transform().SetParent(nullptr, false);
    componentsDirty_ = true;
}

void Scene::FlushDestroyed() {
    if (walkDepth_ == 0) inFrame_ = false;
    // A destroy callback that loads a scene lands here again: the loop below picks up what it marked.
    if (flushing_) return;
    if (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty() || !destroyMarked_.empty()) {
        flushing_ = true;
        // Destroy callbacks may destroy more: loop until nothing is pending.
        while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
            std::vector<Component*> comps;
            comps.swap(pendingComponentDestroy_);
            for (Component* c : comps) {
                if (c->destroyed_) continue;
                GameObject& o = c->gameObject();
                if (c->awoken_ && c->enabled_ && o.activeInHierarchy_) c->OnDisable();
                if (c->awoken_) c->OnDestroy();
                c->destroyed_ = true;
                if (!o.deadComponents_) deadComponentOwners_.push_back(&o);
                o.deadComponents_ = true;
                StopAllRoutines(*c);
                componentsDirty_ = true;
            }
            std::vector<GameObject*> objs;
            objs.swap(pendingDestroy_);
            for (GameObject* o : objs)
                if (!o->destroyed_) DestroyNow(*o);
        }
        // Children moved out of a destroyed object before the end of the frame live on.
        for (GameObject* o : destroyMarked_)
            if (!o->destroyed_) o->destroyPending_ = false;
        destroyMarked_.clear();
        flushing_ = false;
    }
    CompactRoutines();
    CompactComponents();
}

void Scene::CompactComponents() {
    if (!componentsDirty_ || !MayFree()) return;
    auto dead = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(pendingStarts_, dead);
    std::erase_if(batchWake_, dead);
    // Only what died is visited: a walk over every object of a large scene costs more than the rest.
    for (GameObject* o : deadComponentOwners_)
        if (o->deadComponents_ && !o->destroyed_) {
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
            o->deadComponents_ = false;
        }
    deadComponentOwners_.clear();
    componentsDirty_ = false;
    if (deadObjects_.empty()) return;
    // Take the dead objects out before freeing them: their destructors run component destructors.
    std::vector<std::unique_ptr<GameObject>> dying;
    if (deadObjects_.size() >= objects_.size() &&
        std::all_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; })) {
        // Every object died (a cleared scene): nothing is kept, so nothing need be looked up.
        dying.swap(objects_);
        byId_.clear();
        deadObjects_.clear();
        for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
        return;
    }
    // Looked up by address, so that the living objects are not read.
    std::sort(deadObjects_.begin(), deadObjects_.end(), std::less<GameObject*>());
    std::size_t w = 0;
    for (std::size_t r = 0; r < objects_.size(); ++r) {
        if (std::binary_search(deadObjects_.begin(), deadObjects_.end(), objects_[r].get(), std::less<GameObject*>())) {
            byId_.erase(objects_[r]->id_);
            dying.push_back(std::move(objects_[r]));
        }
        else if (w++ != r)
            objects_[w - 1] = std::move(objects_[r]);
    }
    objects_.resize(w);
    deadObjects_.clear();
    // Objects mostly come after their parents: free the newest first, so that a component destructor
    // still finds its parents.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
}

void Scene::Clear() {
    {
        const bool wasFlushing = std::exchange(flushing_, true);
        // Indexes: destroy callbacks may create objects, which are cleared too.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject& o = *objects_[i];
            if (!o.destroyed_ && !o.transform().parent()) DestroyNow(o);
        }
        pendingDestroy_.clear();
        pendingComponentDestroy_.clear();
        destroyMarked_.clear();
        flushing_ = wasFlushing;
    }
    routinesDirty_ = true;
    CompactRoutines();
    componentsDirty_ = true;
    CompactComponents();
}

void Scene::RunStarts() {
    ++frameSerial_;
    inFrame_ = true;
    Depth walking(walkDepth_);
    starting_.swap(pendingStarts_);
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i];
        c->pendingStart_ = false;
        if (c->started_ || c->destroyPending_ || c->owner_->destroyPending_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    starting_.clear();
}

/// Calls one per-frame phase on the live components of `list`, in registration order: those registered
/// before the phase began (a component made by a call waits for the next frame), each tested when its turn
/// comes, so that one enabled by an earlier call of the phase is called too. Components whose class turned
/// out to have no such work, and those found asleep (disabled, or on an inactive object: enabling or
/// activating lists them again), are dropped from the list afterwards (order kept).
template <class Call, class Empty, class Live>
void Scene::RunPhase(std::vector<Component*>& list, bool Component::*listed, std::uint64_t newest, Call call,
                     Empty empty, Live live) {
    const auto serial = [](const Component* c) { return c->serial_; };
    const auto asleep = [](const Component& c) { return Asleep(c); };
    bool drop = false;
    std::size_t i = 0;
    while (i < list.size()) {
        Component* c = list[i];
        const std::uint64_t done = serial(c);
        if (done > newest) break;
        if (live(*c)) {
            call(*c);
            drop |= empty(*c);
        } else {
            drop |= asleep(*c);
        }
        // A call may have listed components again (never removed any): go on after this one's serial.
        if (list[i] != c)
            i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), done,
                                                          [&](std::uint64_t s, const Component* x) { return s < serial(x); }) -
                                         list.begin());
        else
            ++i;
    }
    if (!drop) return;
    std::erase_if(list, [&](Component* c) {
        if (!empty(*c) && !asleep(*c)) return false;
        c->*listed = false;
        return true;
    });
}

void Scene::RunUpdates() {
    Depth walking(walkDepth_);
    const auto live = [this](const Component& c) {
        return c.started_ && c.enabled_ && !c.destroyed_ && !c.destroyPending_ && c.enabledStamp_ != frameSerial_ &&
               c.owner_->activeInHierarchy_ && !c.owner_->destroyPending_;
    };
    RunPhase(updaters_, &Component::listedUpdate_, lastSerial_, [](Component& c) { c.Update(); },
             [](const Component& c) { return c.noUpdate_; }, live);
}

void Scene::RunLateUpdates() {
    Depth walking(walkDepth_);
    const auto live = [this](const Component& c) {
        return c.started_ && c.enabled_ && !c.destroyed_ && !c.destroyPending_ && c.enabledStamp_ != frameSerial_ &&
               c.owner_->activeInHierarchy_ && !c.owner_->destroyPending_;
    };
    RunPhase(lateUpdaters_, &Component::listedLateUpdate_, lastSerial_, [](Component& c) { c.LateUpdate(); },
             [](const Component& c) { return c.noLateUpdate_; }, live);
}

void Scene::BroadcastApplicationPause(bool paused) {
    Depth walking(walkDepth_);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
}
void Scene::BroadcastApplicationFocus(bool focused) {
    Depth walking(walkDepth_);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationFocus(focused);
}
void Scene::BroadcastApplicationQuit() {
    Depth walking(walkDepth_);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) components_[i]->OnApplicationQuit();
}

GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (o->name == path) return o.get();
        } else if (!o->transform().parent() && o->name == first) {
            if (Transform* t = o->transform().Find(path.substr(slash + 1)))
                if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::FindById(std::uint64_t id) const {
    const auto it = byId_.find(id);
    return it != byId_.end() && !it->second->destroyed_ ? it->second : nullptr;
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine " + name + " could not be started because the object is inactive",
                     &owner.gameObject());
        return {};
    }
    const std::uint64_t id = nextRoutineId_++;
    // Listed before its first step, so that the step can stop it (by name, or all of the component's)
    // and `IsRunning` answers true inside it. A deque keeps the entry in place while the step starts more.
    routines_.push_back(RoutineEntry{&owner, id, std::move(name), std::move(routine), false, inFrame_ ? frameSerial_ : 0});
    RoutineEntry& e = routines_.back();
    {
        Depth stepping(routineDepth_);
        Scheduling self(this);
        if (!e.routine.Step() && !e.dead) {
            e.dead = true;
            routinesDirty_ = true;
        }
    }
    return RoutineHandle{id};
}

void Scene::StopRoutine(std::uint64_t id) {
    for (auto& e : routines_)
        if (e.id == id && !e.dead) {
            e.dead = true;
            routinesDirty_ = true;
        }
}

void Scene::StopRoutine(const Component& owner, std::string_view name) {
    for (auto& e : routines_)
        if (e.owner == &owner && !e.dead && e.name == name) {
            e.dead = true;
            routinesDirty_ = true;
        }
}

void Scene::StopAllRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner && !e.dead) {
            e.dead = true;
            routinesDirty_ = true;
        }
}

bool Scene::IsRoutineRunning(std::uint64_t id) const {
    for (const auto& e : routines_)
        if (e.id == id) return !e.dead && !e.routine.Done();
    return false;
}

bool Scene::IsRoutineRunning(const Component& owner, std::string_view name) const {
    for (const auto& e : routines_)
        if (e.owner == &owner && e.name == name && !e.dead && !e.routine.Done()) return true;
    return false;
}

void Scene::StopRoutinesWithPrefix(const Component& owner, std::string_view prefix) {
    for (auto& e : routines_)
        if (e.owner == &owner && !e.dead && std::string_view(e.name).substr(0, prefix.size()) == prefix) {
            e.dead = true;
            routinesDirty_ = true;
        }
}

std::size_t Scene::runningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& e : routines_) n += !e.dead && !e.routine.Done();
    return n;
}

void Scene::RunRoutines() {
    {
        Depth walking(walkDepth_);
        Depth stepping(routineDepth_);
        Scheduling self(this);
        // Routines started from here on are past `n`: advanced from the next frame on.
        const std::size_t n = routines_.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineEntry& e = routines_[i];
            if (e.dead || e.startSerial == frameSerial_) continue;
            if (!e.routine.Tick() && !e.dead) {
                e.dead = true;
                routinesDirty_ = true;
            }
        }
    }
    CompactRoutines();
}

void Scene::RunEndOfFrame() {
    {
        Depth walking(walkDepth_);
        Depth stepping(routineDepth_);
        Scheduling self(this);
        Routine::EndOfFramePhase phase;
        const std::size_t n = routines_.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineEntry& e = routines_[i];
            if (e.dead || !e.routine.WaitsForEndOfFrame()) continue;
            if (!e.routine.Tick() && !e.dead) {
                e.dead = true;
                routinesDirty_ = true;
            }
        }
    }
    CompactRoutines();
}

void Scene::CompactRoutines() {
    if (routineDepth_ > 0 || !routinesDirty_) return;
    // Take the dead ones out first: destroying a routine frame runs destructors that may stop or start
    // others, which must find the list consistent.
    // The list is kept between calls (a compaction reached from those destructors starts a new one).
    std::vector<Routine> dead = std::move(deadRoutines_);
    std::size_t w = 0;
    for (std::size_t r = 0; r < routines_.size(); ++r) {
        if (routines_[r].dead) {
            dead.push_back(std::move(routines_[r].routine));
            continue;
        }
        if (w != r) routines_[w] = std::move(routines_[r]);
        ++w;
    }
    while (routines_.size() > w) routines_.pop_back();
    routinesDirty_ = false;
    dead.clear();
    if (deadRoutines_.capacity() < dead.capacity()) deadRoutines_ = std::move(dead);
}

}  // namespace engine
