#include "game/profile/SceneSetup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/MusicLoop.h"
#include "game/presentation/Sky.h"
#include "game/presentation/SoundManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/Revive.h"
#include "game/run/Running.h"
#include "game/screens/SaveMeManager.h"
#include "game/track/Track.h"
#include "game/ui/TopMenuAnimations.h"
#include "game/ui/UIScreenController.h"

namespace game {

void BuildGameScene() {
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneBatch batch(scene);

    // The character comes first: the game's set-up subscribes to what the character creates in its own.
    engine::GameObject& characterObject = scene.CreateObject("Character");
    characterObject.tag = "Player";
    characterObject.AddComponent<Character>();
    engine::GameObject& carrier = scene.CreateObject("NewPar", &characterObject.transform());
    carrier.AddComponent<CharacterRendering>();

    engine::GameObject& trackObject = scene.CreateObject("Track");
    trackObject.AddComponent<Track>();
    engine::GameObject& menuIdle = scene.CreateObject("TopMenuAnimations", &trackObject.transform());
    menuIdle.AddComponent<TopMenuAnimations>();

    engine::GameObject& cameraRig = scene.CreateObject("CameraRig");
    engine::GameObject& cameraObject = scene.CreateObject("GameCamera", &cameraRig.transform());
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<GameCamera>();

    engine::GameObject& sky = scene.CreateObject("Sky");
    sky.AddComponent<Sky>();
    engine::GameObject& sound = scene.CreateObject("SoundManager");
    SoundManager& soundManager = sound.AddComponent<SoundManager>();
    struct LoopSetting {
        LoopType type;
        const char* clip;
        bool looping;
    };
    for (const LoopSetting& l : {LoopSetting{LoopType::start, "start", false}, LoopSetting{LoopType::ingame, "ingame", true},
                                 LoopSetting{LoopType::revive, "revive", false}, LoopSetting{LoopType::unlock, "unlock", false},
                                 LoopSetting{LoopType::chestopen, "chestopen", false},
                                 LoopSetting{LoopType::chestshow, "chestshow", false}}) {
        engine::GameObject& player = scene.CreateObject(std::string("Loop_") + l.clip, &sound.transform());
        soundManager.SetLoopPlayer(l.type, &player.AddComponent<MusicLoop>(l.clip, l.looping));
    }

    engine::GameObject& ui = scene.CreateObject("UIRoot");
    ui.AddComponent<UIScreenController>();
    ui.AddComponent<SaveMeManager>();

    engine::GameObject& states = scene.CreateObject("CharacterStates");
    states.AddComponent<Running>();
    states.AddComponent<Flypack>();
    states.AddComponent<Sprint>();
    states.AddComponent<Revive>();

    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();
    game.sky = sky.GetComponent<Sky>();
}

void RegisterScenes() {
    engine::SceneManager::Register(1, "Game", [] { BuildGameScene(); });
}

}  // namespace game
