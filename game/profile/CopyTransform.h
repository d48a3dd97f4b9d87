#pragma once
#include "engine/scene/Component.h"

namespace game {

/// After the frame's other updates, copies the local position and local rotation of another transform
/// onto its own object (scale is left alone).
class CopyTransform final : public engine::Component {
public:
    void LateUpdate() override;

    /// The transform to copy; set up on the scene object. With none nothing is copied.
    engine::Transform* transformToCopy = nullptr;
};

}  // namespace game
