#include "game/ui/StateLabel.h"

#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "game/run/Game.h"
#include "game/ui/UIScreenController.h"

namespace game {

void StateLabel::LateUpdate() {
    // A debug aid: only while the debug overlay is on.
    if (!engine::DebugGui::Instance().visible()) return;
    std::string text;
    if (Game* g = Game::Instance()) text = g->currentThreadName();
    if (UIScreenController::isInstanced()) {
        UIScreenController* ui = UIScreenController::Instance();
        const std::string screen = ui->GetTopScreenName();
        const std::string popup = ui->GetCurrentPopupName();
        if (!screen.empty()) text += "  " + screen;
        if (!popup.empty()) text += "  [" + popup + "]";
    }
    if (text != text_) text_ = std::move(text);
    const float size = 18;
    // Along the bottom edge (the overlay counts from the bottom left), below the figures window and clear
    // of the counters at the top; on a dark strip so it reads over any scene.
    const engine::Vec2 extent = engine::Overlay::MeasureText(text_, size);
    engine::Overlay::DrawQuad(4, 4, extent.x + 12, size + 8, engine::Vec4(0, 0, 0, 0.55f));
    engine::Overlay::DrawText(text_, 10, 8, size, engine::Vec4(1, 1, 1, 0.95f));
}

}  // namespace game
