#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Transform.h"

namespace engine {

/// The immediate-mode debug interface: widgets are drawn by calling these during a frame's updates.
/// The null form draws nothing and reports no clicks; the windowed game installs a real one, shown
/// only while the debug overlay is toggled on.
class DebugGui {
public:
    virtual ~DebugGui() = default;
    /// A labelled button at pixel rectangle (x, y from the top left, w, h); answers whether it was clicked.
    virtual bool Button(std::string_view label, float x, float y, float w, float h, const Vec4& colour) = 0;
    virtual void Label(std::string_view text, float x, float y) = 0;
    /// A one-line text field at (x, y), `w` wide, editing `text`; answers whether it changed. `id` tells
    /// fields apart.
    virtual bool TextField(std::string_view id, std::string& text, float x, float y, float w) = 0;
    /// A horizontal slider at (x, y), `w` wide, moving `value` between `min` and `max`; answers whether it
    /// moved.
    virtual bool Slider(std::string_view id, float& value, float min, float max, float x, float y, float w) = 0;
    virtual bool visible() const = 0;
    /// Whether the pointer is on one of its widgets, or its text field takes the keys: the game then
    /// leaves that press or those keys to it.
    virtual bool WantsPointer() const { return false; }
    virtual bool WantsKeyboard() const { return false; }

    static DebugGui& Instance();
    static void Install(std::unique_ptr<DebugGui> gui);
};

class NullDebugGui final : public DebugGui {
public:
    bool Button(std::string_view, float, float, float, float, const Vec4&) override { return false; }
    void Label(std::string_view, float, float) override {}
    bool TextField(std::string_view, std::string&, float, float, float) override { return false; }
    bool Slider(std::string_view, float&, float, float, float, float, float) override { return false; }
    bool visible() const override { return false; }
};

}  // namespace engine
