#include "game/ui/ScreenHeightScaler.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIScreenController.h"

namespace game {

int ScreenHeightScaler::ManualHeightFor(int w, int h, int current) {
    if (!UIBaseScreen::IsOutOfProportion(w, h)) return 720;
    if (h > 720 && w > 0) return static_cast<int>(static_cast<float>(h) / (static_cast<float>(w) / 480.0f));
    return current;
}

void ScreenHeightScaler::Awake() {
    if (engine::UIRoot* root = GetComponent<engine::UIRoot>())
        root->manualHeight = ManualHeightFor(engine::Screen::width(), engine::Screen::height(), root->manualHeight);
}

void UIWidgetResizer::OnEnable() {
    engine::UIRoot* root = nullptr;
    if (UIScreenController* ui = UIScreenController::Instance()) root = ui->root;
    if (!root) root = gameObject().GetComponentInParent<engine::UIRoot>();
    if (root && _anchorBackground) _anchorBackground->SetHeight(root->manualHeight - _pixelsOutsideTheBackground);
}

}  // namespace game
