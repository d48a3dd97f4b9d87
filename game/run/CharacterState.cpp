/*
 * Gives states without a `Begin` of their own a routine that ends after one yield.
 */
#include "game/run/CharacterState.h"

namespace game {

engine::Routine CharacterState::Begin() { co_yield 0; }

}  // namespace game
