/*
 * Forwards the events that match `trigger`: clicks and hovers to Send(), both press edges to
 * Send(isPressed).
 */
#include "game/ui/UIButtonSender.h"

namespace game {

void UIButtonSender::OnClick() {
    if (UIBasicButton::ClickFires(trigger)) Send();
}

void UIButtonSender::OnHover(bool isOver) {
    if (UIBasicButton::HoverFires(trigger, isOver)) Send();
}

void UIButtonSender::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress) Send(isPressed);
}

}  // namespace game
