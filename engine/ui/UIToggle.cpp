/*
 * Keeps enabled toggles in a shared registry, through which a group finds its members.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
std::vector<UIToggle*>& Registry() {
    static std::vector<UIToggle*> all;
    return all;
}
}  // namespace

UIToggle* UIToggle::current = nullptr;

void UIToggle::Start() {
    // Set directly, so the initial state raises no `onChange`.
    value_ = startsActive;
    if (activeSprite) activeSprite->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::OnEnable() { Registry().push_back(this); }

void UIToggle::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

UIToggle* UIToggle::GetActiveToggle(int g) {
    for (UIToggle* t : Registry())
        if (t->group == g && t->value_) return t;
    return nullptr;
}

void UIToggle::OnClick() {
    if (!enabled()) return;
    if (group > 0 && value_ && !optionCanBeNone) return;
    SetValue(!value_);
}

void UIToggle::SetValue(bool on) {
    if (on == value_) return;
    // The others go off first, so their handlers do not yet see this toggle as on. The loop walks
    // a copy because handlers may enable or disable toggles, which changes the registry.
    if (on && group > 0)
        for (UIToggle* other : std::vector<UIToggle*>(Registry()))
            if (other != this && other->group == group) other->SetValue(false);
    value_ = on;
    if (activeSprite) activeSprite->SetAlpha(on ? 1.0f : 0.0f);
    // Handlers may set other toggles; restoring the previous value keeps `current` right for the
    // outer event.
    UIToggle* previous = current;
    current = this;
    onChange.Raise(on);
    current = previous;
}

}  // namespace engine
