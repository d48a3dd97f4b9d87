/*
 * Passes clicks on as `onClick` and tints a target widget for hover, press and disabled states.
 * The resting colour is read from the target once, before the first tint, and Show returns to it.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIButton::Capture() {
    // The target's designed colour is its colour at rest.
    if (!captured_ && tweenTarget) {
        normal_ = tweenTarget->color();
        captured_ = true;
    }
}

bool UIButton::isEnabled() const {
    const UICollider* c = GetComponent<UICollider>();
    // An object without a collider counts as enabled.
    return enabled() && (!c || c->enabled());
}

void UIButton::SetEnabled(bool on) {
    Capture();
    if (UICollider* c = GetComponent<UICollider>()) c->SetEnabled(on);
    Show(on ? normal_ : disabledColor);
}

void UIButton::Show(const Vec4& colour) {
    Capture();
    // Alpha 0 marks a colour as unset, so the resting colour is shown instead.
    if (tweenTarget && colour.a > 0) tweenTarget->SetColor(colour);
    else if (tweenTarget) tweenTarget->SetColor(normal_);
}

void UIButton::OnClick() {
    if (isEnabled()) onClick.Raise();
}

void UIButton::OnPress(bool isPressed) {
    if (isEnabled()) Show(isPressed ? pressedColor : normal_);
}

void UIButton::OnHover(bool isOver) {
    if (isEnabled()) Show(isOver ? hoverColor : normal_);
}

}  // namespace engine
