#pragma once
#include "engine/scene/Component.h"

namespace game {

class UIButtonOverlayOff;

/// The shop footer: back, hoverboard, character, upgrades and store buttons.
class UIFooterHandler final : public engine::Component {
public:
    UIButtonOverlayOff* back = nullptr;
    UIButtonOverlayOff* helm = nullptr;
    UIButtonOverlayOff* character = nullptr;
    UIButtonOverlayOff* upgrade = nullptr;
    UIButtonOverlayOff* store = nullptr;

    /// The shop buttons take the footer colours; the back button keeps its own.
    void InitButtonType();
    /// Shows the tab of a screen as selected: 1 character, 2 hoverboard, 3 upgrades, 4 store; another
    /// value logs "No button was selected in the footer?". Answers the button selected.
    UIButtonOverlayOff* OnButtonClick(int selected);
};

}  // namespace game
