#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Flips its object's children left for right, with even chance, at each pass and track activation; the
/// checkpoints below follow the arrangement.
class Mirror final : public engine::Component {
public:
    std::vector<engine::Transform*> children;

    /// Records the direct children and follows the activation of the object's track object.
    void Awake() override;
    /// Multiplies every recorded child's local x by -1 or +1, drawn with equal chance, and gives the
    /// checkpoints below the lanes of the arrangement that results.
    void OnActivate();
    /// Applies the mirror factor to the first-level checkpoints under `target` (not below a checkpoint).
    static void SetCheckPointFromChildren(engine::Transform& target, int factor);
    /// +1 while the children stand as authored, -1 while they are flipped.
    int orientation() const { return orientation_; }

private:
    void FollowCheckPoints(engine::Transform& target, int flip);
    int orientation_ = 1;
};

}  // namespace game
