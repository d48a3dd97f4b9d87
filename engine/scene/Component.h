#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Message.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct ControllerColliderHit;

/// A handle to a routine running on a component's scheduler.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// Behaviour attached to a scene object. The scene calls, for each component:
///  - `Awake` once, right after it is added (for a template instance: after the whole tree is built,
///    inactive parts included, in tree order: parent before children, components in the order added);
///  - `OnEnable` / `OnDisable` whenever it becomes or stops being enabled on an object active in the
///    hierarchy;
///  - `Start` once, before its first `Update`, in the frame after it was first enabled;
///  - `Update` and `LateUpdate` once per frame while enabled and active;
///  - `OnDestroy` at the end of the frame in which it or its object was destroyed.
/// Routines started on a component keep running while only the component is disabled; they end when
/// its object stops being active in the hierarchy or is destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    /// A renderer (`RenderComponent`) or a collider (`Collider`): lets the per-frame passes pick them out
    /// without a type search.
    bool isRenderer() const { return renderer_; }
    bool isCollider() const { return collider_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    const std::string& name() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base forms note that the class has no per-frame work, so the scene stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnBecameVisible() {}
    /// The object's layer changed (colliders re-pair by the layer pair table).
    virtual void OnLayerChanged() {}
    virtual void OnBecameInvisible() {}
    /// Receives an operation sent by name (`GameObject::SendMessage`, animation events); answers whether
    /// this component handles it.
    virtual bool OnMessage(std::string_view /*operation*/) { return false; }
    /// The same with the message's argument (a broadcast's sender, a value); the base form drops the
    /// argument and answers `OnMessage`.
    virtual bool OnMessageWith(std::string_view operation, const MessageArg& /*argument*/) {
        return OnMessage(operation);
    }

    /// Runs the routine's first step at once, then once per frame as its waits allow.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    /// Starts the routine registered under this name (`RegisterRoutine`); none when unknown.
    RoutineHandle StartRoutine(std::string_view registeredName);
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    /// Calls `OnMessage(operation)` on this component after `delaySeconds` of game time (as a routine:
    /// it ends with the object's activity like any other).
    void Invoke(std::string operation, float delaySeconds);
    /// The same, then again every `repeatSeconds` until cancelled.
    void InvokeRepeating(std::string operation, float delaySeconds, float repeatSeconds);
    /// Cancels the pending calls of that operation (all pending calls without a name).
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    /// Set once by the renderer and collider bases at construction.
    void MarkRenderer() { renderer_ = true; }
    void MarkCollider() { collider_ = true; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    const void* exactType_ = nullptr;  // its class's tag, set when added: a final class is found without a cast
    bool renderer_ = false;
    bool collider_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingStart_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool pendingWake_ = false;      // added inside a creation batch, not woken yet
    bool destroyPending_ = false;   // destroyed this frame: skipped by the walks until it is removed
    std::uint32_t enabledStamp_ = 0;  // frame (scene serial) in which it was enabled during the walks
    std::uint64_t serial_ = 0;        // order of registration in its scene
    bool listedUpdate_ = false;       // in the scene's update walk list
    bool listedLateUpdate_ = false;   // in the scene's late-update walk list
    std::vector<std::pair<std::string, std::function<Routine()>>> routineFactories_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"
