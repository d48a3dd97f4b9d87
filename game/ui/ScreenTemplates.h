#pragma once

namespace game {

/// The screen and popup templates authored in code ("Prefabs/screens/" + name, "Prefabs/popups/" +
/// name, the background panel "Prefabs/Screens/NotebookPanel"), laid out in UI units for a portrait
/// window (480 units wide on a 540 x 960 window).
class ScreenTemplates {
public:
    /// Registers every template (again after `engine::Templates::Clear`).
    static void RegisterAll();
};

}  // namespace game
