#pragma once
#include <cstdint>
#include <memory>

#include "engine/app/Devices.h"
#include "engine/app/FramePacer.h"

namespace engine {

class Scene;

/// The one frame loop. `RunFrame` lists the frame's phases in order:
///   window events, clock, input, pointer presses on colliders, web requests, starts, updates, routines,
///   physics, animation, particles, late updates, deferred destroys and scene loads, audio, render,
///   end-of-frame routines.
/// Headless runs use the null devices and the fixed clock step; the windowed game installs real ones.
/// A stop signal (`StopSignals`) quits as a quit request does.
class Application {
public:
    struct Devices {
        std::unique_ptr<Window> window = std::make_unique<NullWindow>();
        std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
        std::unique_ptr<PhysicsWorld> physics = std::make_unique<NullPhysicsWorld>();
        std::unique_ptr<FrameSystem> animation = std::make_unique<NullFrameSystem>();
        std::unique_ptr<FrameSystem> particles = std::make_unique<NullFrameSystem>();
        std::unique_ptr<AudioDevice> audio = std::make_unique<NullAudioDevice>();
    };

    /// The simulation's own systems in `devices`: the physics world (made the current one, since scenes
    /// create their colliders against it), the clip animation and the particles.
    static void UseSimulationSystems(Devices& devices);

    explicit Application(Scene& scene);
    Application(Scene& scene, Devices devices);

    /// One frame; `measuredSeconds` is the real time since the previous frame (ignored in fixed-step mode).
    void RunFrame(float measuredSeconds = 0);
    /// Frames until quit (or `maxFrames` when positive). Measures real time between frames itself, across
    /// calls too; with a target frame rate and a real clock, frames start on a deadline one frame time on
    /// (`FramePacer`), unless the window's swap already waits for a display refreshing at that rate.
    void Run(std::int64_t maxFrames = 0);
    /// The clock `Run` measures and waits by (the steady clock unless set); `clock` must outlive the loop.
    void SetClock(FrameClock& clock) { clock_ = &clock; }
    /// Asks to quit: the frame in progress (or, between frames, `Run`) ends by sending application quit
    /// to the components, once for the application's life.
    void Quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    /// Asks the running application to quit (a quit button): the frame in progress ends as with `Quit`.
    static void RequestQuit();
    /// Sends application pause (and focus loss) or resume (and focus gain) to every component.
    void SetPaused(bool paused);

    Devices& devices() { return devices_; }
    Scene& scene() { return scene_; }

private:
    void BroadcastQuitOnce();
    Scene& scene_;
    Devices devices_;
    bool quit_ = false;
    bool paused_ = false;
    bool quitBroadcast_ = false;
    FrameClock* clock_ = &FrameClock::Steady();
    FramePacer pacer_;
    inline static bool quitAsked_ = false;
};

}  // namespace engine
