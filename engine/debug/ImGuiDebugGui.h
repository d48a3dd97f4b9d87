#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/debug/DebugGui.h"

struct SDL_Window;

namespace engine {

/// The debug GUI drawn with Dear ImGui over the game window. Hidden at first; F1 shows and hides it.
/// While shown, `Button` and `Label` place widgets at pixel positions (origin top left) on a transparent
/// full-screen canvas, and a small window shows the frame rate and the renderer's figures.
///
/// Frame protocol: `Draw` (called by the renderer after the overlay) draws the widgets of the frame that
/// ends and opens the next frame, so widget calls made during the updates land in an open frame. Only
/// one instance can exist at a time (the ImGui backends keep global state).
class ImGuiDebugGui final : public DebugGui {
public:
    /// None when the build has no Dear ImGui, another instance exists, or the backends do not start. Needs
    /// the window's GL context current.
    static std::unique_ptr<ImGuiDebugGui> Create(SDL_Window* window, void* glContext);
    ~ImGuiDebugGui() override;

    bool Button(std::string_view label, float x, float y, float w, float h, const Vec4& colour) override;
    void Label(std::string_view text, float x, float y) override;
    bool TextField(std::string_view id, std::string& text, float x, float y, float w) override;
    bool Slider(std::string_view id, float& value, float min, float max, float x, float y, float w) override;
    bool visible() const override { return visible_; }
    bool WantsPointer() const override { return visible_ && onWidget_; }
    bool WantsKeyboard() const override { return visible_ && typing_; }
    void SetVisible(bool on) { visible_ = on; }

    void Draw();
    /// Extra lines for the figures window (renderer statistics, say).
    void SetInfo(std::function<std::string()> info) { info_ = std::move(info); }

private:
    ImGuiDebugGui() = default;
    void BeginFrame();
    void EndFrame();

    /// The frame time over the last frames, measured whether the GUI shows or not, so the figures are
    /// fresh the moment it opens.
    float AverageFrameMs() const;

    bool visible_ = false;
    /// As the frame last drawn left them.
    bool onWidget_ = false, typing_ = false;
    bool inFrame_ = false;
    std::array<float, 60> frameMs_{};
    std::size_t frames_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
    std::function<std::string()> info_;
    Connection events_;
};

}  // namespace engine
