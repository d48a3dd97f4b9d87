#include "game/services/QelmoSdk.h"

#include "engine/core/Services.h"

namespace game {

QelmoSdk& QelmoSdk::Instance() { return engine::Services::Get<QelmoSdk>(); }

}  // namespace game
