#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UIWidget;

/// A clickable object: raises `onClick` on a click while enabled. With a `tweenTarget`, that widget
/// takes the hover, pressed and disabled colours (each only when set: alpha above 0).
class UIButton final : public Component, public UIEventReceiver {
public:
    Event<void()> onClick;
    UIWidget* tweenTarget = nullptr;
    Vec4 hoverColor{0.0f}, pressedColor{0.0f}, disabledColor{0.0f};

    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

    /// Whether it takes clicks: its collider is on (and it is enabled).
    bool isEnabled() const;
    /// Switches its collider and shows the disabled colour.
    void SetEnabled(bool on);

private:
    void Show(const Vec4& colour);
    void Capture();
    Vec4 normal_{1.0f};
    bool captured_ = false;
};

}  // namespace engine
