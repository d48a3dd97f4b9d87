#pragma once
// Device input of the windowed game (SDL2):
//
//   Touches   Left mouse button held and dragged: touch 0 (Began on press, Moved when the mouse moved
//             since the last frame, Stationary when it did not, Ended on release, Canceled when the window
//             loses focus meanwhile). Touch screens: each finger is a touch with the lowest free id.
//             Positions are pixels with the origin at the bottom left. A press and release within one
//             frame still gives Began, then Ended in the next frame.
//   Tilt      Accelerometer x, y (z stays 0), first source that applies:
//             1. Left Shift held: the mouse's offset from the window centre, x to the right and y up,
//                each mapped to [-1, 1];
//             2. A / D held: x = -0.6 / +0.6 (both: 0);
//             3. a game controller's left stick (x right, y up; dead zone 0.15).
//   Keys      Escape (and Android back) = Key::Escape, the back key; Home (and Android home) = Key::Home;
//             arrows, Space, Return (and keypad Enter), Left Shift, Left Ctrl, A-Z, 0-9, F1-F12 as
//             themselves. A key pressed and released within one frame counts as held for that frame.
//   Text      Typed characters (SDL text input) for text fields; Backspace is Key::Backspace.
//   Quit      Closing the window (or an SDL quit) sets quitRequested.
//   Window    F11 fullscreen and F12 screenshot are handled by the window, F1 by the debug GUI; they
//             still reach the game as keys.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

/// Keyboard, mouse, touch screen and game controller read through SDL's event queue (see the mapping
/// at the top of this file). Works without a window (events pushed with SDL_PushEvent are read too).
class SdlInputSource final : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    /// Pumps SDL's events, then fills in this frame's touches, keys, tilt and quit request.
    void Poll(InputFrame& frame) override;
    bool hasKeyboard() const override { return true; }

    /// The engine key for an SDL key code; `Key::None` for keys the game does not read.
    static Key KeyFromSdl(std::int32_t sdlKey);

    static constexpr float keyTilt = 0.6f;
    static constexpr float stickDeadZone = 0.15f;

private:
    enum class PointerKind { Down, Move, Up, Cancel };
    struct PointerEvent {
        PointerKind kind;
        std::int64_t source;  // mouseSource or an SDL finger id
        Vec2 position;
    };
    struct Tracked {
        std::int64_t source;
        Touch touch;
        bool changed;  // began or ended in the frame being filled
        bool moved;
    };
    static constexpr std::int64_t mouseSource = INT64_MIN;

    void OnEvent(const SDL_Event& e);
    void UpdateTouches(std::vector<Touch>& out);
    int FreeFingerId() const;
    Vec3 Tilt() const;

    std::deque<PointerEvent> pointerEvents_;
    std::vector<Tracked> tracked_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{}, tapped_{};
    Vec2 mouse_{0.0f};  // pixels, bottom-left origin
    bool mouseDown_ = false;
    bool mouseSeen_ = false;  // the pointer has moved over the window: hover applies
    std::string typed_;
    Vec2 stick_{0.0f};  // right and up, [-1, 1]
    std::vector<void*> controllers_;
    bool quit_ = false;
    Connection events_;
};

}  // namespace engine
