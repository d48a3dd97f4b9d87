#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"
#include "game/ui/UIBasicButton.h"

namespace game {

/// Like `UIBasicButton`, but a button triggered on press hears both edges with their state
/// (`Send(isPressed)`); `OnRelease` never fires.
class UIButtonSender : public engine::Component, public engine::UIEventReceiver {
public:
    using Trigger = UIBasicButton::Trigger;
    Trigger trigger = Trigger::OnClick;

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    virtual void Send() {}
    virtual void Send(bool /*isPressed*/) {}
};

}  // namespace game
