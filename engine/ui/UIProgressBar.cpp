/*
 * Clamps and rounds a value, shows it on the foreground widget and then tells the listeners.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UISprite.h"

namespace engine {

void UIProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Rounding precedes the comparison, so
    // movement within one step raises no event.
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    onChange.Raise(value_);
}

void UIProgressBar::ForceUpdate() {
    if (!foregroundWidget) return;
    if (auto* s = dynamic_cast<UISprite*>(foregroundWidget); s && s->type() == UISpriteType::Filled) {
        s->SetFillAmount(value_);
        return;
    }
    foregroundWidget->SetWidth(static_cast<int>(std::lround(static_cast<float>(fullWidth) * value_)));
}

}  // namespace engine
