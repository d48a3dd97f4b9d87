#include "game/profile/SceneSetup.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/LongMagnet.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/RideLooks.h"
#include "game/powerups/SpringJump.h"
#include "game/powerups/Sprint.h"
#include "game/powerups/SuperShoes.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterAudio.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/GuardFigure.h"
#include "game/presentation/IngameLoop.h"
#include "game/presentation/JingleSounds.h"
#include "game/presentation/PowerupLoops.h"
#include "game/presentation/Sky.h"
#include "game/profile/GlobalInit.h"
#include "game/profile/ProfileSaver.h"
#include "game/profile/Layers.h"
#include "game/profile/Settings.h"
#include "game/profile/LoadScene.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/DailyWord.h"
#include "game/run/Character.h"
#include "game/run/CharacterStats.h"
#include "game/run/FollowingGuard.h"
#include "game/run/Game.h"
#include "game/run/OnTriggerObject.h"
#include "game/run/CharacterCamera.h"
#include "game/run/GameCamera.h"
#include "game/run/Revive.h"
#include "game/run/Running.h"
#include "game/run/GameStats.h"
#include "game/screens/IngameScreen.h"
#include "game/track/InAirCoinsManager.h"
#include "game/track/PieceTemplates.h"
#include "game/track/SpawnPool.h"
#include "game/track/Track.h"
#include "game/track/TrackSegment.h"
#include "game/track/TrackObjectTemplates.h"
#include "game/ui/TopMenuAnimations.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISceneSetup.h"

