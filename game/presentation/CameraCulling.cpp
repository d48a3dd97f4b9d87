#include "game/presentation/CameraCulling.h"

namespace game {

void CameraCulling::TransparentFXCullingDistance(float distance) {
    distances_[transparentFxLayer] = distance;
    HandToCamera();
}

}  // namespace game
