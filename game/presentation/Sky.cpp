#include "game/presentation/Sky.h"

#include "engine/scene/GameObject.h"

namespace game {

void Sky::Awake() { startPosition_ = transform().position(); }

void Sky::Init() {
    transform().SetPosition(startPosition_);
    isRaining = false;
    isSnowing = false;
    isFading = false;
    rainCount = 0;
    snowCount = 0;
}

}  // namespace game
