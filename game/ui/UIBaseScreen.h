#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Base of every screen and popup that the screen controller loads by name. The controller calls `Init`
/// once after loading, then any number of `Show`/`Hide` pairs, and `GainFocus`/`LooseFocus` as popups
/// come and go in front of it.
class UIBaseScreen : public engine::Component {
public:
    /// Templates created as children of the screen by `Init`.
    std::vector<std::string> dynamicallyLoadedElements;
    /// The shop footer's template, created on the first `Show`; empty for most screens.
    std::string FooterTemplate;
    /// Set by the controller while a pushed popup stands in front of this screen's name.
    std::string parentScreen;

    /// Creates the dynamically loaded elements, in order.
    virtual void Init();
    /// Activates the screen's object; the first call also builds the footer.
    virtual void Show();
    /// Deactivates the screen's object.
    virtual void Hide();
    virtual void GainFocus() {}
    virtual void LooseFocus() {}
    /// Builds the footer (once, from the first `Show`).
    virtual void InitFooter();

    /// Set by the base `Show`, cleared by the base `Hide`.
    bool isActive() const { return isActive_; }

    /// Switches badge id of this screen on or off (the badge numbers are the screen's own).
    void SetNotificationIcons(int id, bool enable);
    /// Whether badge id is on.
    bool IsNotificationIconOn(int id) const;

private:
    std::vector<bool> badges_;
    bool isActive_ = false;
    bool footerInited_ = false;
};

}  // namespace game
