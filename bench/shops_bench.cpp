// The shops at 540 x 960: `BM_ShopOpen` times the first opening of each shop from the front screen (its
// template built, `Init` and `Show`, and the frame that follows), to compare with 5 ms;
// `BM_ShopDraw` draws each shop with the GL renderer (SDL_VIDEODRIVER=offscreen where there is no display,
// Mesa's software rasteriser on a machine without a GPU): its "median_fps" is the figure to compare with
// the 60 fps target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/GlBench.h"
#include "engine/app/Application.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "game/profile/LoadScene.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/ui/UIScreenController.h"

namespace {

const char* const kShops[] = {"CharacterScreen", "HelmScreen", "UpgradesUI_shop", "HelmetPopup"};

/// The game scene on the front screen.
void ToFrontScreen(engine::Application& app) {
    game::WireHooks();
    game::BuildGameScene();
    game::LoadScene::finished = true;
    for (int i = 0; i < 600; ++i) {
        app.RunFrame();
        const game::UIScreenController* ui = game::UIScreenController::Instance();
        if (ui && ui->GetTopScreenName() == "FrontUI" && i > 60) break;
    }
}

void Open(const std::string& name) {
    game::UIScreenController* ui = game::UIScreenController::Instance();
    if (name == "HelmetPopup")
        ui->QueuePopup(name);
    else
        ui->PushScreen(name);
}

void Begin(engine::Scene& scene) {
    engine::Scene::SetCurrent(&scene);
    engine::Time::SetFixedStep(true);
    engine::Time::Reset();
    engine::Services::Reset();
    engine::Input::Reset();
    game::Characters::LoadFile();
    game::CharacterThemes::LoadFile();
}

void End() {
    game::LoadScene::finished = false;
    engine::Physics::SetInstance(nullptr);
    engine::Scene::SetCurrent(nullptr);
    engine::Services::Reset();
    engine::Input::Reset();
}

void BM_ShopOpen(benchmark::State& state) {
    const std::string name = kShops[state.range(0)];
    state.SetLabel(name);
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    for (auto _ : state) {
        engine::Scene scene;
        Begin(scene);
        engine::Application::Devices devices;
        engine::Application::UseSimulationSystems(devices);
        devices.audio = std::make_unique<engine::MutedAudioDevice>();
        {
            engine::Application app(scene, std::move(devices));
            ToFrontScreen(app);
            const auto start = std::chrono::steady_clock::now();
            Open(name);
            app.RunFrame();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            scene.Clear();
        }
        End();
    }
}
BENCHMARK(BM_ShopOpen)->DenseRange(0, 3)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ShopDraw(benchmark::State& state) {
    const std::string name = kShops[state.range(0)];
    state.SetLabel(name);
    engine::Application::Devices devices;
    engine::GlRenderer* gl = bench::OpenGlWindow(state, devices);
    if (!gl) return;
    engine::Scene scene;
    Begin(scene);
    engine::Application::UseSimulationSystems(devices);
    devices.audio = std::make_unique<engine::MutedAudioDevice>();
    {
        engine::Application app(scene, std::move(devices));
        ToFrontScreen(app);
        Open(name);
        for (int i = 0; i < 60; ++i) app.RunFrame();
        gl->Finish();
        bench::TimeFrames(state, app, *gl);
        scene.Clear();
    }
    End();
}
BENCHMARK(BM_ShopDraw)->DenseRange(0, 3)->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
