#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Builds the interface of the game scene: the UI root (message centre, screen controller, notice
/// controller) with its cameras (screens, 3D menu models, popups, drawn in that order over the 3D
/// world), the anchors screens and popups are created under, and the centre message; registers the
/// screen templates. Answers the root object.
engine::GameObject& BuildInterface(engine::Scene& scene);

}  // namespace game
