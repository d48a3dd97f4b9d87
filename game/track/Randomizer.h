#pragma once
#include <array>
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

protected:
    /// Keeps entry `k` of `alternatives` (none when k is out of range) and deactivates the others.
    static void Keep(const std::vector<engine::GameObject*>& alternatives, int k,
                     std::vector<engine::GameObject*>& objects);
};

/// Keeps one of its object's direct children, drawn uniformly.
class RandomizerOne final : public Randomizer {
public:
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
    /// The child kept by the last pass (-1 before the first).
    int lastKept = -1;
};

/// Keeps one of `Targets`, drawn uniformly.
class RandomizerTarget final : public Randomizer {
public:
    std::vector<engine::GameObject*> Targets;
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
    int lastKept = -1;
};

/// Keeps the entry of `children` that a fixed table gives for the 3000-unit band of world z the
/// randomizer lies in: every hold randomizer in one band keeps the same alternative, and the choice
/// changes band by band, repeating every 21 bands. Table values past the last entry keep none.
class RandomizerHold final : public Randomizer {
public:
    std::vector<engine::GameObject*> children;
    static inline int startIndex = 0;
    static inline float distance = 3000;
    static constexpr std::array<int, 21> randomIndices{0, 1, 2, 3, 0, 4, 5, 1, 0, 2, 4, 1, 3, 2, 0, 5, 1, 0, 3, 1, 3};
    static inline int lastIndex = -1;

    /// Draws `startIndex` from 0-20 (nothing calls it: the sequence starts at the table's head).
    static void Initialize();
    /// The table entry for world z (bands before 0 continue the sequence backwards).
    static int IndexFor(float z);
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};

}  // namespace game
