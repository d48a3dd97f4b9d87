#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Flips its object's children left for right, with even chance, at each pass and track activation.
class Mirror final : public engine::Component {
public:
    std::vector<engine::Transform*> children;

    /// Records the direct children and follows the activation of the object's track object.
    void Awake() override;
    /// Multiplies every recorded child's local x by -1 or +1, drawn with equal chance.
    void OnActivate();
};

}  // namespace game
