#pragma once
#include "game/track/Randomizer.h"

namespace game {

/// Keeps one of its object's direct children, drawn uniformly.
class RandomizerOne final : public Randomizer {
public:
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};

}  // namespace game
