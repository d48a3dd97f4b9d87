#pragma once

namespace game {

/// Registers the templates of the run's screens: "Prefabs/screens/IngameUI" (the HUD),
/// "Prefabs/HUD/PowerupSlot" (one power-up slot), "Prefabs/screens/PauseUI" and
/// "Prefabs/popups/Task_Popup".
void RegisterRunTemplates();

}  // namespace game
