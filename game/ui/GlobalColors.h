#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace game {

/// An RGBA colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    engine::Vec4 ToVec4() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// The nearest 8-bit colour (channels clamped to [0, 1]).
    static Color32 FromVec4(const engine::Vec4& c);
};

/// The colours of one button type; an absent colour leaves the designed one.
struct ButtonColorScheme {
    std::optional<Color32> light, selected, unavailable, original;
};

/// The shared palette of the menus' buttons.
class GlobalColors {
public:
    static constexpr Color32 FOOTER_BIG_PLAY_RESUME_COLOR{70, 157, 42, 255};
    static constexpr Color32 FOOTER_BIG_WAIT_COLOR{118, 118, 118, 255};
    static constexpr Color32 PRIMARY_ACTION_COLOR{70, 157, 43, 255};
    static constexpr Color32 PRIMARY_ACTION_COLOR_LIGHT{139, 194, 62, 255};
    static constexpr Color32 PRIMARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    static constexpr Color32 PRIMARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    static constexpr Color32 TERTIARY_ACTION_COLOR{54, 137, 190, 255};
    static constexpr Color32 TERTIARY_ACTION_COLOR_LIGHT{183, 227, 245, 112};
    static constexpr Color32 TERTIARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    static constexpr Color32 TERTIARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    static constexpr Color32 FOOTER_ACTION_COLOR{239, 239, 239, 255};
    static constexpr Color32 FOOTER_ACTION_COLOR_LIGHT{255, 255, 255, 255};
    static constexpr Color32 FOOTER_ACTION_COLOR_SELECTED{255, 174, 0, 255};
    static constexpr Color32 FOOTER_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};

    /// The scheme of a button type (`UIButtonOverlayOff::ButtonType` as its number); a type without one
    /// logs "No color scheme for button type: " with the type and the object, and answers the empty
    /// (`Custom`) scheme.
    static ButtonColorScheme GetButtonColorScheme(int buttonType, const engine::GameObject* target);
};

}  // namespace game
