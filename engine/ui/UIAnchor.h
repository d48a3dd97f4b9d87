#pragma once
#include <array>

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
    /// What the last placement was worked out from, and where it put the object: the same again gives the
    /// same point without the camera's arithmetic.
    struct Placed {
        const Camera* camera = nullptr;
        std::array<int, 4> rect{};
        Vec2 pixel{0.0f};
        Vec3 position{0.0f};
        Vec3 cameraPosition{0.0f};
        Quat cameraRotation{1, 0, 0, 0};
        float aspect = 0, fieldOfView = 0, orthographicSize = 0;
        bool orthographic = false;
        bool valid = false;
        Vec3 target{0.0f};
        bool operator==(const Placed& o) const {
            return camera == o.camera && rect == o.rect && pixel == o.pixel && position == o.position && cameraPosition == o.cameraPosition &&
                   cameraRotation == o.cameraRotation && aspect == o.aspect && fieldOfView == o.fieldOfView &&
                   orthographicSize == o.orthographicSize && orthographic == o.orthographic && valid == o.valid;
        }
    };
    Placed placed_;
    bool done_ = false;
};

}  // namespace engine
