#pragma once
// The game's window and GL renderer for the drawing benchmarks.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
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

}  // namespace bench
