// The game's frames in the steady state of the top menu and of the running state (steered through every
// corner and fork): time per frame and the heap allocations made over 600 frames, on the headless devices
// with the fixed step. The target is 0 in the menu; running, only laying new track may allocate.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/profile/SceneSetup.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "tests/support/RunnerAutopilot.h"

namespace {

struct GameWorld {
    engine::Scene scene;
    std::unique_ptr<engine::Application> app;
    game::Game* game = nullptr;
    std::optional<tests::RunnerAutopilot> pilot;

    GameWorld() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        engine::Services::Reset();
        engine::Application::Devices devices;
        auto physics = std::make_unique<engine::Physics>();
        engine::Physics::SetInstance(physics.get());
        devices.physics = std::move(physics);
        devices.animation = std::make_unique<engine::AnimationSystem>();
        devices.particles = std::make_unique<engine::ParticleUpdater>();
        devices.audio = std::make_unique<engine::MutedAudioDevice>();
        app = std::make_unique<engine::Application>(scene, std::move(devices));
        game::WireHooks();
        game::BuildGameScene();
        game = game::Game::Instance();
    }
    ~GameWorld() {
        scene.Clear();
        engine::Physics::SetInstance(nullptr);
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->RunFrame();
            if (pilot) pilot->Steer(*game);
        }
    }
    void StartRunning() {
        bench::StartRunning(*app, *game);
        pilot.emplace(77);
    }
};

void MeasureSteadyState(benchmark::State& state, bool running) {
    GameWorld world;
    world.Frames(120);
    if (running) world.StartRunning();
    world.Frames(120);  // settle: pools, caches and first-use tables fill here
    std::uint64_t total = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        alloc_count::allocations = 0;
        alloc_count::counting = true;
        world.Frames(600);
        alloc_count::counting = false;
        total += alloc_count::allocations.load();
        frames += 600;
    }
    state.counters["allocs_per_600_frames"] =
        benchmark::Counter(static_cast<double>(total) * 600.0 / static_cast<double>(frames));
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                     benchmark::Counter::kInvert);
}

void BM_TopMenuFrames(benchmark::State& state) { MeasureSteadyState(state, false); }
void BM_RunningFrames(benchmark::State& state) { MeasureSteadyState(state, true); }

}  // namespace

BENCHMARK(BM_TopMenuFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunningFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
