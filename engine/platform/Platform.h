#pragma once
#include <memory>
#include <string>

#include "engine/app/Application.h"

namespace engine {

class InputSource;

struct PlatformOptions {
    bool headless = false;
    int width = 540, height = 960;
    /// Where the screenshot key (F12) writes; numbered files in the working folder when empty.
    std::string screenshotPath;
    /// The swap waits for the display where the driver offers it; off for a window that runs as fast as it draws.
    bool vsync = true;
};

/// Installs the platform's window, renderer and input source into `devices` and `input` (audio,
/// physics, animation and particles are installed elsewhere), sets the screen size, and installs the
/// Dear ImGui debug GUI (`DebugGui::Install`) when there is a window.
///
/// Headless: a null window and the visibility-only renderer; `input` gets a null source only when it is
/// empty. Windowed: an SDL window with an OpenGL 3.3 renderer and SDL input. When the window or the GL
/// context cannot be made, it logs why, installs the headless devices and answers false.
bool CreatePlatform(const PlatformOptions& options, Application::Devices& devices, std::unique_ptr<InputSource>& input);

}  // namespace engine
