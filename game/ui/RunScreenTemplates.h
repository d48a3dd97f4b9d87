#pragma once

namespace engine {
class Transform;
}

namespace game {

class TaskPopup;

/// The task popup's widgets (title, set number, the three rows with their skip buttons, the set's
/// progress and its goal) under t, in the layout of a 440 x 760 card centred on t.
void TaskPopupContent(engine::Transform& t, TaskPopup& popup);

/// Registers the templates of the run's screens: "Prefabs/screens/IngameUI" (the HUD),
/// "Prefabs/HUD/PowerupSlot" (one power-up slot), "Prefabs/screens/PauseUI" and
/// "Prefabs/popups/Task_Popup".
void RegisterRunTemplates();

}  // namespace game
