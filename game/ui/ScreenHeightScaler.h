#pragma once
#include "engine/scene/Transform.h"
#include "engine/scene/Component.h"

namespace engine {
class UIWidget;
}

namespace game {

/// Sizes the UI root on its object to the screen when created: 720 units high on a screen up to 1.5
/// times as high as wide; on a taller screen of more than 720 pixels, as high as the screen is in units
/// of a 480-unit width. A window can be resized: the root is sized again whenever the screen's size
/// changes, so the layouts keep at least 480 x 720 units.
class ScreenHeightScaler final : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    /// The root's manual height for a screen of these pixels; `current` where it stays unchanged.
    static int ManualHeightFor(int screenWidth, int screenHeight, int current);

private:
    void Fit();
    int width_ = 0, height_ = 0;
};

/// Shrinks its object (a popup's card and what stands on it, `size` units across about its origin) so that
/// it fits the screen with a margin; never grows it. Checked every frame, as a window can be resized.
class FitToScreen final : public engine::Component {
public:
    engine::Vec2 size{0.0f};
    static constexpr float kMargin = 8;
    void Update() override;
    /// The scale for content of `size` on a screen of `screenUnits` (width, height in UI units).
    static float ScaleFor(engine::Vec2 size, engine::Vec2 screenUnits);
};

/// Keeps `_anchorBackground` as high as the UI root less 84 units, each time it is enabled.
class UIWidgetResizer final : public engine::Component {
public:
    engine::UIWidget* _anchorBackground = nullptr;
    static constexpr int _pixelsOutsideTheBackground = 84;
    void OnEnable() override;
};

}  // namespace game
