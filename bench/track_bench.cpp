// Laying the chain on the shipped catalogues and pieces: one extension (choice of type and object,
// placement, path of the predecessor, start of its activation), and building the scene's pieces.
// Run: build/<dir>/bench_track_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/SpawnPool.h"
#include "game/track/Track.h"
#include "game/track/TrackObjectTemplates.h"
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
        game::TrackObjectTemplates::RegisterAll();
        {
            engine::SceneBatch batch(scene);
            // The game's coin pool, made before the pieces look it up, with the game's stock.
            game::SpawnPool& coins = scene.CreateObject("CoinPool").AddComponent<game::SpawnPool>();
            coins.poolName = "Coin";
            coins.objectTemplate = game::TrackObjectTemplates::kCoin;
            coins.warmStock = 360;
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

// Lays one piece with all its contents and drops it again: the whole activation that the game spreads over
// the frames after a piece is placed (randomizer pass, switching on, the track objects with their pool
// draws and coin layouts, the checkpoints), stepped back to back, then the drop that gives the coins back.
// Arg: the piece type (12 a straight, 13 a curve, 19 a slope; all of the mine).
void BM_LayPieceWithContents(benchmark::State& state) {
    TrackScene world;
    Track* track = world.track;
    engine::Random::InitState(11);
    track->Restart();
    game::TrackPiece* piece = nullptr;
    std::vector<game::TrackPiece*> parked;
    track->gameObject().GetComponentsInChildren(parked, true);
    for (game::TrackPiece* p : parked)
        if (p->pieceType == static_cast<game::PieceType>(state.range(0)) && !track->IsPieceInActivePieces(p)) piece = p;
    if (!piece) {
        state.SkipWithError("no piece of that type");
        return;
    }
    // The layouts look the runner and the game up when they are laid: the game always has both (without
    // a game every lookup would search the whole scene, which no run ever does).
    {
        engine::SceneBatch batch(world.scene);
        world.scene.CreateObject("Runner").AddComponent<game::Character>();
        world.scene.CreateObject("Game").AddComponent<game::Game>();
    }
    piece->transform().SetPosition({0, 0, 1000});
    int frames = 0, laid = 0;
    for (auto _ : state) {
        piece->Activate();
        track->LayTrackPiece(piece);
        // The piece switches itself on when its activation has run through.
        for (int guard = 0; !piece->enabled() && guard < 1000; ++guard, ++frames) world.scene.RunRoutines();
        std::erase(track->activeTrackPieces, piece);
        piece->Deactivate();
        ++laid;
    }
    state.counters["frames_per_lay"] = laid ? static_cast<double>(frames) / laid : 0;
}
BENCHMARK(BM_LayPieceWithContents)->Arg(12)->Arg(13)->Arg(19)->Unit(benchmark::kMicrosecond);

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
