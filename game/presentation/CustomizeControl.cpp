/*
 * Switches a character model between outfits and lays a second material over its renderers. Each
 * change starts from the renderer's current first material, so nothing has to be remembered to
 * take the overlay off again.
 */
#include "game/presentation/CustomizeControl.h"

#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"

namespace game {

void CustomizeControl::ChangeSkin(int index) {
    if (Skins.empty()) return;
    for (engine::RenderComponent* skin : Skins)
        if (skin) skin->gameObject().SetActive(false);
    // Tested after the hiding loop, so -1 or an index equal to the size leaves no outfit shown.
    if (index < 0 || static_cast<std::size_t>(index) >= Skins.size()) return;
    engine::RenderComponent* outfit = Skins[static_cast<std::size_t>(index)];
    if (!outfit) return;
    outfit->gameObject().SetActive(true);
    if (body) body->SetSharedMaterial(outfit->sharedMaterial());
}

void CustomizeControl::ChangeMaterials(engine::RenderComponent* renderer,
                                       const std::shared_ptr<engine::Material>& material, bool on) {
    if (!renderer || !material) return;
    // Only the first slot is carried over, so switching on twice still gives two slots, not three.
    std::shared_ptr<engine::Material> first = renderer->sharedMaterial();
    if (on)
        renderer->SetSharedMaterials({first, material});
    else
        renderer->SetSharedMaterials({first});
}

void CustomizeControl::Flash(const std::shared_ptr<engine::Material>& flashMaterial, bool on) {
    ChangeMaterials(body, flashMaterial, on);
    for (engine::RenderComponent* skin : Skins) ChangeMaterials(skin, flashMaterial, on);
}

}  // namespace game
