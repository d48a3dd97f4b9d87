/*
 * Turns frame start times into a delta and a deadline; `NextStart` builds on the start that
 * `BeginFrame` stored, so `BeginFrame` comes first in each frame.
 */
#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {
namespace {

class SteadyClock final : public FrameClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void SleepUntil(TimePoint when) override { std::this_thread::sleep_until(when); }
};

}  // namespace

FrameClock& FrameClock::Steady() {
    static SteadyClock clock;
    return clock;
}

float FramePacer::BeginFrame(TimePoint now) {
    const float dt = lastStart_ ? std::chrono::duration<float>(now - *lastStart_).count() : 0.0f;
    lastStart_ = now;
    return dt;
}

std::optional<FramePacer::TimePoint> FramePacer::NextStart(int targetFps, bool paced) {
    if (!paced || targetFps <= 0 || !lastStart_) {
        deadline_.reset();
        return std::nullopt;
    }
    const auto period =
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(1.0 / targetFps));
    // At 50 fps the period is 20 ms: with a deadline of 100 ms, a start at 103 gives 120, while
    // one at 125 is over a period late and gives 145.
    if (!deadline_ || *lastStart_ - *deadline_ > period) deadline_ = *lastStart_;
    *deadline_ += period;
    return deadline_;
}

void FramePacer::Reset() {
    lastStart_.reset();
    deadline_.reset();
}

}  // namespace engine
