#pragma once
#include "engine/core/Event.h"
#include "game/powerups/PropType.h"
#include "game/run/CharacterState.h"

namespace game {

/// The sprint state (also the head start's run).
class Sprint final : public CharacterState {
public:
    static Sprint* Instance();

    bool headStart = false;
    PropType powerType = PropType::sprint;
    /// True during the cool-down at the sprint's end.
    bool inColding = false;

    engine::Event<void()> OnSprintStart;
    engine::Event<void()> OnSprintEnd;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;

private:
    static Sprint* instance;
};

}  // namespace game
