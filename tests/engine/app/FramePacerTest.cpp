#include "engine/app/FramePacer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using Ms = std::chrono::milliseconds;
using engine::FrameClock;

/// Time that moves only when told: by a frame's work (in `Present`) and by the loop's waits, which can be
/// made to wake late.
class FakeClock final : public FrameClock {
public:
    TimePoint Now() override { return now; }
    void SleepUntil(TimePoint when) override {
        ++sleeps;
        if (when > now) now = when;
        if (auto late = oversleep.find(wakes++); late != oversleep.end()) now += late->second;
    }
    TimePoint now{Ms(1000)};
    int sleeps = 0;
    int wakes = 0;
    std::map<int, Ms> oversleep;  // by wake number, from 0
};

/// Each frame notes when it started (ms since the first) and the real time the clock measured for it, then
/// works for its scripted time.
class WorkingWindow final : public engine::Window {
public:
    WorkingWindow(FakeClock& clock, std::vector<int> workMs, int refresh)
        : clock_(clock), workMs_(std::move(workMs)), refresh_(refresh) {}
    void PumpEvents(engine::WindowEvents&) override {
        if (!origin_) origin_ = clock_.now;
        starts.push_back(static_cast<int>(std::chrono::duration_cast<Ms>(clock_.now - *origin_).count()));
    }
    void Present() override {
        measured.push_back(static_cast<int>(std::lround(engine::Time::unscaledDeltaTime() * 1000)));
        const std::size_t i = starts.size() - 1;
        clock_.now += Ms(i < workMs_.size() ? workMs_[i] : 1);
    }
    int pacedRefreshRate() const override { return refresh_; }
    std::vector<int> starts, measured;

private:
    FakeClock& clock_;
    std::vector<int> workMs_;
    int refresh_;
    std::optional<FrameClock::TimePoint> origin_;
};

/// The real clock and a target rate for one test, put back after it.
class RealClockAt {
public:
    explicit RealClockAt(int fps) {
        engine::Time::SetFixedStep(false);
        engine::Time::SetTargetFrameRate(fps);
    }
    ~RealClockAt() {
        engine::Time::SetTargetFrameRate(-1);
        engine::Time::SetFixedStep(true);
    }
    RealClockAt(const RealClockAt&) = delete;
    RealClockAt& operator=(const RealClockAt&) = delete;
};

struct PacingCase {
    std::string name;
    int fps;
    int refresh;                      // the window's paced refresh rate, 0: the swap does not wait
    std::vector<int> workMs;          // each frame's work
    std::map<int, Ms> oversleep;      // waits that wake late
    std::vector<int> starts;          // expected frame starts, ms from the first
};

class FramePacingTest : public tests::EngineTest {
protected:
    /// Runs `c` for as many frames as it expects starts, in one call or one call per frame (as under a frame
    /// hook), and answers the window.
    WorkingWindow Run(const PacingCase& c, bool callPerFrame) {
        FakeClock clock;
        clock.oversleep = c.oversleep;
        engine::Application::Devices d;
        auto window = std::make_unique<WorkingWindow>(clock, c.workMs, c.refresh);
        WorkingWindow* seen = window.get();
        d.window = std::move(window);
        engine::Application app(scene, std::move(d));
        app.SetClock(clock);
        const auto frames = static_cast<std::int64_t>(c.starts.size());
        if (callPerFrame) {
            for (std::int64_t i = 0; i < frames; ++i) app.Run(1);
        } else {
            app.Run(frames);
        }
        sleeps = clock.sleeps;
        return *seen;
    }
    int sleeps = 0;
};

// At 100 fps the frames keep to a 10 ms grid: a late wake-up or a slow frame shortens the next wait, a stall
// of more than a frame starts the grid again from the late frame, and a swap that waits for a display at the
// target rate is left to pace alone.
TEST_F(FramePacingTest, FramesStartOnADeadlineThatAdvancesByTheFrameTime) {
    const std::vector<PacingCase> cases = {
        {"light frames", 100, 0, {2, 2, 2, 2}, {}, {0, 10, 20, 30}},
        {"an oversleep is made up", 100, 0, {2, 2, 2, 2}, {{0, Ms(3)}}, {0, 13, 20, 30}},
        {"a slow frame is made up", 100, 0, {14, 2, 2, 2}, {}, {0, 14, 20, 30}},
        {"two slow frames catch up in turn", 100, 0, {14, 14, 2, 2, 2}, {}, {0, 14, 28, 30, 40}},
        {"a stall starts the count again", 100, 0, {45, 2, 2}, {}, {0, 45, 55, 65}},
        {"no target rate: no wait", 0, 0, {2, 2, 2}, {}, {0, 2, 4}},
        {"the swap paces at the target rate", 100, 100, {2, 2, 2}, {}, {0, 2, 4}},
        {"a faster display still waits", 50, 144, {2, 2, 2}, {}, {0, 20, 40}},
    };
    RealClockAt realClock(0);
    for (const PacingCase& c : cases) {
        for (bool callPerFrame : {false, true}) {
            SCOPED_TRACE(c.name + (callPerFrame ? ", one call per frame" : ", one call"));
            engine::Time::SetTargetFrameRate(c.fps);
            const WorkingWindow w = Run(c, callPerFrame);
            EXPECT_EQ(w.starts, c.starts);
            // Each frame measures the real time since the one before, across calls too.
            std::vector<int> gaps{0};
            for (std::size_t i = 1; i < w.starts.size(); ++i) gaps.push_back(w.starts[i] - w.starts[i - 1]);
            EXPECT_EQ(w.measured, gaps);
        }
    }
}

TEST_F(FramePacingTest, TheFixedStepNeverWaits) {
    engine::Time::SetTargetFrameRate(60);
    const WorkingWindow w = Run({"fixed", 60, 0, {2, 2, 2}, {}, {0, 2, 4}}, false);
    engine::Time::SetTargetFrameRate(-1);
    EXPECT_THAT(w.starts, testing::ElementsAre(0, 2, 4));
    EXPECT_EQ(sleeps, 0);
}

TEST(FramePacer, ForgetsThePreviousFrameOnReset) {
    engine::FramePacer pacer;
    const FrameClock::TimePoint t0{Ms(500)};
    EXPECT_EQ(pacer.BeginFrame(t0), 0.0f);
    EXPECT_EQ(pacer.NextStart(100, true), t0 + Ms(10));
    EXPECT_FLOAT_EQ(pacer.BeginFrame(t0 + Ms(10)), 0.010f);
    pacer.Reset();
    EXPECT_EQ(pacer.NextStart(100, true), std::nullopt) << "no frame begun since";
    EXPECT_EQ(pacer.BeginFrame(t0 + Ms(40)), 0.0f);
    EXPECT_EQ(pacer.NextStart(100, true), t0 + Ms(50));
}

}  // namespace
