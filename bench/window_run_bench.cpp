// The windowed game (a real GL window, or SDL's offscreen driver where there is no display) playing the
// recorded run to the first change of environment with the fixed step, as fast as it draws: peak resident
// memory (target: at most 250 MB) and frames drawn per second. The memory must not grow with the frames:
// compare the 1000- and 3500-frame rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "game/profile/GameMain.h"

namespace {

void BM_WindowedRun(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("window_run_bench." + std::to_string(::getpid()));
    double seconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        game::LaunchOptions options;
        options.fixedStep = true;
        options.frames = state.range(0);
        options.dataDir = data.string();
        options.inputScript = std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/transition.input";
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        const auto start = std::chrono::steady_clock::now();
        if (game::RunGame(options) != 0) state.SkipWithError("the game did not run");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(data);
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
    state.counters["frames_per_s"] = static_cast<double>(state.range(0)) / seconds;
}

}  // namespace

// Both runs share the process, whose peak memory only grows: the longer run comes second, so its row
// shows whether more frames cost more memory.
BENCHMARK(BM_WindowedRun)->Arg(1000)->Arg(3500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
