#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class UIWidget;

/// A bar showing a value in [0, 1]: a filled foreground sprite shows it as its fill amount, any other
/// foreground widget as its width (a share of `fullWidth`). `numberOfSteps` above 1 rounds the value to
/// that many steps.
class UIProgressBar final : public Component {
public:
    UIWidget* foregroundWidget = nullptr;
    int fullWidth = 100;
    int numberOfSteps = 0;
    Event<void(float)> onChange;

    float value() const { return value_; }
    void SetValue(float v);
    void ForceUpdate();

private:
    float value_ = 1;
};

}  // namespace engine
