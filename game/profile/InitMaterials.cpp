/*
 * Collects the renderers below its object and passes them to InitAssets in one call; without an
 * instance they keep their materials.
 */
#include "game/profile/InitMaterials.h"

#include <vector>

#include "engine/render/RenderComponent.h"
#include "game/profile/InitAssets.h"

namespace game {

void InitMaterials::Start() {
    InitAssets* assets = InitAssets::Instance();
    if (!assets) return;
    std::vector<engine::RenderComponent*> renderers;
    gameObject().GetComponentsInChildren<engine::RenderComponent>(renderers, true);
    assets->NotifyInitMaterials(renderers);
}

}  // namespace game
