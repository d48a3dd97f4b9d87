#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class RenderComponent;
}  // namespace engine

namespace game {

/// One character variant of the model: its body, its outfits (theme n shows outfit n) and its sex.
class CustomizeControl final : public engine::Component {
public:
    engine::RenderComponent* body = nullptr;
    /// Outfit meshes in theme order.
    std::vector<engine::RenderComponent*> Skins;
    bool isGirl = false;

    /// Shows outfit `index` alone and gives the body that outfit's material; an index past the outfits
    /// hides them all and leaves the body's material as it is.
    void ChangeSkin(int index);
    /// Adds (on) or removes the flash overlay on the body and every outfit.
    void Flash(const std::shared_ptr<engine::Material>& flashMaterial, bool on);
    /// The two-slot material switch: on, the renderer's first material followed by the flash; off, the
    /// first alone. Nothing for a missing renderer or material.
    static void ChangeMaterials(engine::RenderComponent* renderer, const std::shared_ptr<engine::Material>& material,
                                bool on);
};

}  // namespace game
