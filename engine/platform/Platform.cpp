/*
 * Picks a windowed or a headless set of devices and hands it over through `devices` and `input`.
 * The windowed path makes the window, then the renderer, then the debug GUI, and moves the devices
 * out only at the end. If the window or renderer fails, the headless set is installed instead; a
 * missing GUI is tolerated.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/debug/ImGuiDebugGui.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// An input source supplied by the caller is kept here, whereas the windowed path replaces it.
void InstallHeadless(Application::Devices& devices, std::unique_ptr<InputSource>& input) {
    devices.window = std::make_unique<NullWindow>();
    devices.renderer = std::make_unique<HeadlessRenderer>();
    if (!input) input = std::make_unique<NullInputSource>();
}

std::string Figures(const GlRenderer& r) {
    const RenderStats& s = r.stats();
    return std::to_string(s.visibleRenderers) + " renderers seen, " + std::to_string(s.drawCalls) + " draws, " +
           std::to_string(s.instances) + " instances\n" + std::to_string(s.particles) + " particles, " +
           std::to_string(s.overlayItems) + " overlay items";
}

}  // namespace

bool CreatePlatform(const PlatformOptions& options, Application::Devices& devices,
                    std::unique_ptr<InputSource>& input) {
    // Set before the branch, so size and screenshot path apply to headless runs as well.
    Screen::SetSize(options.width, options.height);
    Screenshot::SetKeyPath(options.screenshotPath);
    if (options.headless) {
        InstallHeadless(devices, input);
        Log::Info("Platform: headless");
        return true;
    }

    WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.vsync = options.vsync;
    auto window = SdlWindow::Create(wo);
    std::unique_ptr<GlRenderer> renderer = window ? GlRenderer::Create() : nullptr;
    if (!renderer) {
        Log::Warning("Platform: no window with OpenGL 3.3; running headless");
        InstallHeadless(devices, input);
        return false;
    }

    if (auto gui = ImGuiDebugGui::Create(window->handle(), window->glContext())) {
        // The lambda holds a raw pointer. Moving the `unique_ptr` into `devices` below does not
        // move the renderer itself, so the pointer stays valid while that renderer lives.
        gui->SetInfo([r = renderer.get()] { return Figures(*r); });
        DebugGui::Install(std::move(gui));
        renderer->SetAfterOverlay([] {
            // The GUI is looked up on each call instead of captured, so nothing is drawn through a
            // stale pointer once another one is installed.
            if (auto* g = dynamic_cast<ImGuiDebugGui*>(&DebugGui::Instance())) g->Draw();
        });
        // The GUI's GL objects must go while the context still exists.
        window->closing().AddForever([] {
            if (dynamic_cast<ImGuiDebugGui*>(&DebugGui::Instance())) DebugGui::Install(nullptr);
        });
    }
    devices.window = std::move(window);
    devices.renderer = std::move(renderer);
    input = std::make_unique<SdlInputSource>();
    return true;
}

}  // namespace engine
