// The game's frames in the steady state of the top menu and of the running state on the shipped track with
// its obstacles and trains (the autopilot plays, without misjudging), the visibility pass included (the
// headless renderer runs it as the game does): time per frame, median and 90th percentile of the frames
// spent running, and the heap allocations made per 600 frames. Targets: running median at most 0.25 ms;
// 0 allocations in the menu, and running only laying new track may allocate.
// The running frame is also broken down by engine system (`<system>_us`: mean microseconds per measured
// frame), with the world matrices worked out per frame, so a regression shows where it is; `slow_<system>_us`
// is the same over the slowest tenth of the frames, to show what makes the 90th percentile.
// Run: build/<dir>/bench_game_frame_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "bench/GameWorld.h"
#include "engine/core/FrameProfiler.h"
#include "engine/scene/Transform.h"

namespace {

using bench::GameWorld;
using bench::Percentile;
using Sections = std::array<double, engine::FrameProfiler::kCount>;

/// The seconds each section has added up so far.
Sections SectionTotals() {
    Sections t{};
    for (int s = 0; s < engine::FrameProfiler::kCount; ++s)
        t[static_cast<std::size_t>(s)] = engine::FrameProfiler::seconds(static_cast<engine::FrameProfiler::Section>(s));
    return t;
}

void MeasureSteadyState(benchmark::State& state, bool running) {
    GameWorld world;
    for (int i = 0; i < 120; ++i) world.app->RunFrame();
    if (running) {
        world.Autopilot();
        // The first run is the tutorial: it and the start are not the steady state.
        for (int i = 0; i < 1200; ++i) world.app->RunFrame();
    } else {
        for (int i = 0; i < 120; ++i) world.app->RunFrame();  // settle: pools, caches and first-use tables fill
    }
    std::uint64_t total = 0;
    std::int64_t frames = 0;
    std::vector<double> micros;
    std::uint64_t matrices = 0;
    // Each measured frame's time by section, to tell what the slowest tenth spends its extra time on.
    std::vector<Sections> sections;
    engine::FrameProfiler::Reset();
    micros.reserve(static_cast<std::size_t>(state.max_iterations) * 600);
    sections.reserve(micros.capacity());
    for (auto _ : state) {
        alloc_count::allocations = 0;
        alloc_count::counting = true;
        for (int i = 0; i < 600; ++i) {
            const bool measured = !running || world.Running();
            const std::uint64_t matricesBefore = engine::Transform::WorldMatrixCount();
            engine::FrameProfiler::Enable(measured);
            const Sections before = SectionTotals();
            const auto t0 = std::chrono::steady_clock::now();
            world.app->RunFrame();
            const auto t1 = std::chrono::steady_clock::now();
            engine::FrameProfiler::Enable(false);
            if (measured) {
                micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                matrices += engine::Transform::WorldMatrixCount() - matricesBefore;
                Sections spent = SectionTotals();
                for (std::size_t s = 0; s < spent.size(); ++s) spent[s] -= before[s];
                sections.push_back(spent);
            }
        }
        alloc_count::counting = false;
        total += alloc_count::allocations.load();
        frames += 600;
    }
    state.counters["allocs_per_600_frames"] =
        benchmark::Counter(static_cast<double>(total) * 600.0 / static_cast<double>(frames));
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                     benchmark::Counter::kInvert);
    const double measuredFrames = std::max<double>(1.0, static_cast<double>(micros.size()));
    for (int s = 0; s < engine::FrameProfiler::kCount; ++s) {
        const auto section = static_cast<engine::FrameProfiler::Section>(s);
        char name[40];
        std::snprintf(name, sizeof name, "%s_us", engine::FrameProfiler::kNames[static_cast<std::size_t>(s)]);
        state.counters[name] = engine::FrameProfiler::seconds(section) * 1e6 / measuredFrames;
    }
    // `slow_<system>_us`: the same breakdown over the frames at or above the 90th percentile only.
    std::vector<double> ordered = micros;  // Percentile reorders its argument
    const double p90 = Percentile(ordered, 0.9);
    Sections slow{};
    double slowFrames = 0;
    for (std::size_t f = 0; f < micros.size(); ++f) {
        if (micros[f] < p90) continue;
        slowFrames += 1;
        for (std::size_t s = 0; s < slow.size(); ++s) slow[s] += sections[f][s];
    }
    for (int s = 0; s < engine::FrameProfiler::kCount; ++s) {
        char name[48];
        std::snprintf(name, sizeof name, "slow_%s_us", engine::FrameProfiler::kNames[static_cast<std::size_t>(s)]);
        state.counters[name] = slow[static_cast<std::size_t>(s)] * 1e6 / std::max(1.0, slowFrames);
    }
    state.counters["matrices_per_frame"] = static_cast<double>(matrices) / measuredFrames;
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p90_us"] = Percentile(micros, 0.9);
}

void BM_TopMenuFrames(benchmark::State& state) { MeasureSteadyState(state, false); }
void BM_RunningFrames(benchmark::State& state) { MeasureSteadyState(state, true); }

}  // namespace

BENCHMARK(BM_TopMenuFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunningFrames)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
