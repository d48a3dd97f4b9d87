#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// The runner's model template, built from primitives: a jointed figure (hips, spine, chest, head, arms
/// and legs in two parts, hands and feet) whose joints the clips move, one variant per character with an
/// outfit per theme, the worn power-ups' meshes (board, jetpack with its flames, shield, coin magnet), the
/// blob shadow and the board and mine-cart mounts.
class CharacterFigure {
public:
    static constexpr std::string_view kTemplate = "Characters/CharacterModel";

    /// Registers the template (idempotent).
    static void Register();
    /// Builds one copy under `parent`.
    static engine::GameObject& Build(engine::Transform* parent);
    /// The material of a character's outfit (its palette), shared by every copy; none for an unknown one.
    static std::shared_ptr<engine::Material> OutfitMaterial(std::string_view modelName, int theme);
    /// The figure's joints at rest below `root`, in skeleton order (the clips find them by name).
    static std::vector<engine::Transform*> BuildSkeleton(engine::Scene& scene, engine::Transform& root);
    /// A round shadow of diameter `size` on the ground under `parent`.
    static engine::GameObject& AddBlobShadow(engine::Scene& scene, engine::Transform& parent, float size);
};

}  // namespace game
