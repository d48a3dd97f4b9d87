#pragma once
// The game's window and GL renderer for the drawing benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlRenderer.h"

namespace bench {

/// Puts a vsync-free window of the default size and its GL renderer into the devices and answers the
/// renderer; none (with the benchmark marked skipped) where no OpenGL 3.3 window opens.
inline engine::GlRenderer* OpenGlWindow(benchmark::State& state, engine::Application::Devices& devices) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::WindowOptions wo;
    wo.vsync = false;
    auto window = engine::SdlWindow::Create(wo);
    auto renderer = window ? engine::GlRenderer::Create() : nullptr;
    if (!renderer) {
        state.SkipWithError("no OpenGL 3.3 window (set SDL_VIDEODRIVER=offscreen)");
        return nullptr;
    }
    engine::GlRenderer* gl = renderer.get();
    devices.window = std::move(window);
    devices.renderer = std::move(renderer);
    return gl;
}

/// One frame more, counted: "overdraw" (fragments drawn per screen pixel) and the state changes ("programs",
/// "binds", "blends").
inline void CountFrame(benchmark::State& state, engine::Application& app, engine::GlRenderer& gl) {
    gl.SetCountFragments(true);
    app.RunFrame();
    gl.SetCountFragments(false);
    const engine::RenderStats& s = gl.stats();
    state.counters["overdraw"] =
        static_cast<double>(s.fragments) / static_cast<double>(engine::Screen::width() * engine::Screen::height());
    state.counters["programs"] = s.programSwitches;
    state.counters["binds"] = s.textureBinds;
    state.counters["blends"] = s.blendSwitches;
}

/// Times each of the benchmark's frames, waiting for the driver, and sets the counters: "median_fps"
/// (the figure to compare with the 60 fps target), "p95_ms", and the last frame's draws, instances and
/// particles, then counts one frame more (`CountFrame`).
inline void TimeFrames(benchmark::State& state, engine::Application& app, engine::GlRenderer& gl) {
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.RunFrame();
        // Swapping an offscreen surface does not wait for the driver; waiting here makes each frame's cost real.
        gl.Finish();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(s);
        state.SetIterationTime(s);
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["median_fps"] = 1.0 / frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1000.0;
    state.counters["draws"] = gl.stats().drawCalls;
    state.counters["instances"] = gl.stats().instances;
    state.counters["particles"] = gl.stats().particles;
    CountFrame(state, app, gl);
}

}  // namespace bench
