// The interface's cost per frame: a screen of 300 widgets (sliced and plain sprites, labels, textures)
// on the game's 540 x 960 window. `BM_UiScreenCpu` is the CPU work of a frame (the UI camera's input
// pass and building the triangles of every panel, headless), to compare with the 1 ms budget;
// `BM_UiScreenGlFrame` draws the same screen with the GL renderer (SDL_VIDEODRIVER=offscreen where
// there is no display) and counts the textures uploaded on unchanged frames, which must be 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/input/Input.h"
#include "game/ui/UISpriteArt.h"
#include "bench/GlBench.h"

namespace {

// The root, the panels and every widget are put on this layer, and the camera is created with it;
// a widget on another layer would not belong to the measured screen.
constexpr int uiLayer = 13;

/// A screen of 300 widgets in 6 panels: rows of a button (sliced sprite with a collider), an icon, a
/// label and a small picture.
engine::UICamera& BuildScreen(engine::Scene& scene) {
    engine::GameObject& rootObject = scene.CreateObject("UIRoot");
    rootObject.SetLayer(uiLayer);
    auto& root = rootObject.AddComponent<engine::UIRoot>();
    root.manualHeight = 853;
    engine::Camera& cam = root.AddCamera("Camera2D", uiLayer, 10, true);
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    auto& ui = *cam.GetComponent<engine::UICamera>();
    auto picture = std::make_shared<engine::Texture>(32, 32);
    int made = 0;
    // Each row makes 4 widgets, so 13 rows make 52 and six full panels would make 312. The limit
    // of 300 ends the last panel early: five panels give 260, the sixth adds 10 rows.
    for (int p = 0; p < 6; ++p) {
        engine::GameObject& panelObject = scene.CreateObject("panel" + std::to_string(p), &rootObject.transform());
        panelObject.SetLayer(uiLayer);
        panelObject.AddComponent<engine::UIPanel>().SetDepth(p);
        for (int row = 0; row < 13 && made < 300; ++row) {
            const float y = 400.0f - static_cast<float>(row) * 62.0f;
            // Three columns at -160, 0 and 160. Panels 3 to 5 take the same places as 0 to 2 at a
            // greater depth, so the screen has overlapping panels. Within a panel the 150 x 56
            // buttons stay apart, as rows are 62 and columns 160 units from each other.
            const float x = -160.0f + static_cast<float>(p % 3) * 160.0f;
            // Creates a widget's object under the current panel and counts it. Every widget must
            // be made through here, since the count ends the loops and numbers the labels.
            auto place = [&](const std::string& name, engine::Vec2 at) -> engine::GameObject& {
                engine::GameObject& o = scene.CreateObject(name, &panelObject.transform());
                o.SetLayer(uiLayer);
                o.transform().SetLocalPosition({at, 0});
                ++made;
                return o;
            };
            auto& button = place("button", {x, y}).AddComponent<engine::UISprite>();
            button.SetAtlas(game::UISpriteArt::Menu());
            button.SetSpriteName("button");
            button.SetType(engine::UISpriteType::Sliced);
            button.SetDimensions(150, 56);
            button.gameObject().AddComponent<engine::UICollider>();
            auto& icon = place("icon", {x - 55, y}).AddComponent<engine::UISprite>();
            icon.SetAtlas(game::UISpriteArt::Menu());
            icon.SetSpriteName(row % 2 ? "coin" : "key");
            icon.SetDimensions(32, 32);
            icon.SetDepth(1);
            auto& label = place("label", {x + 15, y}).AddComponent<engine::UILabel>();
            label.SetDimensions(100, 40);
            label.SetFontSize(22);
            label.SetDepth(2);
            // The count already includes this label, so the texts run "Item 3", "Item 7", "Item
            // 11" and no two labels are the same.
            label.SetText("Item " + std::to_string(made));
            label.SetEffectStyle(engine::UILabelEffect::Shadow);
            if (made < 300) {
                auto& tex = place("picture", {x + 60, y + 20}).AddComponent<engine::UITexture>();
                // All pictures share one texture.
                tex.SetMainTexture(picture);
                tex.SetDimensions(16, 16);
                tex.SetDepth(3);
            }
        }
    }
    return ui;
}

// Counts what the panels really hold rather than what was asked for. It reads the global list of
// panels, so it has to run before the scene is cleared.
int CountWidgets() {
    int n = 0;
    for (engine::UIPanel* p : engine::UIPanel::All()) n += static_cast<int>(p->widgets().size());
    return n;
}

void BM_UiScreenCpu(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Screen::SetSize(540, 960);
    engine::Scene scene;
    // Set before the screen is built and reset only after the scene is cleared.
    engine::Scene::SetCurrent(&scene);
    engine::UICamera& ui = BuildScreen(scene);
    engine::Application app(scene);
    engine::Time::SetFixedStep(true, 1.0f / 60.0f);
    engine::QuadBatch batch;
    // One frame outside the timing, so that first-frame work is not measured.
    app.RunFrame();
    for (auto _ : state) {
        app.RunFrame();  // the UI camera's input pass and the widgets' updates
        // Without this the batch would grow with every iteration, and the triangle count below
        // would cover more than one frame.
        batch.Clear();
        ui.BuildPass(*ui.camera(), batch);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.counters["widgets"] = CountWidgets();
    // Three vertices to a triangle, from the batch the last iteration left.
    state.counters["triangles"] = static_cast<double>(batch.vertices().size() / 3);
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}
BENCHMARK(BM_UiScreenCpu)->Unit(benchmark::kMicrosecond);

void BM_UiScreenGlFrame(benchmark::State& state) {
    engine::Application::Devices devices;
    // The devices, moved into the application below, must outlive the uses of this pointer, so it
    // is used only while `app` exists. On null the benchmark ends before any scene is made.
    engine::GlRenderer* gl = bench::OpenGlWindow(state, devices);
    if (!gl) return;
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    BuildScreen(scene);
    engine::Application app(scene, std::move(devices));
    engine::Time::SetFixedStep(true, 1.0f / 60.0f);
    // Ten frames let the first uploads of textures and text happen before counting starts; the
    // Finish that follows keeps their drawing out of the first timed frame.
    for (int i = 0; i < 10; ++i) app.RunFrame();
    gl->Finish();
    int uploads = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.RunFrame();
        // Waits for the drawing to complete, so the time covers the rendering and not just the
        // issuing of commands.
        gl->Finish();
        uploads += gl->stats().textureUploads + gl->stats().textUploads;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // A single upload in the 300 frames would show as about 0.0033, so anything above 0 means that
    // an unchanged screen was uploaded again.
    state.counters["uploads_per_unchanged_frame"] = static_cast<double>(uploads) / static_cast<double>(state.iterations());
    state.counters["triangles"] = gl->stats().passTriangles;
    bench::CountFrame(state, app, *gl);
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}
BENCHMARK(BM_UiScreenGlFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
