// The game scene's looks: the runner's model, clips and effects, the sky, the speed stripes and the
// camera's per-layer culling.
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/PickupTemplates.h"
#include "game/presentation/CameraCulling.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterEffectsTemplate.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/GuangQiaoController.h"
#include "game/presentation/HelmetRendering.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/presentation/SkyLooks.h"
#include "game/presentation/SpeedStripes.h"
#include "game/profile/InitAssets.h"
#include "game/profile/SceneSetup.h"
#include "game/profile/SerializedLightmapSetting.h"

namespace game {

namespace {

/// A particle group at the runner's feet: `rate` per second flying back (world space, so they stay
/// behind as the runner moves on).
PaticlesHelper& FeetParticles(engine::Scene& scene, engine::Transform& parent, const char* name, engine::Vec4 colour,
                              float rate, float size) {
    engine::GameObject& group = scene.CreateObject(name, &parent);
    engine::GameObject& o = scene.CreateObject(std::string(name) + "Emitter", &group.transform());
    o.SetLayer(std::max(engine::LayerMask::NameToLayer("TransparentFX"), 0));
    o.transform().SetLocalPosition({0, 3, -4});
    o.transform().SetLocalEulerAngles({-20, 180, 0});
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps.emission.rateOverTime = rate;
    ps.startLifetime = engine::MinMaxCurve(0.25f, 0.5f);
    ps.startSpeed = engine::MinMaxCurve(20.0f, 40.0f);
    ps.startSize = size;
    ps.startColor = colour;
    ps.shape.radius = 5;
    ps.shape.angle = 30;
    auto m = std::make_shared<engine::Material>("Particles/Additive", std::string(name) + "Particles");
    m->SetColor(colour);
    o.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(std::move(m));
    return group.AddComponent<PaticlesHelper>();
}

}  // namespace

void SetUpCharacterRendering(engine::GameObject& carrier) {
    engine::Scene& scene = carrier.scene();
    CharacterFigure::Register();
    CharacterEffectsTemplate::Register();
    GuangQiaoController::Register();
    auto& rendering = carrier.AddComponent<CharacterRendering>();
    rendering.NewPar = &carrier.transform();
    rendering.characterModelTemplate = std::string(CharacterFigure::kTemplate);
    rendering.characterRenderingEffectsTemplate = std::string(CharacterEffectsTemplate::kTemplate);
    rendering.defaultAnimations = CharacterClips::RunningLists();
    rendering.jetpackAnimations = CharacterClips::JetpackLists();
    rendering.extraClips = {CharacterClips::Get("introRun")};
    rendering.defaultHelmetAnimationList = CharacterClips::BoardFallback();
    rendering.defaultHelmetRendering = &carrier.AddComponent<HelmetRendering>();
    rendering.sprintParticle = &FeetParticles(scene, carrier.transform(), "SprintParticles", {1.0f, 0.85f, 0.35f, 1}, 90, 2.4f);
    rendering.huaParticle = &FeetParticles(scene, carrier.transform(), "SlideParticles", {0.95f, 0.75f, 0.45f, 1}, 60, 2.0f);
    // The sprint's flash: an additive pass over the runner whose grey the flash routine drives.
    rendering.flashMat = std::make_shared<engine::Material>("Unlit/Additive", "SprintFlash");
    rendering.flashMat->SetColor({0, 0, 0, 1});
}

void BuildSceneLooks(engine::Scene& scene, engine::GameObject& camera) {
    SkyLooks::BuildDome(scene);
    SpeedStripes::Build(camera.transform());
    camera.AddComponent<CameraCulling>();
    // The asset set-up tunes the gold glow and, with its falloff, how far the camera draws the
    // transparent effects.
    engine::GameObject& assets = scene.CreateObject("InitAssets");
    auto& init = assets.AddComponent<InitAssets>();
    init.glowGold = PickupTemplates::GoldGlow();
    init.glowGoldColor = {1.0f, 0.82f, 0.25f, 0.85f};
    init.glowGoldFalloff = 320;
    // The scene's stored lighting: no baked lightmaps ship (nothing here bakes them), so it installs
    // none and sets the plain mode, which clears any left by the scene before.
    assets.AddComponent<SerializedLightmapSetting>();
}

}  // namespace game
