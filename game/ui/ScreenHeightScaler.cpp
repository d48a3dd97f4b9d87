/*
 * Keeps the UI's size in units in step with the window's size in pixels. ScreenHeightScaler polls
 * the pixel size and sets the root's manual height; FitToScreen reads the root's active height
 * each frame and shrinks its object to match, while UIWidgetResizer reads the manual height only
 * on being enabled.
 */
#include "game/ui/ScreenHeightScaler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIScreenController.h"

namespace game {

int ScreenHeightScaler::ManualHeightFor(int w, int h, int current) {
    if (!UIBaseScreen::IsOutOfProportion(w, h)) return 720;
    // A 1080 x 2400 screen that counts as out of proportion gives 2400 / 2.25 = 1066, the fraction
    // dropped.
    if (h > 720 && w > 0) return static_cast<int>(static_cast<float>(h) / (static_cast<float>(w) / 480.0f));
    return current;
}

void ScreenHeightScaler::Awake() { Fit(); }

void ScreenHeightScaler::Update() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Fit();
}

// The size is noted even when the object has no UIRoot, so Update tries again only after the next
// change.
void ScreenHeightScaler::Fit() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    if (engine::UIRoot* root = GetComponent<engine::UIRoot>())
        root->manualHeight = ManualHeightFor(width_, height_, root->manualHeight);
}

float FitToScreen::ScaleFor(engine::Vec2 size, engine::Vec2 screenUnits) {
    float scale = 1;
    if (size.x > 0) scale = std::min(scale, (screenUnits.x - kMargin) / size.x);
    if (size.y > 0) scale = std::min(scale, (screenUnits.y - kMargin) / size.y);
    // The floor keeps the content from vanishing or turning over when the screen is no bigger than
    // the margin.
    return std::max(scale, 0.1f);
}

void FitToScreen::Update() {
    const engine::UIRoot* root = engine::UIRoot::First();
    if (!root || engine::Screen::height() <= 0) return;
    const float height = static_cast<float>(root->activeHeight());
    const float width = height * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float scale = ScaleFor(size, {width, height});
    if (transform().localScale().x != scale) transform().SetLocalScale(engine::Vec3(scale, scale, 1));
}

void UIWidgetResizer::OnEnable() {
    engine::UIRoot* root = nullptr;
    if (UIScreenController* ui = UIScreenController::Instance()) root = ui->root;
    if (!root) root = gameObject().GetComponentInParent<engine::UIRoot>();
    if (root && _anchorBackground) _anchorBackground->SetHeight(root->manualHeight - _pixelsOutsideTheBackground);
}

}  // namespace game
