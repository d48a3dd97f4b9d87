#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineFrames.h"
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
    child = std::move(nested);
    child.Step();  // a nested routine's first step runs at once
    return NestedAwaiter{this};
}

bool Routine::promise_type::NestedAwaiter::await_ready() const noexcept {
    if (!self->child.Done()) return false;
    self->child.Reset();
    return true;
}

namespace {
// Routine frames by size class (64-byte steps). Routines live on the one frame-loop thread; a thread
// that runs routines of its own keeps its own lists. A freed frame goes back to its list and is never
// returned to the heap: the lists hold at most as many frames as were ever alive at once.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;  // frames up to 4 KiB are pooled, larger ones use the heap
struct FreeFrame {
    FreeFrame* next;
};
struct FramePool {
    FreeFrame* lists[kFrameClasses] = {};
};
thread_local FramePool framePool;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;  // the address checker sees each frame's own life
#else
constexpr bool kPoolFrames = true;
#endif

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (!kPoolFrames || c >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* f = framePool.lists[c]) {
        framePool.lists[c] = f->next;
        return f;
    }
    return ::operator new(c * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (!kPoolFrames || c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = framePool.lists[c];
    framePool.lists[c] = f;
}

void WarmRoutineFrames(std::size_t perSize, std::size_t largest) {
    if (!kPoolFrames) return;
    for (std::size_t c = 1; c < kFrameClasses && c * kFrameStep <= largest; ++c)
        for (std::size_t i = 0; i < perSize; ++i) {
            auto* f = static_cast<FreeFrame*>(::operator new(c * kFrameStep));
            f->next = framePool.lists[c];
            framePool.lists[c] = f;
        }
}

std::size_t SpareRoutineFrames() {
    std::size_t n = 0;
    for (const FreeFrame* list : framePool.lists)
        for (const FreeFrame* f = list; f; f = f->next) ++n;
    return n;
}

namespace {
// Absorbs the rounding of float fixed steps (1/50 s sums to slightly under a second after 50 frames).
constexpr double deadlineSlack = 1e-6;
}  // namespace

bool Routine::Ready() const {
    const promise_type& p = h_.promise();
    if (p.child.Valid()) return p.child.Ready();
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
    if (p.child.Valid()) {
        if (p.child.Advance(honourWaits))
            resume = false;
        else if (!p.orphaned)
            p.child.Reset();  // the nested routine ended in this step: carry on with this one now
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
    if (p.child.Valid()) return p.child.WaitsForEndOfFrame();
    return p.wait == promise_type::Wait::EndOfFrame;
}

Routine EmptyRoutine() { co_return; }

}  // namespace engine
