#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class Character;
class GameStats;

/// Turns the runner's jump, roll, lane-change and crash events into the run's counters. Sits beside the
/// `Character` component.
class CharacterStats final : public engine::Component {
public:
    /// Takes the statistics and the runner beside it and subscribes to the runner's events.
    void Start() override;
    void OnDestroy() override;

private:
    GameStats* stats_ = nullptr;
    Character* character_ = nullptr;
    engine::ConnectionSet connections_;
};

}  // namespace game
