#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Shifts its object to a random allowed lane (local x -30, 0 or 30) during the randomizer pass and sets
/// the lane of the checkpoints below it.
class SelectorOffset final : public engine::Component {
public:
    struct RandomOffsets {
        bool left = true;
        bool mid = true;
        bool right = true;
    };
    RandomOffsets randomOffsets;

    /// Draws an allowed offset (nothing when none is allowed), sets the local x and the checkpoints' lane.
    void ChooseRandomOffset();
    /// Applies the lane to the first-level checkpoints under `target` (not below a checkpoint object).
    static void SetCheckPointFromChildren(engine::Transform& target, int lane);
};

}  // namespace game
