// The profile's save and load with every key set (five rotating slots, two copies per save, SHA-1 over
// salt and payload, each copy written durably), and the boot up to the loading screen's hold, headless.
// Run: build/<dir>/bench_profile_bench; the figures to read are the medians (targets: save and load at
// most 1 ms, boot at most 100 ms). Save and load run twice: in the temporary folder (a disk, where each
// durable copy costs its flushes) and, where it exists, in /dev/shm (memory: the work without the flushes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SceneSetup.h"
#include "tests/game/profile/PopulatedProfile.h"

namespace {

/// A fresh data folder: in the temporary folder, or in memory (/dev/shm) when inMemory is set.
class Folder {
public:
    explicit Folder(bool inMemory = false) {
        std::random_device seed;
        const std::filesystem::path base =
            inMemory && std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path_ = base / ("lanerunner-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        engine::Files::SetDataFolder(path_.string());
    }
    ~Folder() {
        engine::Files::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

void Quiet() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

void BM_ProfileSave(benchmark::State& state) {
    Quiet();
    Folder folder(state.range(0) == 1);
    game::PlayerInfo profile{game::PlayerInfo::NoLoad{}};
    game::testing::PopulateEveryKey(profile);
    state.counters["payloadBytes"] = static_cast<double>(profile.BuildPayload().size());
    int coins = 0;
    for (auto _ : state) {
        profile.SetAmountOfCoins(++coins);
        profile.Save();
        if (profile.dirty()) state.SkipWithError("the save failed");
    }
}

void BM_ProfileLoad(benchmark::State& state) {
    Quiet();
    Folder folder(state.range(0) == 1);
    {
        game::PlayerInfo profile{game::PlayerInfo::NoLoad{}};
        game::testing::PopulateEveryKey(profile);
        for (int i = 0; i < 5; ++i) profile.Save();
    }
    for (auto _ : state) {
        game::PlayerInfo loaded;
        if (!loaded.lastLoad().fromSave) state.SkipWithError("the saved profile did not load");
        benchmark::DoNotOptimize(loaded.amountOfCoins());
    }
}

// From an empty world to the first frame of the loading screen's hold: the boot sequence (every
// catalogue, the achievements file, the profile), the loading screen and the game scene built beside it.
void BM_BootToLoadingHold(benchmark::State& state) {
    Quiet();
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Services::Reset();
        engine::SceneManager::Reset();
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        game::LoadScene::finished = false;
        auto scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        auto app = std::make_unique<engine::Application>(*scene);
        state.ResumeTiming();

        game::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        game::LoadScene* screen = scene->FindObjectOfType<game::LoadScene>();
        int frames = 0;
        while (screen && !(screen->ao && screen->ao->isDone) && frames < 100) {
            app->RunFrame();
            ++frames;
        }
        if (!screen || frames >= 100) state.SkipWithError("the loading screen did not reach its hold");

        state.PauseTiming();
        scene->Clear();
        engine::Scene::SetCurrent(nullptr);
        app.reset();
        scene.reset();
        engine::Services::Reset();
        state.ResumeTiming();
    }
}

// Argument 0: on disk; 1: in memory.
BENCHMARK(BM_ProfileSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ProfileLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BootToLoadingHold)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
