#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Keeps its object over its master on the ground plane: after the frame's other updates it takes the
/// master's world x and z, then puts its local height back to 0 in its parent's space.
class PointConstraint final : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    /// The transform to follow; set up on the scene object. With none the object stays where it is.
    engine::Transform* master = nullptr;
    /// This object's own transform, taken at creation.
    engine::Transform* transformCached = nullptr;
};

}  // namespace game
