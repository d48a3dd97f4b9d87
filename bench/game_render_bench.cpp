// The game as the window draws it: the shipped track at 540 x 960 with the GL renderer (SDL_VIDEODRIVER=
// offscreen where there is no display), the autopilot running, and every effect of the runner and the
// run on at once: the jointed runner with its sprint flash, the jetpack and the shield bubble shown, the
// stumble stars, shield sparkle, double-score and magnet glows, sprint and slide particles, rain and snow,
// the speed stripes and the sky dome. The counter "median_fps" is the figure to compare with the 60 fps
// target.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GlBench.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/physics/Physics.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/presentation/SpeedStripes.h"
#include "game/profile/LoadScene.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/run/Autopilot.h"
#include "game/run/Game.h"
#include "game/run/Running.h"

namespace {

void EveryEffectOn(engine::Scene& scene) {
    game::CharacterRendering& r = *game::CharacterRendering::Instance();
    game::CharacterModel& model = *r.CharacterModel();
    game::CharacterRenderingEffects& fx = *r.CharacterRenderingEffects();
    model.ShowFlypack(true);
    model.shield->gameObject().SetActive(true);
    fx.PlayShield();
    fx.PlayStumble();
    fx.PlayDoubleScore(true);
    fx.PlayMagent(true);
    fx._rain.Activate();
    fx._snow.Activate();
    r.sprintParticle->Play();
    r.sprintParticle->SetEmission(1);
    r.huaParticle->Play();
    model.DoFlash(r.flashMat, true);
    r.flashMat->SetColor({0.4f, 0.4f, 0.4f, 1});
    if (auto* stripes = scene.FindObjectOfType<game::SpeedStripes>()) stripes->Activate(0.01f);
}

void BM_GameRenderFrame(benchmark::State& state) {
    engine::Application::Devices devices;
    engine::GlRenderer* gl = bench::OpenGlWindow(state, devices);
    if (!gl) return;
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::Time::SetFixedStep(true);
    engine::Time::Reset();
    engine::Services::Reset();
    engine::Input::Reset();
    engine::Application::UseSimulationSystems(devices);
    devices.audio = std::make_unique<engine::MutedAudioDevice>();
    game::Characters::LoadFile();
    game::CharacterThemes::LoadFile();
    {
        engine::Application app(scene, std::move(devices));
        game::WireHooks();
        game::BuildGameScene();
        game::Game* g = game::Game::Instance();
        game::LoadScene::finished = true;
        engine::Input::SetSource(std::make_unique<game::Autopilot>(51, 0.0f));
        // Into the run, past the tutorial's start, with every effect on.
        for (int i = 0; i < 900 && g->GetCharacterState() != static_cast<game::CharacterState*>(g->GetRunning()); ++i)
            app.RunFrame();
        for (int i = 0; i < 240; ++i) app.RunFrame();
        EveryEffectOn(scene);
        for (int i = 0; i < 120; ++i) app.RunFrame();
        gl->Finish();

        bench::TimeFrames(state, app, *gl);
        scene.Clear();
    }
    game::LoadScene::finished = false;
    engine::Physics::SetInstance(nullptr);
    engine::Scene::SetCurrent(nullptr);
    engine::Services::Reset();
    engine::Input::Reset();
}
BENCHMARK(BM_GameRenderFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
