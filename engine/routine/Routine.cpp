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
    until = Time::preciseTime() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = Wait::RealTime;
    until = Time::preciseRealtime() + w.seconds;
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

namespace {
// Absorbs the rounding of float fixed steps (1/50 s sums to slightly under a second after 50 frames).
constexpr double deadlineSlack = 1e-6;
}  // namespace

bool Routine::Ready() const {
    const promise_type& p = h_.promise();
    if (p.child) return p.child->Ready();
    switch (p.wait) {
        case promise_type::Wait::Frame: return true;
        case promise_type::Wait::GameTime: return Time::preciseTime() + deadlineSlack >= p.until;
        case promise_type::Wait::RealTime: return Time::preciseRealtime() + deadlineSlack >= p.until;
        case promise_type::Wait::Predicate: return !p.predicate || p.predicate();
        case promise_type::Wait::Other: return !isRunningHook || !isRunningHook(p.otherId);
        case promise_type::Wait::EndOfFrame: return endOfFrame_;
    }
    return true;
}

bool Routine::Advance(bool honourWaits) {
    if (Done()) return false;
    // Only the local handle is used past this point: the step may destroy or replace this Routine.
    const Handle h = h_;
    promise_type& p = h.promise();
    if (p.running) return true;
    p.running = true;
    bool resume = true;
    if (p.child) {
        if (p.child->Advance(honourWaits))
            resume = false;
        else if (!p.orphaned)
            p.child.reset();  // the nested routine ended in this step: carry on with this one now
    } else if (honourWaits && !Ready()) {
        resume = false;
    }
    if (resume && !p.orphaned) {
        p.wait = promise_type::Wait::Frame;
        p.predicate = nullptr;
        h.resume();
    }
    p.running = false;
    if (p.orphaned) {
        h.destroy();
        return false;
    }
    return !h.done();
}

bool Routine::WaitsForEndOfFrame() const {
    if (Done()) return false;
    const promise_type& p = h_.promise();
    if (p.child) return p.child->WaitsForEndOfFrame();
    return p.wait == promise_type::Wait::EndOfFrame;
}

Routine EmptyRoutine() { co_return; }

}  // namespace engine
