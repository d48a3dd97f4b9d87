/*
 * Keeps a button's fill, overlay and collider in step with its state. Init loads the colour scheme
 * and records the resting fill colour, which presses, resets and the return to normal all start
 * from. Selected and unavailable set the fill at once, while presses tween it.
 */
#include "game/ui/UIButtonOverlayOff.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"

namespace game {

std::string_view UIButtonOverlayOff::TypeName(ButtonType type) {
    switch (type) {
        case ButtonType::Custom: return "Custom";
        case ButtonType::Primary: return "Primary";
        case ButtonType::Tertiary: return "Tertiary";
        case ButtonType::Footer_shop: return "Footer_shop";
    }
    return "unknown";
}

void UIButtonOverlayOff::Awake() {
    if (!initDone_) Init();
}

// Runs from Awake and again on each SetButtonType; initDone_ lets a type set before Awake stand
// without a second pass. The scheme's colour is applied before the resting colour is read back, so
// the two agree.
void UIButtonOverlayOff::Init() {
    initDone_ = true;
    if (!fillSprite_ && fillWithPrimeColor) fillSprite_ = fillWithPrimeColor->GetComponent<engine::UIWidget>();
    scheme_ = GlobalColors::GetButtonColorScheme(static_cast<int>(buttonType), &gameObject());
    if (fillSprite_ && scheme_.original) fillSprite_->SetColor(scheme_.original->ToVec4());
    // A Custom button keeps the colour it was designed with.
    if (fillSprite_) originalFillColor_ = fillSprite_->color();
    if (overlay) {
        overlay->SetEnabled(true);
        if (scheme_.light) overlay->SetColor(scheme_.light->ToVec4());
    }
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    Init();
    ButtonPressed(false);
}

void UIButtonOverlayOff::TweenFill(const engine::Vec4& to) {
    if (!fillSprite_) return;
    engine::UITweener::Begin<engine::TweenColor>(fillSprite_->gameObject(), DURATION, to);
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
    if (!enabled()) return;
    if (overlay && scheme_.light) {
        engine::Vec4 light = scheme_.light->ToVec4();
        if (isPressed) light.a = 0;
        engine::UITweener::Begin<engine::TweenColor>(overlay->gameObject(), DURATION, light);
    }
    if (isPressed) {
        // Darkens from the resting colour, not the current one, so repeated presses never add up.
        // Each channel loses 30 of 255 and stops at 0: (214, 64, 20) becomes (184, 34, 0).
        const engine::Vec4& o = originalFillColor_;
        constexpr float step = 30.0f / 255.0f;
        TweenFill({std::max(o.r - step, 0.0f), std::max(o.g - step, 0.0f), std::max(o.b - step, 0.0f), o.a});
    } else {
        TweenFill(originalFillColor_);
    }
}

void UIButtonOverlayOff::SetColliderEnabled(bool on) {
    if (engine::UICollider* c = GetComponent<engine::UICollider>()) c->SetEnabled(on);
}

// A locked button ignores this and the two other state changes, so the wanted state has to be set
// before LockState(true).
void UIButtonOverlayOff::GoToNormalState() {
    if (buttonStateLocked_) return;
    SetColliderEnabled(true);
    if (fillSprite_) fillSprite_->SetColor(originalFillColor_);
    if (overlay) overlay->SetEnabled(true);
}

// The collider goes off even when the scheme has no selected colour; the fill then stays as it is.
void UIButtonOverlayOff::GoToSelectedState() {
    if (buttonStateLocked_) return;
    SetColliderEnabled(false);
    if (scheme_.selected) {
        if (fillSprite_) fillSprite_->SetColor(scheme_.selected->ToVec4());
    } else {
        engine::Log::Warning("No 'selected' color found for button type: " + std::string(TypeName(buttonType)),
                             &gameObject());
    }
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    if (buttonStateLocked_) return;
    SetColliderEnabled(false);
    if (scheme_.unavailable && fillSprite_) fillSprite_->SetColor(scheme_.unavailable->ToVec4());
}

void UIButtonOverlayOff::ResetTweens() {
    if (!enabled()) return;
    if (overlay && scheme_.light)
        engine::UITweener::Begin<engine::TweenColor>(overlay->gameObject(), DURATION, scheme_.light->ToVec4());
    TweenFill(originalFillColor_);
}

void UIButtonOverlayOff::OnDisable() {
    // A button hidden while pressed or selected comes back at rest.
    if (fillSprite_ && fillSprite_->color() != originalFillColor_) {
        // The tween is stopped first, or it could go on writing its colour over the restored one.
        // On a locked button GoToNormalState returns early, so a locked tab keeps its selected
        // colour through a hide.
        if (engine::TweenColor* t = fillSprite_->GetComponent<engine::TweenColor>()) t->SetEnabled(false);
        GoToNormalState();
    }
}

}  // namespace game
