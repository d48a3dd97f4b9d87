#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a suspended routine waits for before its owner's scheduler resumes it.
/// A routine stepped by hand ignores all of these: every step resumes it once.
struct WaitNextFrame {};
/// Seconds of game time: stands still while the time scale is 0. The wait ends in the first frame whose
/// clock has reached the deadline (to within a microsecond, so that a fixed step that is not exact in
/// binary still ends it on the expected frame).
struct WaitSeconds {
    float seconds;
};
/// Seconds of real time since start-up (same rule for the deadline as `WaitSeconds`).
struct WaitRealSeconds {
    float seconds;
};
/// Until the predicate answers true (tested once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
};
/// Until the frame has been drawn: resumed by the scheduler's end-of-frame phase of this frame.
struct WaitEndOfFrame {};
/// Until the scheduled routine with this id has ended.
struct WaitRoutine {
    std::uint64_t id;
};

class Routine;

/// A resumable routine (C++20 coroutine). It serves two uses:
///  - stepped by hand by its owner: `Step()` resumes it exactly once, whatever it yields or awaits;
///  - run by a component's scheduler (`Component::StartRoutine`), which honours the waits above.
/// A routine does nothing until its first step; starting it on a scheduler runs that first step at once.
/// `co_yield <anything>` and `co_await WaitNextFrame{}` suspend until the next frame. `co_await` on
/// another routine runs that one as a nested step of this one (its first step at once) and continues
/// this one, in the same step, when it has ended.
/// A routine may be destroyed or replaced from inside its own step (a state that switches its owner to
/// the next state): the frame is then released as soon as that step returns, and the step answers false.
/// Stepping a routine from inside its own step does nothing.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    /// Resumes once (the innermost nested routine, if any). Answers true while not finished; a finished
    /// or empty routine does nothing.
    bool Step() { return Advance(false); }
    /// Resumes once if what it waits for has come (scheduler use). Answers true while not finished.
    bool Tick() { return Advance(true); }
    bool Done() const { return !h_ || h_.done(); }
    /// It (or the nested routine it runs) waits for the end of the frame.
    bool WaitsForEndOfFrame() const;
    bool Valid() const { return static_cast<bool>(h_); }
    void Reset() { Destroy(); }

    /// While one lives, routines waiting for the end of the frame are ready (the scheduler's last phase).
    struct EndOfFramePhase {
        EndOfFramePhase() { endOfFrame_ = true; }
        ~EndOfFramePhase() { endOfFrame_ = false; }
        EndOfFramePhase(const EndOfFramePhase&) = delete;
        EndOfFramePhase& operator=(const EndOfFramePhase&) = delete;
    };

    /// Whether a running scheduled routine with this id exists (set by the scheduler).
    static std::function<bool(std::uint64_t)> isRunningHook;

private:
    bool Advance(bool honourWaits);
    bool Ready() const;
    void Destroy();
    Handle h_{};
    inline static bool endOfFrame_ = false;
};

struct Routine::promise_type {
    enum class Wait { Frame, GameTime, RealTime, Predicate, Other, EndOfFrame };
    Wait wait = Wait::Frame;
    double until = 0;
    bool running = false;   // inside Step/Tick
    bool orphaned = false;  // its Routine went away while running: release when the step returns
    std::uint64_t otherId = 0;
    std::function<bool()> predicate;
    Routine child;  // the nested routine it runs, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Frames come from per-size free lists: a routine started every pickup or piece lay reuses a frame
    // instead of asking the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class T>
    std::suspend_always yield_value(T&&) {
        wait = Wait::Frame;
        return {};
    }
    std::suspend_always await_transform(WaitNextFrame) {
        wait = Wait::Frame;
        return {};
    }
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitUntil w) {
        wait = Wait::Predicate;
        predicate = std::move(w.predicate);
        return {};
    }
    std::suspend_always await_transform(WaitEndOfFrame) {
        wait = Wait::EndOfFrame;
        return {};
    }
    std::suspend_always await_transform(WaitRoutine w) {
        wait = Wait::Other;
        otherId = w.id;
        return {};
    }
    struct NestedAwaiter {
        promise_type* self;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    NestedAwaiter await_transform(Routine&& nested);
};

inline void Routine::Destroy() {
    // Emptied first: what the frame's destructors reach sees no routine here.
    const Handle h = std::exchange(h_, {});
    if (!h) return;
    if (h.promise().running)
        h.promise().orphaned = true;
    else
        h.destroy();
}

/// A routine that never suspends: for base-class `Begin` implementations and the like.
Routine EmptyRoutine();

}  // namespace engine
