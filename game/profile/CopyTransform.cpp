/*
 * Mirrors another transform's local pose each late update, relative to each object's own parent.
 */
#include "game/profile/CopyTransform.h"

namespace game {

void CopyTransform::LateUpdate() {
    if (!transformToCopy) return;
    transform().SetLocalPosition(transformToCopy->localPosition());
    transform().SetLocalRotation(transformToCopy->localRotation());
}

}  // namespace game
