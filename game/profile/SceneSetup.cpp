#include "game/profile/SceneSetup.h"

#include "engine/anim/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/MusicLoop.h"
#include "game/presentation/Sky.h"
#include "game/profile/GlobalInit.h"
#include "game/profile/Layers.h"
#include "game/profile/LoadScene.h"
#include "game/presentation/SoundManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/CharacterCamera.h"
#include "game/run/GameCamera.h"
#include "game/run/Revive.h"
#include "game/run/Running.h"
#include "game/run/GameStats.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/track/Track.h"
#include "game/ui/TopMenuAnimations.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISceneSetup.h"

namespace game {

void BuildGameScene() {
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneBatch batch(scene);

    // The character comes first: the game's set-up subscribes to what the character creates in its own.
    engine::GameObject& characterObject = scene.CreateObject("Character");
    characterObject.tag = "Player";
    characterObject.AddComponent<Character>();
    auto& movementCapsule = characterObject.AddComponent<engine::CharacterController>();
    movementCapsule.SetCenter({0, Character::Defaults::capsuleCenterY, 0});
    movementCapsule.SetHeight(Character::Defaults::capsuleHeight);
    movementCapsule.SetRadius(Character::Defaults::capsuleRadius);
    movementCapsule.SetStepOffset(Character::Defaults::capsuleStepOffset);
    engine::GameObject& carrier = scene.CreateObject("NewPar", &characterObject.transform());
    carrier.AddComponent<CharacterRendering>().NewPar = &carrier.transform();
    // The runner's stand-in model: a capsule standing on the carrier, with the runner's clip player.
    engine::GameObject& runnerModel = scene.CreateObject("RunnerModel", &carrier.transform());
    auto& runnerClips = runnerModel.AddComponent<engine::Animation>();
    runnerModel.AddComponent<CharacterModel>().characterAnimation = &runnerClips;
    engine::GameObject& body =
        engine::Primitives::CreateObject(scene, engine::PrimitiveType::Capsule, "Body", nullptr, &runnerModel.transform());
    body.transform().SetLocalPosition({0, Character::Defaults::capsuleCenterY, 0});
    body.transform().SetLocalScale({2 * Character::Defaults::capsuleRadius, Character::Defaults::capsuleHeight / 2,
                                    2 * Character::Defaults::capsuleRadius});

    engine::GameObject& trackObject = scene.CreateObject("Track");
    trackObject.AddComponent<Track>();
    engine::GameObject& menuIdle = scene.CreateObject("TopMenuAnimations", &trackObject.transform());
    menuIdle.AddComponent<TopMenuAnimations>();

    engine::GameObject& cameraRig = scene.CreateObject("CameraRig");
    cameraRig.AddComponent<engine::Animation>();
    engine::GameObject& cameraObject = scene.CreateObject("GameCamera", &cameraRig.transform());
    cameraObject.tag = "MainCamera";
    // The interface's layers are drawn by its own cameras.
    const Layers& layers = Layers::Instance();
    cameraObject.AddComponent<engine::Camera>().cullingMask &=
        ~((1u << layers._2DGUI) | (1u << layers._3DGUI) | (1u << layers._2DOVERLAY));
    cameraObject.AddComponent<GameCamera>();
    // The second camera component the scene carries; nothing in the game drives it.
    cameraObject.AddComponent<CharacterCamera>();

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

    BuildInterface(scene);

    engine::GameObject& states = scene.CreateObject("CharacterStates");
    states.AddComponent<Running>();
    states.AddComponent<Flypack>();
    states.AddComponent<Sprint>();
    states.AddComponent<Revive>();

    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();
    game.sky = sky.GetComponent<Sky>();
}

void WireHooks() {
    // What the interface asks of the run, answered by the run.
    UIScreenController::hooks.gameExists = [] { return Game::Instance() != nullptr; };
    UIScreenController::hooks.isRunnerDead = [] {
        Game* g = Game::Instance();
        return g && g->isDead;
    };
    UIScreenController::hooks.leaveRunForMenu = [] {
        if (Game* g = Game::Instance()) {
            g->StartTopMenu();
            g->TriggerPause(false, false);
        }
    };
    UIScreenController::hooks.isPauseResumeWaiting = [] { return false; };
    IngameScreen::hooks.gameExists = [] { return Game::Instance() != nullptr; };
    IngameScreen::hooks.isGamePaused = [] {
        Game* g = Game::Instance();
        return g && g->isPaused();
    };
    IngameScreen::hooks.resumeGame = [] {
        if (Game* g = Game::Instance()) g->TriggerPause(false, false);
    };
    IngameScreen::hooks.calculateScore = [] { return GameStats::Instance().score; };
    SaveMeManager::sendRevive = [] {
        if (Revive* r = Revive::Instance()) r->SendRevive();
    };
    SaveMeManager::sendSkipRevive = [] {
        if (Revive* r = Revive::Instance()) r->SendSkipRevive();
    };
}

void RegisterScenes() {
    WireHooks();
    // The boot scene: the initialiser loads everything the game reads, then the loading screen brings in
    // the game scene beside it.
    engine::SceneManager::Register(0, "Boot", [] {
        engine::Scene& scene = engine::Scene::Current();
        scene.CreateObject("GlobalInit").AddComponent<GlobalInit>();
        scene.CreateObject("LoadScene").AddComponent<LoadScene>();
    });
    engine::SceneManager::Register(1, "Game", [] { BuildGameScene(); });
}

}  // namespace game
