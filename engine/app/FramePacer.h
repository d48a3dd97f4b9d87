#pragma once
#include <chrono>
#include <optional>

namespace engine {

/// What the windowed loop asks of real time: the time now, and a wait until a given moment. Tests put a
/// clock of their own in its place.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint Now() = 0;
    virtual void SleepUntil(TimePoint when) = 0;
    /// The process's steady clock and the thread's sleep.
    static FrameClock& Steady();
};

/// The real-time side of the frame loop: the seconds between frame starts, and when the next frame may start.
///
/// The next start is a deadline one frame time after the last one, never after the frame's own start: a late
/// wake-up (an oversleep, a slow frame) shortens the next wait instead of delaying every frame after it. A
/// frame more than one frame time behind its deadline (a stall, a pause in a debugger) starts the count again
/// from its own start, so the frames after it do not rush to make up the lost time.
class FramePacer {
public:
    using TimePoint = FrameClock::TimePoint;

    /// The frame starting at `now`: answers the seconds since the previous start (0 for the first).
    float BeginFrame(TimePoint now);
    /// When the frame begun last should be followed by the next, at `targetFps` frames per second; none for
    /// no wait (a rate of 0 or below, or `paced` false: the fixed step, or a swap that waits for the display).
    /// Without a wait the deadline is dropped, so waiting again later starts from that frame.
    std::optional<TimePoint> NextStart(int targetFps, bool paced);
    /// Forgets the previous frame: the next one measures 0 s and starts a new count.
    void Reset();

private:
    std::optional<TimePoint> lastStart_;
    std::optional<TimePoint> deadline_;
};

}  // namespace engine
