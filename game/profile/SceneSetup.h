#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Registers the boot scene (build index 0) and the game scene (build index 1) with the scene manager.
/// This is the one place that says which objects and components the scenes hold, and in which order
/// they are created (the character's before the game's).
void RegisterScenes();

/// Connects the interface's and the revive offer's hooks to the run (idempotent).
void WireHooks();

/// Builds the game scene's objects into the current scene.
void BuildGameScene();

/// The runner's looks on the carrier of its model (SceneSetupPresentation.cpp): the model and effects
/// templates, the clip lists, the sprint and slide particles and the sprint flash.
void SetUpCharacterRendering(engine::GameObject& carrier);
/// The sky dome, the speed stripes and the per-layer culling on the game camera, and the asset set-up
/// that tunes that culling.
void BuildSceneLooks(engine::Scene& scene, engine::GameObject& camera);

}  // namespace game
