#include "game/powerups/Shield.h"

#include "engine/core/Services.h"

namespace game {

Shield* Shield::Instance() { return &engine::Services::Get<Shield>(); }

engine::Routine Shield::Begin() {
    while (stop == NONE) co_yield 0;
}

}  // namespace game
