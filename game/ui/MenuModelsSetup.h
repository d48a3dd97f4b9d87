#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class UIScreenController;

/// Scale of the menu models' space under the interface: the model template is built in scene units, the
/// interface counts in pixels of its manual height.
inline constexpr float kMenuModelSpaceScale = 0.4f;

/// The menus' 3D models: the anchors of the model controller under the menu camera, the celebration's
/// own camera and anchors (drawn over the screens, under the popups' texts), the model controller and
/// the hoverboard preview factory; wires the screen controller's anchor and idle hooks.
void BuildMenuModels(engine::Scene& scene, engine::GameObject& ui, UIScreenController& controller);

}  // namespace game
