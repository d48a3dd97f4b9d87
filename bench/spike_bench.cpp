// The frames that do more than a running frame: the boot and the game scene's load, and in the game a
// death (`dying`: the frames after it with the revive offer up), the game over, a revive, a run's start from
// the menu (to its first running frame) and a piece lay.
// Each frame's cost is its simulation (the headless renderer's visibility pass included); the time spent
// writing saves to disk is left out of it and reported on its own (`saves_*`). Targets: no death, game-over,
// revive, run-start or piece-lay frame over 1 ms; the load at most 100 ms of work beyond its hold (headless,
// the hold costs only its frames).
// `load_ms`: boot to the end of the loading screen's hold; `before_hold_ms`: boot to the game scene loaded
// (`before_hold_cpu_ms`: the processor time of that, which a busy machine does not inflate as much).
// Run: build/<dir>/bench_spike_bench   (the load is measured first: the process's first catalogue load)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "bench/GameWorld.h"
#include "engine/core/FrameProfiler.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/GameMain.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Revive.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

/// This thread's processor time in milliseconds: on a busy machine it leaves out the time the process waited.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

/// Boot as `lanerunner --headless` does, to the end of the loading screen's hold.
void BM_BootAndSceneLoad(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    double loadMs = 0, beforeHoldMs = 0, beforeHoldCpuMs = 0, maxFrameMs = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("spike_bench." + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Services::Reset();
        engine::Input::Reset();
        game::LoadScene::finished = false;
        game::LaunchOptions o;
        o.headless = true;
        o.frames = 2000;
        o.dataDir = data.string();
        const Clock::time_point t0 = Clock::now();
        const double cpu0 = ThreadCpuMs();
        Clock::time_point last = t0;
        int afterFinished = 0;
        beforeHoldMs = 0;
        game::RunGame(o, [&] {
            const Clock::time_point now = Clock::now();
            maxFrameMs = std::max(maxFrameMs, Micros(last, now) / 1000.0);
            last = now;
            ++frames;
            if (!game::LoadScene::finished) loadMs = Micros(t0, now) / 1000.0;
            const game::LoadScene* load = engine::Scene::Current().FindObjectOfType<game::LoadScene>();
            if (beforeHoldMs == 0 && load && load->ao && load->ao->isDone) {
                beforeHoldMs = Micros(t0, now) / 1000.0;
                beforeHoldCpuMs = ThreadCpuMs() - cpu0;
            }
            return !game::LoadScene::finished || ++afterFinished < 2;
        });
        std::filesystem::remove_all(data);
        game::LoadScene::finished = false;
    }
    state.counters["load_ms"] = loadMs;
    state.counters["before_hold_ms"] = beforeHoldMs;
    state.counters["before_hold_cpu_ms"] = beforeHoldCpuMs;
    state.counters["max_frame_ms"] = maxFrameMs;
    state.counters["frames"] = frames;
}

struct Spikes {
    std::vector<double> death, dying, gameOver, revive, runStart, pieceLay, running;
    /// The same frames' processor time (`<kind>_cpu_max_us`): a busy machine's waits are not in it, the
    /// processing of a save made in the frame is.
    std::vector<double> deathCpu, dyingCpu, gameOverCpu, reviveCpu, runStartCpu, pieceLayCpu, runningCpu;
    /// Time spent writing saves, in the frames that wrote one (not counted in their frame's cost).
    std::vector<double> saves;
    /// The engine systems' share of the costliest game-over frame.
    std::array<double, engine::FrameProfiler::kCount> worstGameOver{};
    void Report(benchmark::State& state) {
        for (int s = 0; s < engine::FrameProfiler::kCount; ++s)
            state.counters[std::string("game_over_") + engine::FrameProfiler::kNames[static_cast<std::size_t>(s)] + "_us"] =
                worstGameOver[static_cast<std::size_t>(s)] * 1e6;
        auto put = [&](const char* name, std::vector<double>& v) {
            state.counters[std::string(name) + "_n"] = static_cast<double>(v.size());
            state.counters[std::string(name) + "_max_us"] = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
            state.counters[std::string(name) + "_median_us"] = bench::Percentile(v, 0.5);
        };
        put("death", death);
        put("dying", dying);
        put("game_over", gameOver);
        put("revive", revive);
        put("run_start", runStart);
        put("piece_lay", pieceLay);
        put("running", running);
        put("saves", saves);
        const std::pair<const char*, std::vector<double>*> cpu[] = {
            {"death", &deathCpu},         {"dying", &dyingCpu},         {"game_over", &gameOverCpu},
            {"revive", &reviveCpu},       {"run_start", &runStartCpu},  {"piece_lay", &pieceLayCpu},
            {"running", &runningCpu}};
        for (const auto& [name, v] : cpu)
            state.counters[std::string(name) + "_cpu_max_us"] = v->empty() ? 0 : *std::max_element(v->begin(), v->end());
    }
};

