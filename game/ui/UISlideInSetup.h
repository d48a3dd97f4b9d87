#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UISliderInController;

/// Places the notice views in the scene: an anchor at the top edge of the overlay layer under the UI
/// root, with one view of each kind parked above it, and hands them, the centre message and the two
/// notice sounds to the controller.
void BuildSlideIns(engine::GameObject& uiRoot, UISliderInController& controller);

}  // namespace game
