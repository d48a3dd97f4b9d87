#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The template of the runner's effects: stumble stars, shield sparkle and burst, double-score and
/// coin-magnet glows, snow and rain, as particle systems on the transparent-effects layer.
class CharacterEffectsTemplate {
public:
    static constexpr std::string_view kTemplate = "Characters/CharacterRenderingEffects";
    /// Registers the template (idempotent).
    static void Register();
    static engine::GameObject& Build(engine::Transform* parent);
};

}  // namespace game
