#pragma once

namespace game {

/// Registers the boot scene (build index 0) and the game scene (build index 1) with the scene manager.
/// This is the one place that says which objects and components the scenes hold, and in which order
/// they are created (the character's before the game's).
void RegisterScenes();

/// Connects the interface's and the revive offer's hooks to the run (idempotent).
void WireHooks();

/// Builds the game scene's objects into the current scene.
void BuildGameScene();

}  // namespace game
