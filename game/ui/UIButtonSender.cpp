#include "game/ui/UIButtonSender.h"

namespace game {

void UIButtonSender::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void UIButtonSender::OnHover(bool isOver) {
    if ((trigger == Trigger::OnMouseOver && isOver) || (trigger == Trigger::OnMouseOut && !isOver)) Send();
}

void UIButtonSender::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress) Send(isPressed);
}

}  // namespace game
