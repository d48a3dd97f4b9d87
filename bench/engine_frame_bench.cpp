// One frame of the engine loop (null devices, fixed step) over 10,000 active components with trivial
// per-frame work, and the heap allocations such a frame makes.
//
// Targets: at most 0.3 ms median per frame on one core; 0 allocations per frame over 600 frames.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include "bench/AllocationCounter.h"

using alloc_count::allocations;
using alloc_count::counting;

namespace {

constexpr int componentCount = 10000;

/// Trivial per-frame work.
class Ticker final : public engine::Component {
public:
    void Update() override { ++ticks; }
    std::uint64_t ticks = 0;
};

/// A scene of `componentCount` active objects with one ticker each, current and started.
struct World {
    World() {
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        engine::Input::Reset();
        engine::Scene::SetCurrent(&scene);
        for (int i = 0; i < componentCount; ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
        for (int i = 0; i < 3; ++i) app.RunFrame();  // past the starts, the lists at their final size
    }
    ~World() {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    engine::Scene scene;
    engine::Application app{scene};
};

void BM_EngineFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) world.app.RunFrame();
    state.counters["components"] = componentCount;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_EngineFrameAllocations(benchmark::State& state) {
    World world;
    constexpr int frames = 600;
    std::uint64_t total = 0;
    for (auto _ : state) {
        allocations = 0;
        counting = true;
        for (int i = 0; i < frames; ++i) world.app.RunFrame();
        counting = false;
        total += allocations.load();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(total) / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
