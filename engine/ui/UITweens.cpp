/*
 * Connects the colour and alpha tweens to the components on their object, looked up at each call;
 * with no fitting component, reading gives a default of ones and writing does nothing.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Vec4 TweenColor::value() const {
    const UIWidget* w = GetComponent<UIWidget>();
    return w ? w->color() : Vec4(1.0f);
}

void TweenColor::SetValue(const Vec4& c) {
    if (UIWidget* w = GetComponent<UIWidget>()) w->SetColor(c);
}

float TweenAlpha::value() const {
    if (const UIWidget* w = GetComponent<UIWidget>()) return w->alpha();
    if (const UIPanel* p = GetComponent<UIPanel>()) return p->alpha();
    return 1;
}

// Tests in the same order as `value`, so both use the same component.
void TweenAlpha::SetValue(float a) {
    if (UIWidget* w = GetComponent<UIWidget>()) w->SetAlpha(a);
    else if (UIPanel* p = GetComponent<UIPanel>()) p->SetAlpha(a);
}

}  // namespace engine
