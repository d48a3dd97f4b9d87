#include "game/powerups/Helmet.h"

#include "engine/core/Services.h"

namespace game {

Helmet* Helmet::Instance() { return &engine::Services::Get<Helmet>(); }

}  // namespace game
