// A seeded headless run of 50 km (metres, at the game's distance per metre) on the shipped content with its
// obstacles, played by the autopilot (without misjudging; a run that still ends is followed by the next,
// and the distance counts over the runs): how much faster than real time the game simulates, and its
// peak memory.
// Targets: sim/wall >= 200, peak_rss_mb <= 100.
// Run: build/<dir>/bench_run_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/profile/SceneSetup.h"
#include "game/run/Character.h"
#include "game/run/CharacterState.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/profile/LoadScene.h"
#include "game/run/Autopilot.h"

namespace {

constexpr float kRunMetres = 50000;

void BM_Run50Km(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // The missing task catalogue logs an error on every task report; the bench measures the run, not that.
    auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        engine::Scene scene;
        engine::Application app{scene};
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Services::Reset();
        game::BuildGameScene();
        game::Game* g = game::Game::Instance();
        game::Track* track = game::Track::Instance();
        if (!g || !track) {
            state.SkipWithError("no game scene");
            break;
        }
        track->tutorial = false;
        engine::Random::InitState(20240611);
        game::LoadScene::finished = true;
        engine::Input::SetSource(std::make_unique<game::Autopilot>(77, 0.0f));
        app.RunFrame();
        app.RunFrame();
        game::Character* runner = g->GetCharacter();
        const float goal = kRunMetres * g->distancePerMeter;

        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        float done = 0, runZ = 0;
        while (runner && done + runZ < goal && frames < 10'000'000) {
            app.RunFrame();
            if (g->isDead || !g->IsInGame.Value()) {
                done += runZ;
                runZ = 0;
            } else {
                runZ = std::max(runZ, runner->z);
            }
            ++frames;
        }
        game::LoadScene::finished = false;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * static_cast<double>(engine::Time::deltaTime());

        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::Input::Reset();
    }
    engine::Log::SetSink(std::move(previous));
    state.counters["sim_s"] = simulated;
    state.counters["sim_per_wall"] = wall > 0 ? simulated / wall : 0;
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_Run50Km)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
