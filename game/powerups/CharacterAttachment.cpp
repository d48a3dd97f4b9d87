/*
 * Supplies the default routine, which has no effects of its own.
 */
#include "game/powerups/CharacterAttachment.h"

namespace game {

engine::Routine CharacterAttachment::Begin() { co_yield 0; }

}  // namespace game
