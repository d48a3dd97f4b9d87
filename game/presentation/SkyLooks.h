#pragma once
#include <memory>

namespace engine {
class GameObject;
class Material;
class Scene;
class Texture;
}  // namespace engine

namespace game {

class Sky;

/// The sky's content: the dome's shader and material, its two pictures (a clear sky with clouds and an
/// overcast snow sky) and each environment's tint. The dome colours are chosen apart from their
/// environment's road and scenery, so that the runner, the obstacles and the coins stand out against
/// both in every environment.
class SkyLooks {
public:
    /// The dome's material ("Sky/Dome": "_MainTex", "_Color", "_TintValue"; reads "_AMultiplier").
    static std::shared_ptr<engine::Material> DomeMaterial();
    static std::shared_ptr<engine::Texture> ClearSky();
    static std::shared_ptr<engine::Texture> SnowSky();
    /// Gives the sky its pictures and tints.
    static void Apply(Sky& sky);
    /// The dome object with its sky, around the origin.
    static engine::GameObject& BuildDome(engine::Scene& scene);
};

}  // namespace game
