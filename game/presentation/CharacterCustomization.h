#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class RenderComponent;
class Texture;
}  // namespace engine

namespace game {

class CustomizeControl;

/// The switch between the model's character variants: one entry per character, named like the
/// catalogue's model name.
class CharacterCustomization final : public engine::Component {
public:
    struct CustomControl {
        std::string name;
        CustomizeControl* customSets = nullptr;
    };

    /// Set with the template; nothing reads it.
    std::shared_ptr<engine::Texture> gradient;
    std::vector<CustomControl> Customs;

    struct Result {
        bool isGirl = false;
        /// None when no variant has the name.
        engine::RenderComponent* body = nullptr;
    };
    /// Shows the variant of that name (exact match) in that outfit and hides every other one.
    Result Customize(std::string_view name, int themeIndex);
    /// The flash overlay on every variant of that name.
    void DoFlash(std::string_view name, int themeIndex, const std::shared_ptr<engine::Material>& flashMaterial, bool on);
};

}  // namespace game
