// Ten simulated minutes (36,000 frames) of the headless game as `lanerunner --headless` plays them (boot,
// loading screen, headless renderer with its visibility pass), on the top menu and with the autopilot
// playing runs. Target: each under 5 s of wall time.
// Run: build/<dir>/bench_ten_minutes_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "game/profile/GameMain.h"

namespace {

void TenMinutes(benchmark::State& state, bool autopilot) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    double seconds = 0;
    for (auto _ : state) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("ten_minutes." + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Services::Reset();
        engine::Input::Reset();
        game::LaunchOptions o;
        o.headless = true;
        o.autopilot = autopilot;
        o.frames = 36000;
        o.dataDir = data.string();
        const auto t0 = std::chrono::steady_clock::now();
        const int code = game::RunGame(o);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::filesystem::remove_all(data);
        if (code != 0) state.SkipWithError("the game did not end well");
    }
    state.counters["wall_s"] = seconds;
}

void BM_TenMinutesTopMenu(benchmark::State& state) { TenMinutes(state, false); }
void BM_TenMinutesAutopilot(benchmark::State& state) { TenMinutes(state, true); }

}  // namespace

BENCHMARK(BM_TenMinutesTopMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_TenMinutesAutopilot)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
