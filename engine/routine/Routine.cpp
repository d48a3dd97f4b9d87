#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::function<bool(std::uint64_t)> Routine::isRunningHook;

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends; the frame loop goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Wait::GameTime;
    until = Time::time() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = Wait::RealTime;
    until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    child = std::make_unique<Routine>(std::move(nested));
    child->Step();  // a nested routine's first step runs at once
    return NestedAwaiter{this};
}

bool Routine::promise_type::NestedAwaiter::await_ready() const noexcept {
    if (self->child && !self->child->Done()) return false;
    self->child.reset();
    return true;
}

bool Routine::Ready() const {
    const promise_type& p = h_.promise();
    if (p.child) return p.child->Ready();
    switch (p.wait) {
        case promise_type::Wait::Frame: return true;
        case promise_type::Wait::GameTime: return Time::time() >= p.until;
        case promise_type::Wait::RealTime: return Time::realtimeSinceStartup() >= p.until;
        case promise_type::Wait::Predicate: return !p.predicate || p.predicate();
        case promise_type::Wait::Other: return !isRunningHook || !isRunningHook(p.otherId);
    }
    return true;
}

bool Routine::Advance(bool honourWaits) {
    if (Done()) return false;
    promise_type& p = h_.promise();
    if (p.child) {
        if (p.child->Advance(honourWaits)) return true;
        p.child.reset();  // the nested routine ended in this step: carry on with this one now
    } else if (honourWaits && !Ready()) {
        return true;
    }
    p.wait = promise_type::Wait::Frame;
    p.predicate = nullptr;
    h_.resume();
    return !h_.done();
}

Routine EmptyRoutine() { co_return; }

}  // namespace engine
