#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/run/SwipeDir.h"

namespace game {

/// Base of the character states (running, jetpack, sprint, spring jump). `Game` advances the routine
/// that `Begin` returns once per frame while the state is current and forwards input and crashes to it.
class CharacterState : public engine::Component {
public:
    /// The per-frame routine of the state; the base yields once and finishes.
    virtual engine::Routine Begin();
    virtual void HandleCriticalHit(DieType /*type*/) {}
    virtual void HandleDoubleTap() {}
    virtual void HandleSwipe(SwipeDir /*swipeDir*/) {}
    virtual void HandleSlope(const engine::Vec3& /*acceleration*/) {}
    virtual bool PauseActiveModifiers() const { return false; }
};

}  // namespace game
