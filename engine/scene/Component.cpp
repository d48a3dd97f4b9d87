/*
 * Switches a component on and off and turns its delayed calls into routines. The owner's scene
 * steps the routines and keeps the update lists; the component holds just its flags and routine
 * factories. Delayed calls are routines whose names share a prefix, so cancelling or querying them
 * is a search by name. The owner must be set, as `GameObject::Attach` does, before the scene can
 * be reached.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {
constexpr std::string_view invokePrefix = "Invoke:";

// A negative `repeat` means a single call: delay 2 with repeat -1 waits 2 seconds, calls once and
// ends. `operation` is taken by value so that its text lives in the coroutine frame across the
// waits.
Routine InvokeRoutine(Component* owner, std::string operation, float delay, float repeat) {
    co_await WaitSeconds{delay};
    for (;;) {
        owner->OnMessageWith(operation, {});
        if (repeat < 0) co_return;
        co_await WaitSeconds{repeat};
    }
}
}  // namespace

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }


void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The update walks drop components they find asleep, so one switched on has to be listed
    // again.
    if (on) owner_->scene().Relist(*this);
    // Before `Awake`, or on an inactive object, no callback runs: `GameObject::Wake` or
    // `RefreshActive` reads the flag later.
    if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (on) {
        OnEnable();
        owner_->scene().Enabled(*this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return owner_->scene().StartRoutine(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartRoutine(std::string_view registeredName) {
    // Each start asks the factory for a fresh routine and passes the registered name on, so that
    // stopping by name finds it.
    for (auto& [n, factory] : routineFactories_)
        if (n == registeredName) return StartRoutine(factory(), n);
    return {};
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    for (auto& entry : routineFactories_)
        if (entry.first == name) {
            entry.second = std::move(factory);
            return;
        }
    routineFactories_.emplace_back(std::move(name), std::move(factory));
}

void Component::StopRoutine(RoutineHandle h) { owner_->scene().StopRoutine(h.id); }
void Component::StopRoutine(std::string_view name) { owner_->scene().StopRoutine(*this, name); }
void Component::StopAllRoutines() { owner_->scene().StopAllRoutines(*this); }
bool Component::IsRunning(RoutineHandle h) const { return owner_->scene().IsRoutineRunning(h.id); }

void Component::Invoke(std::string operation, float delaySeconds) {
    // Built before `operation` is moved away below. Pending calls of one operation share a name
    // such as "Invoke:Fire", so cancelling it ends them all.
    std::string name = std::string(invokePrefix) + operation;
    StartRoutine(InvokeRoutine(this, std::move(operation), delaySeconds, -1), std::move(name));
}

void Component::InvokeRepeating(std::string operation, float delaySeconds, float repeatSeconds) {
    std::string name = std::string(invokePrefix) + operation;
    // A rate of 0 would call every frame for ever; one frame is the shortest repeat.
    StartRoutine(InvokeRoutine(this, std::move(operation), delaySeconds, std::max(repeatSeconds, 0.0f)),
                 std::move(name));
}

void Component::CancelInvoke(std::string_view operation) {
    StopRoutine(std::string(invokePrefix) + std::string(operation));
}

void Component::CancelInvoke() { owner_->scene().StopRoutinesWithPrefix(*this, invokePrefix); }

bool Component::IsInvoking(std::string_view operation) const {
    return owner_->scene().IsRoutineRunning(*this, std::string(invokePrefix) + std::string(operation));
}

}  // namespace engine
