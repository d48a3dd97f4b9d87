// Frame rate of the GL renderer on the game's default window: 2,000 lit boxes in four materials, 20
// particle emitters and a line of overlay text, 540 x 960. Run with SDL_VIDEODRIVER=offscreen where
// there is no display. The counter "median_fps" is the figure to compare with the 60 fps target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "bench/GlBench.h"

namespace {

using engine::Vec3;
using engine::Vec4;

/// Writes the frame's overlay text, changing it a few times per second as a score would.
class ScoreText final : public engine::Component {
public:
    void Update() override {
        ++frames_;
        // Called every frame, but the division changes the text on every tenth one: frame 599
        // still shows "Score 59". At 60 steps per second that is six new texts a second.
        engine::Overlay::DrawText("Score " + std::to_string(frames_ / 10), 20, 900, 32, Vec4(1, 1, 1, 1));
    }

private:
    int frames_ = 0;
};

void BuildScene(engine::Scene& scene) {
    auto& cam = scene.CreateObject("camera").AddComponent<engine::Camera>();
    cam.gameObject().tag = "MainCamera";
    cam.transform().SetPosition(Vec3(0, 6, -12));
    cam.transform().SetEulerAngles(Vec3(15, 0, 0));
    cam.farClipPlane = 200;
    scene.CreateObject("light").AddComponent<engine::Light>().transform().SetEulerAngles(Vec3(50, -30, 0));

    // Four materials shared by all boxes and dealt out in turn, so neighbours in creation order
    // differ in material.
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (Vec4 c :
         {Vec4(0.9f, 0.3f, 0.2f, 1), Vec4(0.2f, 0.7f, 0.3f, 1), Vec4(0.3f, 0.4f, 0.9f, 1), Vec4(0.9f, 0.8f, 0.2f, 1)}) {
        auto m = std::make_shared<engine::Material>("Lit");
        m->SetColor(c);
        materials.push_back(m);
    }
    for (int i = 0; i < 2000; ++i) {
        // A grid of 25 columns and 80 rows: x runs from -8.4 to 8.4 and z from 0 to 94.8. With the
        // camera at z = -12, the last row is well inside the far plane of 200.
        const int x = i % 25, z = i / 25;
        auto& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box",
                                                   materials[static_cast<std::size_t>(i) % materials.size()]);
        o.transform().SetPosition(Vec3(static_cast<float>(x) * 0.7f - 8.4f, static_cast<float>((x * 7 + z) % 3) * 0.6f,
                                       static_cast<float>(z) * 1.2f));
        // Turns the boxes by whole degrees from 0 to 89; box 7 gets 91 % 90 = 1.
        o.transform().SetEulerAngles(Vec3(0, static_cast<float>(i * 13 % 90), 0));
        o.transform().SetLocalScale(Vec3(0.5f));
    }

    auto glow = std::make_shared<engine::Material>("Particles/Additive");
    glow->SetColor(Vec4(1, 0.6f, 0.2f, 1));
    for (int i = 0; i < 20; ++i) {
        auto& o = scene.CreateObject("emitter");
        // Five across and four deep, with x from -8 to 8 and z from 4 to 40.
        o.transform().SetPosition(Vec3(static_cast<float>(i % 5) * 4 - 8, 1, static_cast<float>(i / 5) * 12 + 4));
        o.transform().SetEulerAngles(Vec3(-90, 0, 0));
        auto& ps = o.AddComponent<engine::ParticleSystem>();
        // With a lifetime of 1.5 seconds, 60 particles a second settle at about 90 per emitter, or
        // 1,800 in all.
        ps.emission.rateOverTime = 60.0f;
        ps.startLifetime = 1.5f;
        ps.startSpeed = 3.0f;
        ps.startSize = 0.4f;
        ps.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps.Play();
        o.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(glow);
    }
    scene.CreateObject("hud").AddComponent<ScoreText>();
}

void BM_RenderFrame(benchmark::State& state) {
    engine::Application::Devices devices;
    engine::GlRenderer* gl = bench::OpenGlWindow(state, devices);
    // Without a renderer there is nothing to time, so the function leaves before it builds the
    // scene.
    if (!gl) return;
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    BuildScene(scene);

    // Has to be set before devices is moved into the application on the next line.
    devices.particles = std::make_unique<engine::ParticleUpdater>();
    engine::Application app(scene, std::move(devices));
    // Each frame advances the scene by the same step however long it took to draw, so a slow
    // machine renders the same sequence as a fast one.
    engine::Time::SetFixedStep(true, 1.0f / 60.0f);
    // Warm up: shaders compiled, buffers uploaded, emitters filled.
    for (int i = 0; i < 120; ++i) app.RunFrame();
    // The 120 warm-up frames are two simulated seconds, longer than a particle's 1.5, so the
    // emitters have reached their steady count before timing starts.
    gl->Finish();

    bench::TimeFrames(state, app, *gl);
    // Emptied while the application still exists. The scene is declared before it and so outlives
    // it.
    app.scene().Clear();
    engine::Scene::SetCurrent(nullptr);
}
// Manual time means the benchmark reports the durations handed to it and not its own clock. The
// fixed 600 iterations cover the same ten simulated seconds in each run.
BENCHMARK(BM_RenderFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
