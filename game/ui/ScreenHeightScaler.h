#pragma once
#include "engine/scene/Component.h"

namespace engine {
class UIWidget;
}

namespace game {

/// Sizes the UI root on its object to the screen when created: 720 units high on a screen up to 1.5
/// times as high as wide; on a taller screen of more than 720 pixels, as high as the screen is in units
/// of a 480-unit width.
class ScreenHeightScaler final : public engine::Component {
public:
    void Awake() override;
    /// The root's manual height for a screen of these pixels; `current` where it stays unchanged.
    static int ManualHeightFor(int screenWidth, int screenHeight, int current);
};

/// Keeps `_anchorBackground` as high as the UI root less 84 units, each time it is enabled.
class UIWidgetResizer final : public engine::Component {
public:
    engine::UIWidget* _anchorBackground = nullptr;
    static constexpr int _pixelsOutsideTheBackground = 84;
    void OnEnable() override;
};

}  // namespace game
