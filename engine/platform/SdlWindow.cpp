/*
 * Opens the SDL window with its OpenGL context, collects window events for the frame loop and
 * presents finished frames. OnEvent gathers flags in pending_ until PumpEvents hands them over, so
 * events raised by a pump called elsewhere, as in SdlInputSource::Poll, are still reported. Size
 * and display changes take effect at once, through UpdateScreenSize and UpdatePacing. Present
 * keeps a short queue of GL fences that limits how far the GPU may fall behind. Setup and teardown
 * run in opposite order, and GL calls need the context in between.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/render/Screenshot.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: SDL video does not start: ") + SDL_GetError());
        return nullptr;
    }
    // Made only once SDL video has started, because the destructor quits that subsystem. From here
    // on a plain return cleans up: the destructor skips a context or window that is still null.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    w->driver_ = driver ? driver : "";
    // SDL picks "offscreen" silently when there is no display, so say which one runs.
    Log::Info("Window: SDL video driver " + w->driver_);
    if (w->driver_ == "dummy") {
        Log::Error("Window: the dummy video driver has no OpenGL");
        return nullptr;
    }

    // GL attributes count for windows and contexts created afterwards, so they are set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // With high DPI allowed the drawable can have more pixels than the window has units; sizes for
    // rendering therefore come from SDL_GL_GetDrawableSize.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        Log::Error(std::string("Window: cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(std::string("Window: cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0)
        Log::Info(std::string("Window: swap interval not set (") + SDL_GetError() + ")");
    // Reads the interval back, so vsync_ is true only if it was asked for and is in effect.
    // UpdatePacing depends on it and comes after.
    w->vsync_ = options.vsync && SDL_GL_GetSwapInterval() != 0;
    w->UpdatePacing();
    Log::Info(w->pacedRefresh_ > 0 ? "Window: the swap waits for the display at " + std::to_string(w->pacedRefresh_) + " Hz"
                                   : std::string("Window: the swap does not wait for the display"));
    // glGetString needs the current context and may return null, which is logged as "?".
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("Window: OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    w->UpdateScreenSize();
    // The raw pointer stays valid when the unique_ptr is moved, since the window object itself
    // does not move. The destructor ends the subscription first.
    w->events_ = SdlEventPump::Events().Add([p = w.get()](const SDL_Event& e) { p->OnEvent(e); });
    return w;
}

SdlWindow::~SdlWindow() {
    events_.Reset();
    if (context_) {
        // Deleting the fences and the listeners of closing_ both need this window's context, which
        // may not be the current one by now.
        SDL_GL_MakeCurrent(window_, context_);
        for (std::size_t i = 0; i < fenceCount_; ++i) glDeleteSync(static_cast<GLsync>(fences_[i]));
        fenceCount_ = 0;
        closing_();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}
int SdlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void SdlWindow::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A size of 0 is not passed on; Screen keeps its last usable size.
    if (w > 0 && h > 0) Screen::SetSize(w, h);
}

// Only a display that reports its refresh rate is trusted to pace the swap: servers without one (a virtual
// frame buffer) accept a swap interval and return at once.
void SdlWindow::UpdatePacing() {
    // Starts from 0 so that moving to a display without a known rate, or running without vsync,
    // does not leave an old rate behind.
    pacedRefresh_ = 0;
    if (!vsync_) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        pacedRefresh_ = mode.refresh_rate;
}

void SdlWindow::SetFullscreen(bool on) {
    // Desktop fullscreen covers the screen without changing its display mode. fullscreen_ changes
    // only on success, so the next F11 still toggles from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    UpdateScreenSize();
}

void SdlWindow::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            pending_.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Events of other SDL windows are ignored; SDL_QUIT above belongs to no window.
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    pending_.quit = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pending_.focusLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    pending_.focusGained = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    pending_.minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    pending_.restored = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdatePacing();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Without this, holding F11 would flip fullscreen with each key repeat.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen_);
            if (e.key.keysym.sym == SDLK_F12) Screenshot::Request(Screenshot::NextKeyPath());
            break;
        default:
            break;
    }
}

void SdlWindow::PumpEvents(WindowEvents& events) {
    SdlEventPump::Pump();
    events = pending_;
    // Cleared after the copy, so each flag is reported once.
    pending_ = WindowEvents();
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
    // A frame loop that outruns the renderer (a software rasterizer, a fixed-step run, a slow GPU on a big
    // window) would otherwise queue frames, and the driver's memory for them, without bound.
    if (fenceCount_ == kFramesInFlight) {
        auto oldest = static_cast<GLsync>(fences_[0]);
        // The flush bit sends the fence to the GPU; an unflushed one might never signal. After a
        // timeout the fence is dropped as well and the loop goes on.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);  // 1 s at most
        glDeleteSync(oldest);
        for (std::size_t i = 1; i < fenceCount_; ++i) fences_[i - 1] = fences_[i];
        --fenceCount_;
    }
    // A null fence is not stored, so the first fenceCount_ entries are valid for the wait and for
    // the destructor.
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences_[fenceCount_++] = fence;
}

}  // namespace engine