namespace game {
namespace {

/// The ears ride with the camera, and the sound manager with its players beside them, so the music and
/// the one-shots sound the same wherever the run goes.
void BuildSound(engine::GameObject& cameraObject) {
    engine::Scene& scene = engine::Scene::Current();
    SoundCatalogue::Load();
    cameraObject.AddComponent<engine::AudioListener>();
    engine::GameObject& sound = scene.CreateObject("SoundManager", &cameraObject.transform());
    SoundManager& manager = sound.AddComponent<SoundManager>();
    auto player = [&](const char* name) -> engine::GameObject& { return scene.CreateObject(name, &sound.transform()); };
    player("IngameLoop").AddComponent<IngameLoop>();
    player("StartSound").AddComponent<StartSound>();
    player("ReviveLoop").AddComponent<ReviveLoop>();
    player("UnlockSound").AddComponent<UnlockSound>();
    player("ChestOpenSound").AddComponent<ChestOpenSound>();
    player("ChestShowSound").AddComponent<ChestShowSound>();
    player("FlybackLoop").AddComponent<FlybackLoop>();
    player("MagnetLoop").AddComponent<MagnetLoop>();
    manager.SetLoopPlayer(LoopType::shield, &player("ShieldLoop").AddComponent<ShieldLoop>());
    manager.SetLoopPlayer(LoopType::tramcar, &player("TramcarLoop").AddComponent<TramcarLoop>());
}

/// The runner's sounds, by the names of the sound catalogue.
void SetCharacterSounds(engine::GameObject& characterObject, Game& game) {
    CharacterAudio& audio = characterObject.AddComponent<CharacterAudio>();
    audio.DodgeLeft = SoundCatalogue::Info("dodgeLeft");
    audio.DodgeRight = SoundCatalogue::Info("dodgeRight");
    audio.TurnLeft = SoundCatalogue::Info("turnLeft");
    audio.TurnRight = SoundCatalogue::Info("turnRight");
    audio.PowerupSound = SoundCatalogue::Info("powerup");
    audio.PowerdownSound = SoundCatalogue::Info("powerdown");
    audio.TurboHeadstartSound = SoundCatalogue::Info("turboHeadstart");
    audio.Jump = {SoundCatalogue::Info("jump")};
    audio.StumbleSound = {SoundCatalogue::Info("stumble")};
    audio.StumbleBushSound = {SoundCatalogue::Info("stumbleBush")};
    audio.StumbleSideSound = {SoundCatalogue::Info("stumbleSide")};
    // The crash: the first for a female runner, the second otherwise.
    game.DieSound = {SoundCatalogue::Info("crashHigh"), SoundCatalogue::Info("crash")};
}

}  // namespace

namespace {

/// Coins laid at most at once: the laid chain (up to 2000 behind the runner and 700 ahead) with the
/// richest layouts on every piece, measured over long autopilot runs, with room to spare.
constexpr int kCoinStock = 360;

/// The runner's pickup effects: the coin and power-up flashes, just in front of it on the model's carrier
/// (so they follow the steering), off until a pickup.
void AddPickupEffects(engine::Scene& scene, engine::GameObject& runner, engine::Transform& carrier) {
    auto& effects = runner.AddComponent<PickupParticles>();
    auto flash = [&](const char* name, PickupParticles::EffectDetails& details, float size) {
        engine::GameObject& o = scene.CreateObject(name, &carrier);
        o.transform().SetLocalPosition(engine::Vec3(0, Character::Defaults::hitCapsuleCenterY, 0) +
                                       PickupParticles::coinEfxOffset);
        auto& r = o.AddComponent<engine::MeshRenderer>(engine::Primitives::Get(engine::PrimitiveType::Quad));
        r.SetSharedMaterial(PickupParticles::FlashMaterial());
        r.SetEnabled(false);
        details.target = &o.transform();
        details.scaleCurve = engine::AnimationCurve({{0, size * 0.4f, 0, 0}, {0.4f, size, 0, 0}, {1, size * 1.2f, 0, 0}});
        return &o;
    };
    effects.CoinEFX = flash("CoinEFX", effects.coinEffect, 26);
    effects.PowerUpEFX = flash("PowerUpEFX", effects.powerupEffect, 44);
    effects.powerupEffect.duration = 0.2f;
    // Coins taken one per frame at one height rise by up to an octave.
    effects.compressCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

/// A collector's trigger on the carrier (so that it follows the steering), three lanes wide and reaching
/// ahead, with its relay; its component switches it on and off.
engine::GameObject& AddCollector(engine::Scene& scene, engine::Transform& carrier, const char* name,
                                 const engine::Vec3& center, const engine::Vec3& size) {
    engine::GameObject& o = scene.CreateObject(name, &carrier);
    if (Layers::Instance().Collector >= 0) o.SetLayer(Layers::Instance().Collector);
    auto& range = o.AddComponent<engine::BoxCollider>();
    range.SetTrigger(true);
    range.SetCenter(center);
    range.SetSize(size);
    o.AddComponent<OnTriggerObject>();
    return o;
}

/// The coin magnet around the runner, and the long-range collector of the board abilities and the super
/// shoes far ahead of it; both off until something switches them on.
void AddCoinMagnets(engine::Scene& scene, engine::Transform& carrier) {
    const float width = 2 * PieceTemplates::kLaneSpacing + 40;
    AddCollector(scene, carrier, "CoinMagnet", {0, 20, 30}, {width, 50, 100}).AddComponent<CoinMagnet>();
    AddCollector(scene, carrier, "LongMagnet", {0, 25, 200}, {width, 70, 400}).AddComponent<LongMagnet>();
}

/// Every object of the game scene, created in one batch; answers the guard, which is added disabled.
FollowingGuard& BuildRunScene(engine::Scene& scene);

}  // namespace

void BuildGameScene() {
    engine::Scene& scene = engine::Scene::Current();
    FollowingGuard* guard = nullptr;
    {
        engine::SceneBatch batch(scene);
        guard = &BuildRunScene(scene);
    }
    // The guard binds to the runner, the game and the character rendering once their creation steps
    // have run, and only then starts following; it waits out of sight until the development key calls it.
    guard->Initialize();
    guard->SetEnabled(true);
    guard->Restart(false);
    guard->ShowEnemies(false);
}

namespace {

FollowingGuard& BuildRunScene(engine::Scene& scene) {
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
    SetUpCharacterRendering(carrier);
    // The hit capsule: a trigger carried with the model (so with the steering), a little inside the
    // movement capsule; its relay brings what it meets to the collision rules.
    engine::GameObject& hitBody = scene.CreateObject("HitCapsule", &carrier.transform());
    auto& hitCapsule = hitBody.AddComponent<engine::CapsuleCollider>();
    hitCapsule.SetTrigger(true);
    hitCapsule.SetCenter({0, Character::Defaults::hitCapsuleCenterY, 0});
    hitCapsule.SetHeight(Character::Defaults::hitCapsuleHeight);
    hitCapsule.SetRadius(Character::Defaults::hitCapsuleRadius);
    hitBody.AddComponent<OnTriggerObject>();
    // What the runner collects meets this capsule only.
    if (Layers::Instance().Collector >= 0) hitBody.SetLayer(Layers::Instance().Collector);
    characterObject.AddComponent<CharacterStats>();
    AddPickupEffects(scene, characterObject, carrier.transform());
    AddCoinMagnets(scene, carrier.transform());
    rides::RegisterTemplates();

    // The pools come before the track: the pieces' coin layouts look their pool up when they are made.
    TrackObjectTemplates::RegisterAll();
    engine::GameObject& pools = scene.CreateObject("Pools");
    SpawnPool& coins = scene.CreateObject("CoinPool", &pools.transform()).AddComponent<SpawnPool>();
    coins.poolName = "Coin";
    coins.objectTemplate = TrackObjectTemplates::kCoin;
    coins.warmStock = kCoinStock;

    engine::GameObject& trackObject = scene.CreateObject("Track");
    // The run's fixed opening: none today, so every run starts on the random choices (a list set here is
    // laid right after the start piece of every run).
    trackObject.AddComponent<Track>().trackSegment = &trackObject.AddComponent<TrackSegment>();
    engine::GameObject& menuIdle = scene.CreateObject("TopMenuAnimations", &trackObject.transform());
    menuIdle.AddComponent<TopMenuAnimations>().idelRummages = CharacterClips::RummageClips();

    engine::GameObject& cameraRig = scene.CreateObject("CameraRig");
    cameraRig.AddComponent<engine::Animation>();
    engine::GameObject& cameraObject = scene.CreateObject("GameCamera", &cameraRig.transform());
    cameraObject.tag = "MainCamera";
    // The interface's layers are drawn by its own cameras.
    const Layers& layers = Layers::Instance();
    engine::Camera& mainCamera = cameraObject.AddComponent<engine::Camera>();
    mainCamera.cullingMask &= ~((1u << layers._2DGUI) | (1u << layers._3DGUI) | (1u << layers._2DOVERLAY));
    mainCamera.backgroundColor = {0.56f, 0.74f, 0.93f, 1};
    cameraObject.AddComponent<GameCamera>();
    // The second camera component the scene carries; nothing in the game drives it.
    cameraObject.AddComponent<CharacterCamera>();
    // The tutorial's arrow, hidden until a hint shows it.
    engine::GameObject& arrow =
        engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "Arrow", nullptr, &cameraObject.transform());
    arrow.transform().SetLocalScale({0.6f, 2.0f, 0.1f});
    if (auto* look = arrow.GetComponent<engine::MeshRenderer>()) {
        auto paint = std::make_shared<engine::Material>("Unlit", "TutorialArrow");
        paint->SetColor({1.0f, 0.85f, 0.1f, 1});
        look->SetSharedMaterial(std::move(paint));
    }
    arrow.SetActive(false);

