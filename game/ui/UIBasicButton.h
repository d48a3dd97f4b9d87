#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {
class GameObject;
}

namespace game {

/// Base of the buttons that act on one edge of the pointer's events, chosen by `trigger`.
class UIBasicButton : public engine::Component, public engine::UIEventReceiver {
public:
    enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };
    Trigger trigger = Trigger::OnClick;

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    /// The button's action; nothing in the base.
    virtual void Send() {}

    /// Whether a click (or a hover change) fires a button with this trigger.
    static bool ClickFires(Trigger t) { return t == Trigger::OnClick; }
    static bool HoverFires(Trigger t, bool isOver) {
        return (t == Trigger::OnMouseOver && isOver) || (t == Trigger::OnMouseOut && !isOver);
    }
    /// Delivers the message `functionName`, with the sender's object as its argument, to every component
    /// of every active object under `target` (the root included); an unset target becomes the message
    /// centre's object (and is kept). Objects without a receiver are skipped.
    static void Broadcast(engine::GameObject*& target, std::string_view functionName, engine::GameObject& sender);
};

}  // namespace game
