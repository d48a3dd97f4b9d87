#include "engine/app/Application.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/app/StopSignals.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/physics/Physics.h"
#include "engine/render/ColliderPointer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void Application::UseSimulationSystems(Devices& devices) {
    auto physics = std::make_unique<Physics>();
    Physics::SetInstance(physics.get());
    devices.physics = std::move(physics);
    devices.animation = std::make_unique<AnimationSystem>();
    devices.particles = std::make_unique<ParticleUpdater>();
}

// A request left from an earlier application (a test's) must not end this one.
Application::Application(Scene& scene) : scene_(scene) { quitAsked_ = false; }
Application::Application(Scene& scene, Devices devices) : scene_(scene), devices_(std::move(devices)) {
    quitAsked_ = false;
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_.BroadcastApplicationFocus(!paused);
    scene_.BroadcastApplicationPause(paused);
}

void Application::RunFrame(float measuredSeconds) {
    using P = FrameProfiler;
    WindowEvents ev;
    {
        P::Scope s(P::Input);
        devices_.window->PumpEvents(ev);
        if (ev.focusLost || ev.minimised) SetPaused(true);
        if (ev.focusGained || ev.restored) SetPaused(false);

        Time::BeginFrame(measuredSeconds);
        Input::BeginFrame();
        if (ev.quit || Input::quitRequested() || StopSignals::Received() != 0) quit_ = true;
        ColliderPointer::ProcessInput();
        // Finished web requests reach their waiters here, on the one thread, before the frame's updates.
        HttpClient::Current().Poll();
    }
    {
        P::Scope s(P::Scripts);
        scene_.RunStarts();
        scene_.RunUpdates();
    }
    {
        P::Scope s(P::Routines);
        scene_.RunRoutines();
    }
    {
        P::Scope s(P::Physics);
        devices_.physics->Step(scene_, Time::deltaTime());
    }
    {
        P::Scope s(P::Animation);
        devices_.animation->Step(scene_, Time::deltaTime());
    }
    {
        P::Scope s(P::Particles);
        devices_.particles->Step(scene_, Time::deltaTime());
    }
    {
        P::Scope s(P::LateScripts);
        scene_.RunLateUpdates();
        scene_.FlushDestroyed();
        SceneManager::Tick();
    }
    {
        P::Scope s(P::Audio);
        devices_.audio->Update(Time::unscaledDeltaTime());
    }
    {
        P::Scope s(P::Visibility);
        devices_.renderer->Render(scene_);
    }
    {
        P::Scope s(P::EndOfFrame);
        scene_.RunEndOfFrame();
        devices_.window->Present();
    }

    if (quitAsked_) {
        quitAsked_ = false;
        quit_ = true;
    }

    if (quit_) BroadcastQuitOnce();
}

void Application::RequestQuit() { quitAsked_ = true; }

void Application::BroadcastQuitOnce() {
    if (quitBroadcast_) return;
    quitBroadcast_ = true;
    scene_.BroadcastApplicationQuit();
}

void Application::Run(std::int64_t maxFrames) {
    for (std::int64_t n = 0; !quit_ && (maxFrames <= 0 || n < maxFrames); ++n) {
        // The time since the previous frame, also when each call runs one frame (a frame hook between).
        RunFrame(pacer_.BeginFrame(clock_->Now()));
        // A swap that waits for a display refreshing at the target rate paces the frames itself; a second
        // wait on our own deadline would only drift against it and drop frames.
        const int fps = Time::targetFrameRate();
        const int refresh = devices_.window->pacedRefreshRate();
        const bool swapPaces = refresh > 0 && refresh <= fps + 1;
        if (auto next = pacer_.NextStart(fps, !Time::FixedStep() && !swapPaces)) clock_->SleepUntil(*next);
    }
    // `Quit()` called between frames ends the loop before a frame could tell the components.
    if (quit_) BroadcastQuitOnce();
}

}  // namespace engine
