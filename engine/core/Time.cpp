/*
 * Keeps one process-wide clock state that BeginFrame moves on and the getters read, so all reads
 * between two calls agree. Totals add up in double and are narrowed to float only on the way out.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct ClockState {
    double time = 0;
    double realtime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    int targetFps = -1;
    bool fixed = true;
    float fixedStep = 1.0f / 60.0f;
};
ClockState& S() {
    static ClockState s;
    return s;
}
}  // namespace

float Time::time() { return static_cast<float>(S().time); }
float Time::deltaTime() { return S().delta; }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::preciseTime() { return S().time; }
double Time::preciseRealtime() { return S().realtime; }
float Time::timeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return S().frames; }
int Time::targetFrameRate() { return S().targetFps; }
void Time::SetTargetFrameRate(int fps) { S().targetFps = fps; }
bool Time::FixedStep() { return S().fixed; }
float Time::FixedStepSeconds() { return S().fixedStep; }
void Time::SetFixedStep(bool on, float seconds) {
    S().fixed = on;
    // A zero or negative step keeps the earlier one.
    if (seconds > 0) S().fixedStep = seconds;
}

void Time::BeginFrame(float measuredRealSeconds) {
    ClockState& s = S();
    float real = s.fixed ? s.fixedStep : std::max(0.0f, measuredRealSeconds);
    s.realtime += real;
    // Only the deltas are capped; realtime above takes the full stall. In measured mode a 2 s
    // stall at scale 0.5 adds 2 to realtime but 1/6 to time.
    s.unscaledDelta = std::min(real, maximumDeltaTime);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    ++s.frames;
}

void Time::Reset() {
    ClockState& s = S();
    // The fixed-step settings outlive the reset, while the target frame rate returns to -1 with
    // the rest.
    bool fixed = s.fixed;
    float step = s.fixedStep;
    s = ClockState{};
    s.fixed = fixed;
    s.fixedStep = step;
}

}  // namespace engine
