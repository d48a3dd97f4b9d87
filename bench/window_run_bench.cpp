// The windowed game (a real GL window, or SDL's offscreen driver where there is no display) playing the
// recorded run to the first change of environment with the fixed step, as fast as it draws: peak resident
// memory (target: at most 250 MB) and frames drawn per second. The memory must not grow with the frames:
// compare the 1000- and 3500-frame rows.
//
// BM_WindowedAutopilot: the autopilot playing in the window, timed over the frames of the run itself (not the
// boot, menus or game over). "paced" runs on the real clock at the 60 fps target: its "slow_pct" is the share
// of running frames over 17.5 ms (target: at most 2%) and "fps" the mean rate (target: 60). "uncapped" steps
// by the fixed 1/60 s as fast as the window draws; its "fps" is the drawing rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "game/profile/GameMain.h"
#include "game/run/Game.h"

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

void BM_WindowedAutopilot(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    const auto data = std::filesystem::temp_directory_path() / ("window_run_bench." + std::to_string(::getpid()));
    using Clock = std::chrono::steady_clock;
    std::vector<double> frameMs;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        game::LaunchOptions options;
        options.fixedStep = !paced;
        options.autopilot = true;
        options.seed = 2;
        options.frames = state.range(1);
        options.dataDir = data.string();
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        std::optional<Clock::time_point> last;
        frameMs.clear();
        frameMs.reserve(static_cast<std::size_t>(options.frames));
        // Called after each frame and its wait: the time between two calls is the frame's whole period.
        auto afterFrame = [&] {
            const Clock::time_point now = Clock::now();
            const game::Game* g = game::Game::Instance();
            if (last && g && g->currentThreadName() == "Running")
                frameMs.push_back(std::chrono::duration<double, std::milli>(now - *last).count());
            last = now;
            return true;
        };
        if (game::RunGame(options, afterFrame) != 0) state.SkipWithError("the game did not run");
    }
    std::filesystem::remove_all(data);
    if (frameMs.empty()) {
        state.SkipWithError("no running frames");
        return;
    }
    double total = 0;
    for (double ms : frameMs) total += ms;
    const auto slow = std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 17.5; });
    std::sort(frameMs.begin(), frameMs.end());
    const auto at = [&](double q) { return frameMs[static_cast<std::size_t>(q * static_cast<double>(frameMs.size() - 1))]; };
    state.counters["running_frames"] = static_cast<double>(frameMs.size());
    state.counters["fps"] = 1000.0 * static_cast<double>(frameMs.size()) / total;
    state.counters["slow_pct"] = 100.0 * static_cast<double>(slow) / static_cast<double>(frameMs.size());
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
}

}  // namespace

// Both runs share the process, whose peak memory only grows: the longer run comes second, so its row
// shows whether more frames cost more memory.
BENCHMARK(BM_WindowedRun)->Arg(1000)->Arg(3500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_WindowedAutopilot)
    ->ArgNames({"paced", "frames"})
    ->Args({1, 3600})
    ->Args({0, 3600})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_MAIN();
