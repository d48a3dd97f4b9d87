// Laying the chain on the shipped catalogues and pieces: one extension (choice of type and object,
// placement, path of the predecessor, start of its activation), and building the scene's pieces.
// Run: build/<dir>/bench_track_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"

namespace {

using game::Track;
using game::TrackPiece;

void Quiet() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

/// A current scene holding the track on the shipped catalogues, restarted and empty; cleared at the end.
struct TrackScene {
    engine::Scene scene;
    Track* track = nullptr;
    TrackScene() {
        Quiet();
        engine::Scene::SetCurrent(&scene);
        game::TrackDatas::Load();
        {
            engine::SceneBatch batch(scene);
            track = &scene.CreateObject("Track").AddComponent<Track>();
        }
        track->tutorial = false;
    }
    ~TrackScene() {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
};

// Lays one piece after the end of the chain per iteration and drops the oldest piece, so that the chain
// keeps the length it has in a run.
void BM_LayOnePiece(benchmark::State& state) {
    TrackScene world;
    Track* track = world.track;
    engine::Random::InitState(7);
    track->Restart();
    track->CreateTrackRoot(static_cast<game::EnvType>(state.range(0)));
    track->LayTrackPieces();
    TrackPiece* last = track->RootPiece();
    for (auto _ : state) {
        while (last->NextTrackPiece) last = last->NextTrackPiece;
        last->AttachRandomPiece(false, &track->QueueList, 0);
        benchmark::DoNotOptimize(last->GeneratedPath.data());
        if (track->activeTrackPieces.size() > 20) track->CleanupTrackPieces(track->activeTrackPieces[1]->lastZ + 2000);
    }
    state.counters["active"] = static_cast<double>(track->activeTrackPieces.size());
}
BENCHMARK(BM_LayOnePiece)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The splines alone: a curve piece's path between its neighbours.
void BM_CreateSpline(benchmark::State& state) {
    TrackScene world;
    Track* track = world.track;
    track->Restart();
    TrackPiece* root = track->CreateTrackRoot(game::EnvType::Forest);
    TrackPiece* curve = root->AttachPiece(game::PieceType::ZForestTurnLeft, false);
    curve->AttachPiece(game::PieceType::ZForestStaight, false);
    for (auto _ : state) {
        curve->CreateSpline();
        benchmark::DoNotOptimize(curve->GeneratedPath.data());
    }
}
BENCHMARK(BM_CreateSpline)->Unit(benchmark::kMicrosecond);

// Making every piece of the scene (done once, when the track is created).
void BM_BuildScenePieces(benchmark::State& state) {
    Quiet();
    game::TrackDatas::Load();
    for (auto _ : state) {
        engine::Scene scene;
        engine::Scene::SetCurrent(&scene);
        {
            engine::SceneBatch batch(scene);
            scene.CreateObject("Track").AddComponent<Track>();
        }
        state.PauseTiming();
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScenePieces)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
