/*
 * Stores one layer's cull distance and passes the full table to the object's camera, if it has
 * one.
 */
#include "game/presentation/CameraCulling.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void CameraCulling::TransparentFXCullingDistance(float distance) {
    distances_[transparentFxLayer] = distance;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetLayerCullDistances(distances_);
}

}  // namespace game