    // The sun: from high up behind the runner's right shoulder, so the faces that meet the runner are lit.
    engine::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1.0f, 0.96f, 0.88f, 1};
    light.intensity = 0.85f;
    engine::RenderSettings::ambientLight = {0.42f, 0.44f, 0.48f, 1};

    BuildSceneLooks(scene, cameraObject);
    BuildSound(cameraObject);

    BuildInterface(scene);
    // After the interface: it follows the screen changes, and asks for the day's word as it starts.
    scene.CreateObject("DailyWord").AddComponent<DailyWord>();

    // The sound option as a scene setting: the game scene applies the stored choice as it starts (the boot
    // muted everything while it loaded).
    scene.CreateObject("Settings").AddComponent<Settings>();

    engine::GameObject& states = scene.CreateObject("CharacterStates");
    states.AddComponent<Running>();
    states.AddComponent<Flypack>();
    states.AddComponent<Sprint>();
    states.AddComponent<Revive>();
    engine::GameObject& rides = scene.CreateObject("Rides");
    rides.AddComponent<Tramcar>();
    rides.AddComponent<SuperShoes>();
    states.AddComponent<InAirCoinsManager>();
    states.AddComponent<SpringJumpCoinsManager>();
    SpringJump& spring = states.AddComponent<SpringJump>();
    // Four rows of coins along the arc, a small hop on landing, the prize box past it.
    spring.startRowPosition = 0;
    spring.endRowPosition = spring.rows;
    spring.finalJumpSpeed = 8;
    spring.mysteryBoxPrefab = &SpringJump::BuildPrizeBox;
    spring.weightList = SpringJump::PrizeWeights();

    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();
    scene.CreateObject("ProfileSaver").AddComponent<ProfileSaver>();
    game.sky = scene.FindObjectOfType<Sky>();
    SetCharacterSounds(characterObject, game);

    // The chaser, built beside the runner after the sound catalogue has made its loop.
    FollowingGuard& guard = GuardFigure::Build();
    game.followingGuard = &guard;
    return guard;
}

}  // namespace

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
