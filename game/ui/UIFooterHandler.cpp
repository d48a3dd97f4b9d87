/*
 * Gives the shop footer's buttons their colour type and turns a tab number into the button to
 * select, passing over buttons that are not set.
 */
#include "game/ui/UIFooterHandler.h"

#include "engine/core/Log.h"
#include "game/ui/UIButtonOverlayOff.h"

namespace game {

void UIFooterHandler::InitButtonType() {
    for (UIButtonOverlayOff* b : {helm, character, upgrade, store})
        if (b) b->SetButtonType(UIButtonOverlayOff::ButtonType::Footer_shop);
}

UIButtonOverlayOff* UIFooterHandler::OnButtonClick(int selected) {
    UIButtonOverlayOff* b = nullptr;
    switch (selected) {
        case 1: b = character; break;
        case 2: b = helm; break;
        case 3: b = upgrade; break;
        case 4: b = store; break;
        default:
            engine::Log::Warning("No button was selected in the footer?", &gameObject());
            return nullptr;
    }
    // An unset button for a valid number gives null too, but without the warning.
    if (b) b->GoToSelectedState();
    return b;
}

}  // namespace game
