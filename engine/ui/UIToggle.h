#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UIWidget;

/// A switch: a click turns it over; `activeSprite` shows while it is on. Toggles of one `group` (above
/// 0) are radio buttons: turning one on turns the others off, and a click does not turn the one that
/// is on off unless `optionCanBeNone`.
class UIToggle final : public Component, public UIEventReceiver {
public:
    int group = 0;
    bool startsActive = false;
    bool optionCanBeNone = false;
    UIWidget* activeSprite = nullptr;
    /// Raised with the new value on every change.
    Event<void(bool)> onChange;

    /// Takes `startsActive`.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    bool value() const { return value_; }
    void SetValue(bool on);
    /// The toggle raising `onChange` now (for handlers shared by several).
    static UIToggle* current;
    /// The toggle that is on in the group; none when none is.
    static UIToggle* GetActiveToggle(int group);

private:
    bool value_ = false;
};

}  // namespace engine
