#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Transform.h"
#include "game/profile/Color32.h"

namespace engine {
class GameObject;
}

namespace game {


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
