#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// Base of the choosers on a track piece: each time the piece is laid, the track's randomizer pass asks
/// it which of its alternatives stay.
class Randomizer : public engine::Component {
public:
    /// Keeps one alternative by appending it to `objects` and deactivates the others.
    virtual void PerformRandomizer(std::vector<engine::GameObject*>& objects) = 0;
    /// Deactivates every direct child (called for every randomizer of a piece when the piece is created),
    /// so that no alternative is on before the first pass.
    void InitializeRandomizer();
};

}  // namespace game
