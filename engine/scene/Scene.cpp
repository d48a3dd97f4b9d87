#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scene* current = nullptr;
std::unique_ptr<Scene>& DefaultScene() {
    static std::unique_ptr<Scene> s;
    return s;
}
}  // namespace

Scene::Scene() {
    if (!Routine::isRunningHook)
        Routine::isRunningHook = [](std::uint64_t id) { return Scene::Current().IsRoutineRunning(id); };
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
    objects_.push_back(std::move(owned));
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

void Scene::Register(Component& c) { components_.push_back(&c); }

void Scene::QueueStart(Component& c) {
    if (c.started_ || c.pendingStart_) return;
    c.pendingStart_ = true;
    pendingStarts_.push_back(&c);
}

void Scene::BeginBatch() { ++batchDepth_; }

void Scene::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Wake in tree order: an object's components before its children's.
    std::vector<Component*> wake;
    wake.swap(batchWake_);
    std::vector<GameObject*> order;
    std::vector<GameObject*> roots;
    for (Component* c : wake) {
        GameObject* top = &c->gameObject();
        while (top->transform().parent()) {
            bool parentInBatch = false;
            for (Component* d : wake)
                if (&d->gameObject() == &top->transform().parent()->gameObject()) parentInBatch = true;
            if (!parentInBatch) break;
            top = &top->transform().parent()->gameObject();
        }
        if (std::find(roots.begin(), roots.end(), top) == roots.end()) roots.push_back(top);
    }
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        order.push_back(&o);
        for (std::size_t i = 0; i < o.transform().children().size(); ++i)
            walk(o.transform().children()[i]->gameObject());
    };
    for (GameObject* r : roots) walk(*r);
    for (GameObject* o : order)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (std::find(wake.begin(), wake.end(), c) != wake.end()) o->Wake(*c);
        }
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
        pendingDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &component) ==
        pendingComponentDestroy_.end())
        pendingComponentDestroy_.push_back(&component);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.sceneIndex_ = -1;
        for (Transform* c : o.transform().children()) mark(c->gameObject());
    };
    mark(root);
}

void Scene::UnloadSceneObjects(int buildIndex) {
    for (auto& o : objects_)
        if (!o->transform().parent() && o->sceneIndex_ == buildIndex) Destroy(*o);
}

void Scene::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        if (o.destroyed_) return;
        tree.push_back(&o);
        for (Transform* c : o.transform().children()) collect(c->gameObject());
    };
    collect(root);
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
    }
    root.transform().SetParent(nullptr, false);
    componentsDirty_ = true;
}

void Scene::FlushDestroyed() {
    if (pendingDestroy_.empty() && pendingComponentDestroy_.empty() && !componentsDirty_) {
        if (routinesDirty_) CompactRoutines();
        return;
    }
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
            StopAllRoutines(*c);
            componentsDirty_ = true;
        }
        std::vector<GameObject*> objs;
        objs.swap(pendingDestroy_);
        for (GameObject* o : objs)
            if (!o->destroyed_) DestroyNow(*o);
    }
    CompactRoutines();
    CompactComponents();
}

void Scene::CompactComponents() {
    if (!componentsDirty_) return;
    auto dead = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, dead);
    std::erase_if(pendingStarts_, dead);
    std::erase_if(batchWake_, dead);
    for (auto& o : objects_)
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    componentsDirty_ = false;
}

void Scene::Clear() {
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform().parent()) DestroyNow(*o);
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    routinesDirty_ = true;
    CompactRoutines();
    componentsDirty_ = true;
    CompactComponents();
}

void Scene::RunStarts() {
    starting_.swap(pendingStarts_);
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i];
        c->pendingStart_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    starting_.clear();
}

void Scene::RunUpdates() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_) c->Update();
    }
}

void Scene::RunLateUpdates() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_) c->LateUpdate();
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
}
void Scene::BroadcastApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationFocus(focused);
}
void Scene::BroadcastApplicationQuit() {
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
    for (const auto& o : objects_)
        if (o->id_ == id && !o->destroyed_) return o.get();
    return nullptr;
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine " + name + " could not be started because the object is inactive",
                     &owner.gameObject());
        return {};
    }
    const std::uint64_t id = nextRoutineId_++;
    ++routineDepth_;
    const bool running = routine.Step();
    --routineDepth_;
    if (running && !owner.destroyed_ && owner.gameObject().activeInHierarchy())
        routines_.push_back(RoutineEntry{&owner, id, std::move(name), std::move(routine)});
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

std::size_t Scene::runningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& e : routines_) n += !e.dead && !e.routine.Done();
    return n;
}

void Scene::RunRoutines() {
    ++routineDepth_;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.dead) continue;
        if (!e.routine.Tick()) {
            e.dead = true;
            routinesDirty_ = true;
        }
    }
    --routineDepth_;
    CompactRoutines();
}

void Scene::CompactRoutines() {
    if (routineDepth_ > 0 || !routinesDirty_) return;
    // Destroying a routine frame may run destructors that stop others: take the dead ones out first.
    std::deque<RoutineEntry> dead;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->dead) {
            dead.push_back(std::move(*it));
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
    routinesDirty_ = false;
}

}  // namespace engine
