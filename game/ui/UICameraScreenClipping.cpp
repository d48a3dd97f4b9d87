/*
 * Fits a camera's viewport to the screen's shape and, separately, marks a panel's widgets static
 * once it has been refreshed for some frames. The clipping runs at start with a screen's width,
 * and CalculateClipping can be called again for a popup's. The delayer checks its setup in Awake,
 * and OnEnable then starts the routine that refreshes and freezes the panel.
 */
#include "game/ui/UICameraScreenClipping.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {
engine::Routine Freeze(int frames, engine::UIPanel* panel) {
    // With 0 frames the loop is skipped and the panel is frozen without a refresh.
    for (int i = 0; i < frames; ++i) {
        panel->Refresh();
        co_yield 0;
    }
    panel->SetWidgetsAreStatic(true);
}
}  // namespace

void UICameraScreenClipping::Start() {
    cam_ = GetComponent<engine::Camera>();
    if (!cam_) {
        engine::Log::Error("The UICameraScreenClipping script is not attached to a Camera", &gameObject());
        return;
    }
    CalculateClipping(false);
}

engine::ViewportRect UICameraScreenClipping::ClippingFor(int w, int h, bool popup, engine::ViewportRect rect) {
    if (!UIBaseScreen::IsOutOfProportion(w, h)) {
        // The width this screen would have at a height of 854, in whole numbers: 480x854 gives
        // 480, so a screen takes 300/480 = 0.625 with x = 0.1875. The fallbacks to 1 keep both
        // divisions off zero.
        const int designedWidth = h > 0 ? w * 854 / h : 1;
        rect.width = (popup ? 265.0f : 300.0f) / static_cast<float>(designedWidth > 0 ? designedWidth : 1);
        rect.x = 0.5f - rect.width / 2;
    } else if (popup) {
        rect.x = 0.085f;
        rect.width = 0.83f;
    } else {
        rect.x = 0.05f;
        rect.width = 0.9f;
    }
    return rect;
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui || !ui->root) engine::Log::Error("UICameraScreenClipping: the screen controller has no UI root", &gameObject());
    if (!cam_) cam_ = GetComponent<engine::Camera>();
    if (!cam_) return;
    cam_->rect = ClippingFor(engine::Screen::width(), engine::Screen::height(), popupSizedClip, cam_->rect);
}

void UIPanelStaticDelayer::Awake() {
    panel_ = GetComponent<engine::UIPanel>();
    if (!panel_) {
        engine::Log::Warning("UIPanelStaticDelayer is not on a panel", &gameObject());
        return;
    }
    if (framesToWait < 0) {
        engine::Log::Warning("UIPanelStaticDelayer.framesToWait can not be less than 0", &gameObject());
        return;
    }
    inited_ = true;
    pending_ = true;  // ordered as soon as the object is active (routines need that)
}

void UIPanelStaticDelayer::OnEnable() {
    // pending_ lets the first freeze through even without refreshOnEnable; later enables freeze
    // again only with it.
    if (inited_ && (pending_ || refreshOnEnable)) OrderFreeze();
}

void UIPanelStaticDelayer::OrderFreeze() {
    pending_ = false;
    panel_->SetWidgetsAreStatic(false);
    SetStaticDelayed(framesToWait, panel_);
}

void UIPanelStaticDelayer::SetStaticDelayed(int delayFrames, engine::UIPanel* panel) {
    if (panel) StartRoutine(Freeze(delayFrames, panel), "SetStaticDelayed");
}

}  // namespace game
