#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/app/Devices.h"
#include "engine/core/Event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Lane Runner";
    int width = 540, height = 960;
    bool resizable = true;
    /// Wait for the display's refresh on `Present` (where the driver supports it).
    bool vsync = true;
};

/// The game's SDL window with its OpenGL 3.3 core context (current from creation on).
///
/// `PumpEvents` reads SDL's queue (through `SdlEventPump`) and reports: closing the window or an SDL
/// quit as `quit`; focus loss and gain; minimising and restoring. Size changes update `Screen::SetSize`
/// with the drawable size in pixels. Keys handled here: F11 toggles fullscreen, F12 requests a
/// screenshot (`Screenshot::NextKeyPath`).
class SdlWindow final : public Window {
public:
    /// None, with a logged error, when SDL video, the window or the GL context cannot be created. Logs the
    /// video driver and the GL renderer in use.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PumpEvents(WindowEvents& events) override;
    /// Swaps the buffers, then waits until the driver is at most `kFramesInFlight` frames behind.
    void Present() override;
    int pacedRefreshRate() const override { return pacedRefresh_; }
    static constexpr std::size_t kFramesInFlight = 2;

    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    int drawableWidth() const;
    int drawableHeight() const;
    const std::string& videoDriver() const { return driver_; }
    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    /// Raised in the destructor while the GL context still exists (GL users release their objects).
    Event<void()>& closing() { return closing_; }

private:
    SdlWindow() = default;
    void OnEvent(const SDL_Event& e);
    void UpdateScreenSize();
    void UpdatePacing();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string driver_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    int pacedRefresh_ = 0;
    WindowEvents pending_;
    Connection events_;
    Event<void()> closing_;
    // GL fence objects (GLsync) of the last frames presented, oldest first.
    std::array<void*, kFramesInFlight> fences_{};
    std::size_t fenceCount_ = 0;
};

}  // namespace engine
