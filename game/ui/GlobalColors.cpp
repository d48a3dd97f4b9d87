/*
 * Maps a button type's number to its set of four colours through a fixed table, with the empty
 * scheme as the answer for numbers outside it.
 */
#include "game/ui/GlobalColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

// A scheme's position in the table is its type number, and each row follows the struct's order:
// light, selected, unavailable, original. Type 2 gives the Tertiary row; type 4 or -1 falls
// through to the log.
ButtonColorScheme GlobalColors::GetButtonColorScheme(int buttonType, const engine::GameObject* target) {
    // Built once, on first use: Custom, Primary, Tertiary, Footer_shop.
    static const std::array<ButtonColorScheme, 4> buttonColorData = {
        ButtonColorScheme{},
        ButtonColorScheme{PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED, PRIMARY_ACTION_COLOR_UNAVAILABLE,
                          PRIMARY_ACTION_COLOR},
        ButtonColorScheme{TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED, TERTIARY_ACTION_COLOR_UNAVAILABLE,
                          TERTIARY_ACTION_COLOR},
        ButtonColorScheme{FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED, FOOTER_ACTION_COLOR_UNAVAILABLE,
                          FOOTER_ACTION_COLOR}};
    if (buttonType >= 0 && buttonType < static_cast<int>(buttonColorData.size()))
        return buttonColorData[static_cast<std::size_t>(buttonType)];
    // The target serves the message alone, so null is accepted.
    engine::Log::Error("No color scheme for button type: " + std::to_string(buttonType) + " (" +
                           (target ? target->name : std::string("no object")) + ")",
                       target);
    return buttonColorData[0];
}

}  // namespace game
