#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class RenderComponent;
class Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// A component of an exact class (known by its tag) is a `T` or not for good, always at the same offset:
/// the answer of a cast is kept per class (in a few slots by tag; a class that finds its slot taken is
/// cast again and takes it), so that searches for a base or an interface do not walk the class tree.
struct CastCache {
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Entry {
        const void* tag = nullptr;
        std::ptrdiff_t offset = kNone;
    };
    std::array<Entry, 32> slots{};
    Entry& At(const void* tag) { return slots[reinterpret_cast<std::uintptr_t>(tag) % slots.size()]; }
};

/// One object of the scene: a name, a tag, a layer (0-31), an active flag and its components.
/// Objects are owned by the scene; `Scene::Destroy` removes them at the end of the frame.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    /// Takes effect at once; the components hear of a change (`Component::OnLayerChanged`).
    void SetLayer(int layer);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    std::uint64_t id() const { return id_; }
    bool destroyed() const { return destroyed_; }
    /// Build index of the scene the object belongs to; -1 once it is kept across loads.
    int buildIndex() const { return sceneIndex_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Takes effect at once: components are enabled or disabled, and routines of objects that stop
    /// being active end.
    void SetActive(bool active);

    /// Adds a component; it is woken at once (or when the enclosing template build ends).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // A class that declares no per-frame step of its own (nor has a base between it and `Component` that
        // does) never joins the frame's walks: parts of the scene that stay inactive would otherwise be
        // looked at every frame, as their steps never run to tell that they have none.
        owned->noUpdate_ = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        owned->noLateUpdate_ = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        owned->exactType_ = &typeTag_<T>;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (T* p = As<T>(*c)) return p;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (T* p = As<T>(*c)) out.push_back(p);
    }
    /// This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* p = GetComponent<T>()) return p;
        for (Transform* c : transform_.children())
            if (T* p = c->gameObject().GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (Transform* c : transform_.children())
            c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* p = t->gameObject().GetComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls `OnMessage(operation)` on every component of this object (nothing when inactive). With
    /// `RequireReceiver`, an operation that no component handles logs an error.
    bool SendMessage(std::string_view operation, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    /// The same with an argument, delivered through `Component::OnMessageWith`.
    bool SendMessage(std::string_view operation, const MessageArg& argument,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    /// To this object and every active descendant (depth first, the object first).
    bool BroadcastMessage(std::string_view operation, const MessageArg& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    /// To this object and each of its ancestors in turn.
    bool SendMessageUpwards(std::string_view operation, const MessageArg& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    /// Whether the component can be a `T`: renderers and colliders carry a flag, so a search for one of
    /// them passes the other components by without a type check.
    /// One address per component class: a component added as `T` is exactly a `T`. Writable, so that no
    /// linker folds the tags of two classes into one.
    template <class T>
    static inline char typeTag_ = 0;
    /// `c` as a `T`, or null. A final class (most components) is known by its tag alone; any other by a cast,
    /// whose outcome for the component's class is then remembered (see `CastCache`).
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            if (c.exactType_) return c.exactType_ == &typeTag_<std::remove_cv_t<T>> ? static_cast<T*>(&c) : nullptr;
        }
        if (!MayBe<T>(c)) return nullptr;
        if (!c.exactType_) return dynamic_cast<T*>(&c);
        CastCache::Entry& known = castCache_<std::remove_cv_t<T>>.At(c.exactType_);
        if (known.tag != c.exactType_) {
            T* p = dynamic_cast<T*>(&c);
            known.tag = c.exactType_;
            known.offset = p ? reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&c) : CastCache::kNone;
            return p;
        }
        return known.offset == CastCache::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + known.offset);
    }
    template <class T>
    static inline CastCache castCache_{};
    template <class T>
    static bool MayBe(const Component& c) {
        if constexpr (std::is_base_of_v<Collider, T>)
            return c.isCollider();
        else if constexpr (std::is_base_of_v<RenderComponent, T>)
            return c.isRenderer();
        else
            return true;
    }
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive(bool parentActive);
    void Wake(Component& c);
    void SetSceneIndexTree(int index);
    bool Deliver(std::string_view operation, const MessageArg& argument);
    bool DeliverTree(std::string_view operation, const MessageArg& argument);

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t id_;
    int layer_ = 0;
    int sceneIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyRequested_ = false;  // in the scene's list of objects to destroy
    bool destroyPending_ = false;    // it or an ancestor goes at the end of the frame: skipped by the walks
    bool batchMark_ = false;         // on the path to a component of the creation batch being woken
    bool deadComponents_ = false;    // has destroyed components to remove
};

// Asked thousands of times a frame (culling, mixing, the walks): kept inline.
inline bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
