#pragma once
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Keeps its object at a side or corner of a UI camera's view: the side's point, plus `relativeOffset`
/// times the view's size, plus `pixelOffset` screen pixels. Runs every frame (once with `runOnlyOnce`).
class UIAnchor final : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
    Side side = Side::Center;
    Vec2 relativeOffset{0.0f};
    Vec2 pixelOffset{0.0f};
    bool runOnlyOnce = false;
    /// The camera it follows; the UI camera that sees its layer when unset.
    Camera* uiCamera = nullptr;

    void Start() override;
    void Update() override;
    /// Places the object now.
    void Apply();

private:
    bool done_ = false;
};

}  // namespace engine
