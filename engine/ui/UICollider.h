#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class UIPanel;

/// The part of an object that takes pointer events: a rectangle in the object's own space (UI units).
/// With `autoResize` it follows the widget on the same object. Only enabled colliders on active objects
/// are hit, and only where their panel's clip region shows them.
class UICollider final : public Component {
public:
    Vec2 center{0.0f};
    Vec2 size{0.0f};
    bool autoResize = true;

    void OnEnable() override;
    void OnDisable() override;
    /// Matches the rectangle to the widget on this object (or, without one, to the widgets below it).
    void ResizeToWidget();
    /// The rectangle in own space: x min, y min, x max, y max.
    Vec4 rect() const;
    /// The depth it is hit at: its panel's depth, then its widget's (the lowest below it without one).
    void RaycastDepth(int& panelDepth, int& widgetDepth) const;

    static const std::vector<UICollider*>& All();
};

}  // namespace engine
