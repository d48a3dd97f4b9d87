/*
 * Turns pointer events into a virtual Send on the one edge the trigger selects, so a derived
 * button supplies just its action.
 */
#include "game/ui/UIBasicButton.h"

#include "engine/scene/GameObject.h"
#include "game/profile/MessageCenter.h"

namespace game {

void UIBasicButton::OnClick() {
    if (ClickFires(trigger)) Send();
}

void UIBasicButton::OnHover(bool isOver) {
    if (HoverFires(trigger, isOver)) Send();
}

void UIBasicButton::OnPress(bool isPressed) {
    if ((trigger == Trigger::OnPress && isPressed) || (trigger == Trigger::OnRelease && !isPressed)) Send();
}

// target is the caller's own field, taken by reference, so a centre found here is reused by later
// calls.
void UIBasicButton::Broadcast(engine::GameObject*& target, std::string_view functionName, engine::GameObject& sender) {
    if (!target)
        if (MessageCenter* centre = MessageCenter::Instance()) target = &centre->gameObject();
    if (!target) return;
    target->BroadcastMessage(functionName, engine::MessageArg(&sender), engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
