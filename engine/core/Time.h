#pragma once
#include <cstdint>

namespace engine {

/// The frame clock. Game time (`Time()`, `DeltaTime()`) is scaled by the time scale and stands still at
/// scale 0; real time is not. In fixed-step mode (headless runs, tests) every frame lasts exactly the
/// fixed step of real time, so a run is the same on every machine.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    /// `time()` and `realtimeSinceStartup()` at full precision (deadlines of waits).
    static double preciseTime();
    static double preciseRealtime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool FixedStep();
    static float FixedStepSeconds();
    /// Switches fixed-step mode on (with this step) or off.
    static void SetFixedStep(bool on, float seconds = 1.0f / 60.0f);

    /// Starts the next frame: measures (or, in fixed-step mode, assumes) the real time since the last one.
    /// A long stall counts as at most `maximumDeltaTime` of game time.
    static void BeginFrame(float measuredRealSeconds);
    /// Back to time zero, scale 1, frame 0 (tests and restarts).
    static void Reset();

    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
