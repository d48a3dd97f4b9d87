/*
 * Keeps an object's active state, scene index and components in step with its place in the tree,
 * and delivers messages sent by name. Changes of activity or parent flow down through
 * `RefreshActive`, which runs the component callbacks and tells the scene what to list, start or
 * stop. New components pass through `Attach` and then `Wake`, at once or when the scene's creation
 * batch ends. Callbacks may change the object while it is being walked, so loops go by index or
 * over a copy.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), transform_(*this), id_(scene.nextObjectId_++) {}

// Members go in reverse order of declaration: the components are freed while `transform_` still
// exists.
GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // The layer is kept in 0-31 by its low five bits: 33 becomes 1.
    if (layer_ == (layer & 31)) return;
    layer_ = layer & 31;
    // Indexes: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    // Under an inactive parent just `activeSelf_` changes; the flag takes effect once the parent
    // becomes active.
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
    Transform* p = transform_.parent();
    if (p) {
        GameObject& parent = p->gameObject();
        // An object moved under a kept parent (index -1) is kept too, with its whole subtree. One
        // that becomes a root keeps the index it had.
        if (parent.sceneIndex_ != sceneIndex_) SetSceneIndexTree(parent.sceneIndex_);
        // Under a parent that is about to go, the object is skipped by the walks as well.
        // `Scene::FlushDestroyed` clears the mark if the object has survived by then.
        if (parent.destroyPending_ && !destroyPending_) scene_->MarkDestroyPending(*this);
    }
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::SetSceneIndexTree(int index) {
    sceneIndex_ = index;
    for (Transform* c : transform_.children()) c->gameObject().SetSceneIndexTree(index);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object through this one value, so when it stays the same the
    // subtree needs no visit.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Sleeping components may have been dropped from the update lists. They are listed again
    // before the first callback runs, as a callback may end the loop below early.
    if (now)
        for (const auto& c : components_) scene_->Relist(*c);
    // Indexes, not iterators: a callback may add components or children. A callback that flips the
    // object back has already refreshed everything through its own call: stop here.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        Component& c = *components_[i];
        // A component still waiting for its batch gets its `OnEnable` from `Wake`.
        if (!c.awoken_ || c.destroyed_) continue;
        if (now) {
            if (c.enabled_) {
                c.OnEnable();
                scene_->Enabled(c);
            }
        } else {
            if (c.enabled_) c.OnDisable();
            // Disabled components are included, because their routines go on running while the
            // object is active.
            scene_->StopAllRoutines(c);
        }
    }
    for (std::size_t i = 0; i < transform_.children().size() && activeInHierarchy_ == now; ++i)
        transform_.children()[i]->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    scene_->Register(ref);
    // Inside a batch the wake is put off until `Scene::EndBatch`, which wakes parents before
    // children once the tree is complete.
    if (scene_->batchDepth_ > 0) {
        ref.pendingWake_ = true;
        scene_->batchWake_.push_back(&ref);
    } else {
        Wake(ref);
    }
}

void GameObject::Wake(Component& c) {
    c.pendingWake_ = false;
    // `Awake` runs at most once, even on an inactive object or a disabled component; `OnEnable`
    // then waits for `RefreshActive` or `SetEnabled`.
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && activeInHierarchy_ && !c.destroyed_) {
        c.OnEnable();
        scene_->Enabled(c);
    }
}

// A component that handles the operation does not end the delivery, and disabled components
// receive it too.
bool GameObject::Deliver(std::string_view operation, const MessageArg& argument) {
    bool handled = false;
    if (!activeInHierarchy_) return false;
    // Indexes: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->OnMessageWith(operation, argument)) handled = true;
    return handled;
}

bool GameObject::DeliverTree(std::string_view operation, const MessageArg& argument) {
    // An inactive object cuts off its whole subtree.
    if (!activeInHierarchy_ || destroyed_) return false;
    bool handled = Deliver(operation, argument);
    // A copy: a receiver may move or create children.
    const std::vector<Transform*> children = transform_.children();
    // The call stands left of `||` so that children after the first handler are still reached.
    for (Transform* c : children) handled = c->gameObject().DeliverTree(operation, argument) || handled;
    return handled;
}

static void ReportNoReceiver(std::string_view operation, bool handled, SendMessageOptions options,
                             const GameObject* context) {
    // An inactive target counts as unhandled and is reported too.
    if (!handled && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(operation) + " has no receiver!", context);
}

bool GameObject::SendMessage(std::string_view operation, SendMessageOptions options) {
    return SendMessage(operation, MessageArg{}, options);
}

bool GameObject::SendMessage(std::string_view operation, const MessageArg& argument, SendMessageOptions options) {
    const bool handled = Deliver(operation, argument);
    ReportNoReceiver(operation, handled, options, this);
    return handled;
}

bool GameObject::BroadcastMessage(std::string_view operation, const MessageArg& argument,
                                  SendMessageOptions options) {
    // The answer covers the whole tree, so a single handler anywhere in it prevents the error.
    const bool handled = DeliverTree(operation, argument);
    ReportNoReceiver(operation, handled, options, this);
    return handled;
}

bool GameObject::SendMessageUpwards(std::string_view operation, const MessageArg& argument,
                                    SendMessageOptions options) {
    bool handled = false;
    // An inactive object is passed over but the climb goes on, so an active parent still hears a
    // message sent from its inactive child.
    for (Transform* t = &transform_; t; t = t->parent()) handled = t->gameObject().Deliver(operation, argument) || handled;
    ReportNoReceiver(operation, handled, options, this);
    return handled;
}

}  // namespace engine