/// A laid piece comes to life over several frames (its objects a few a frame) and is enabled at the end.
bool Laying(const game::Track& track) {
    const auto& pieces = track.ActiveTrackPieces();
    return std::any_of(pieces.begin(), pieces.end(), [](const game::TrackPiece* p) { return !p->enabled(); });
}

/// The autopilot plays runs that end (it misjudges now and then); every second death is revived.
void BM_RunSpikes(benchmark::State& state) {
    Spikes spikes;
    for (auto _ : state) {
        bench::GameWorld world;
        for (int i = 0; i < 120; ++i) world.app->RunFrame();
        // Past the tutorial, whose falls send the runner back to a checkpoint instead of ending the run.
        game::PlayerInfo::Instance().SetTutorialCompleted(true);
        world.game->track->tutorial = false;
        world.Autopilot(0.05f);
        int deaths = 0, reviveFrames = 0;
        for (int i = 0; i < 30000; ++i) {
            game::Game& g = *world.game;
            const bool wasDead = g.isDead, wasInGame = g.IsInGame.Value(), wasRunning = world.Running();
            const bool wasLaying = Laying(*g.track);
            engine::FrameProfiler::Reset();
            engine::FrameProfiler::Enable(true);
            const Clock::time_point t0 = Clock::now();
            const double cpu0 = ThreadCpuMs();
            world.app->RunFrame();
            // Saves are left out: the profile is written at the end of the frame that asked for it, and the
            // disk's time is not the simulation's.
            const double saveUs = engine::FrameProfiler::seconds(engine::FrameProfiler::Saves) * 1e6;
            const double us = Micros(t0, Clock::now()) - saveUs;
            // The disk's waits are not processor time; what a save computes stays in (an upper bound).
            const double cpuUs = (ThreadCpuMs() - cpu0) * 1000;
            // The kind of frame, for its processor time beside its time.
            std::vector<double> Spikes::*kind = nullptr;
            engine::FrameProfiler::Enable(false);
            if (saveUs > 0) spikes.saves.push_back(saveUs);
            const bool laid = wasLaying || Laying(*g.track);
            if (reviveFrames > 0) {
                spikes.revive.push_back(us);
                kind = &Spikes::reviveCpu;
                reviveFrames = world.Running() ? 0 : reviveFrames - 1;
            } else if (!wasDead && g.isDead) {
                spikes.death.push_back(us);
                kind = &Spikes::deathCpu;
                if (++deaths % 2 == 0) {
                    // Revived on the next frame, as a tap on the offer would.
                    game::Revive::Instance()->SendRevive();
                    reviveFrames = 600;
                }
            } else if (wasDead && g.isDead && g.IsInGame.Value()) {
                // The revive offer, until the game over.
                spikes.dying.push_back(us);
                kind = &Spikes::dyingCpu;
            } else if (wasInGame && !g.IsInGame.Value()) {
                if (spikes.gameOver.empty() || us > *std::max_element(spikes.gameOver.begin(), spikes.gameOver.end()))
                    for (int s = 0; s < engine::FrameProfiler::kCount; ++s)
                        spikes.worstGameOver[static_cast<std::size_t>(s)] =
                            engine::FrameProfiler::seconds(static_cast<engine::FrameProfiler::Section>(s));
                spikes.gameOver.push_back(us);
                kind = &Spikes::gameOverCpu;
            } else if (g.IsInGame.Value() && !g.isDead && (!wasInGame || !wasRunning)) {
                // From the tap that starts the run through its intro to the first running frame.
                spikes.runStart.push_back(us);
                kind = &Spikes::runStartCpu;
            } else if (wasRunning && world.Running()) {
                (laid ? spikes.pieceLay : spikes.running).push_back(us);
                kind = laid ? &Spikes::pieceLayCpu : &Spikes::runningCpu;
            }
            if (kind) (spikes.*kind).push_back(cpuUs);
        }
    }
    spikes.Report(state);
}

}  // namespace

BENCHMARK(BM_BootAndSceneLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RunSpikes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
