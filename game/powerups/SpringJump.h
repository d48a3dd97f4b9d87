#pragma once
#include "game/run/CharacterState.h"

namespace game {

/// The spring-jump state. No path of play enters it: `Game` never holds a reference to one.
class SpringJump final : public CharacterState {
public:
    bool PauseActiveModifiers() const override { return true; }
};

}  // namespace game
