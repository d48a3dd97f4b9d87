// Memory over a long run: the headless game as `lanerunner --headless --autopilot --seed 5` plays it, with the
// resident set size and the heap in use read at 10 and at 60 simulated minutes. Target: the resident set at
// 60 minutes within 5% of the one at 10 (`rss_growth_pct`); `heap_growth_pct` tells live data that grows from
// pages the allocator keeps.
// Run: build/<dir>/bench_memory_bench   (about 200,000 frames: tens of seconds)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "game/profile/GameMain.h"
#include "game/profile/LoadScene.h"

namespace {

constexpr std::int64_t kTenMinutes = 36000, kSixtyMinutes = 216000;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes() { return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_LongRunMemory(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    double rss10 = 0, rss60 = 0, heap10 = 0, heap60 = 0;
    for (auto _ : state) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("memory_bench." + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Services::Reset();
        engine::Input::Reset();
        game::LaunchOptions o;
        o.headless = true;
        o.autopilot = true;
        o.seed = 5;
        o.seedGiven = true;
        o.frames = kSixtyMinutes + 1;
        o.dataDir = data.string();
        std::int64_t frame = 0;
        game::RunGame(o, [&] {
            ++frame;
            if (frame == kTenMinutes) {
                rss10 = ResidentMegabytes();
                heap10 = HeapMegabytes();
            } else if (frame == kSixtyMinutes) {
                rss60 = ResidentMegabytes();
                heap60 = HeapMegabytes();
            }
            return frame < kSixtyMinutes;
        });
        std::filesystem::remove_all(data);
        game::LoadScene::finished = false;
    }
    state.counters["rss_10min_mb"] = rss10;
    state.counters["rss_60min_mb"] = rss60;
    state.counters["rss_growth_pct"] = rss10 > 0 ? (rss60 / rss10 - 1.0) * 100.0 : 0;
    state.counters["heap_10min_mb"] = heap10;
    state.counters["heap_60min_mb"] = heap60;
    state.counters["heap_growth_pct"] = heap10 > 0 ? (heap60 / heap10 - 1.0) * 100.0 : 0;
}

}  // namespace

BENCHMARK(BM_LongRunMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
