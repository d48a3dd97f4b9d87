#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // pixels, origin bottom left
    Vec2 deltaPosition{0.0f};  // since the last frame
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

/// Keys the game and its debug controls read. `Escape` is the phone's back key, `Home` its home key.
enum class Key : std::uint8_t {
    None, Escape, Home, Left, Right, Up, Down, Space, Return, LeftShift, LeftCtrl, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Count
};

/// What the input devices report for one frame.
struct InputFrame {
    std::vector<Touch> touches;
    Vec3 acceleration{0.0f};
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    bool quitRequested = false;
    /// Names of interface buttons pressed this frame by a script (a device never fills this).
    std::vector<std::string> buttons;
    /// Names of interface widgets a script clicks this frame (`press NAME`).
    std::vector<std::string> widgetPresses;
    /// Screens or popups a script opens this frame, by name (`open NAME`).
    std::vector<std::string> screenOpens;
    /// A script asks for the list of visible widgets in the log this frame (`ui-dump`).
    bool uiDump = false;
    /// Where the mouse pointer is (pixels, bottom-left origin), when a mouse is there at all.
    Vec2 mousePosition{0.0f};
    bool mousePresent = false;
    /// Text typed this frame (UTF-8).
    std::string typedText;
};

/// A device (or a script) that fills in the next frame's input.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once at the start of every frame; `frame` holds the previous frame's state.
    virtual void Poll(InputFrame& frame) = 0;
};

/// Nothing touched, nothing held, level.
class NullInputSource final : public InputSource {
public:
    void Poll(InputFrame& frame) override { frame.touches.clear(); }
};

/// Screen size in pixels and dots per inch.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int w, int h);
    static void SetDpi(float dpi);
};

/// The frame's input, read by the game through static calls.
class Input {
public:
    static void SetSource(std::unique_ptr<InputSource> source);
    static InputSource* source();
    /// Polls the source; called once per frame by the frame loop before any update.
    static void BeginFrame();
    static void Reset();

    static int touchCount();
    static const Touch& GetTouch(int index);
    static Vec3 acceleration();
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool quitRequested();
    /// Interface buttons a script pressed this frame, by name.
    static const std::vector<std::string>& scriptedButtons();
    /// Widgets a script clicks this frame, by name.
    static const std::vector<std::string>& scriptedWidgetPresses();
    /// Screens or popups a script opens this frame, by name.
    static const std::vector<std::string>& scriptedScreenOpens();
    static bool scriptedUiDump();
    /// The mouse pointer's position; none when there is no mouse.
    static bool mousePresent();
    static Vec2 mousePosition();
    static const std::string& typedText();
};

}  // namespace engine
