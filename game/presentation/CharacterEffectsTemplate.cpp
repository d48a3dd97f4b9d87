/*
 * Builds the runner's particle effects as one object tree, with a CharacterRenderingEffects
 * component on the root that holds the links to its parts. Register files Build as the factory
 * behind the template name, and Build makes each emitter through one helper from a short list of
 * settings. The emitters do not start by themselves: playOnAwake is off, so playing them is left
 * to the code that uses the tree.
 */
#include "game/presentation/CharacterEffectsTemplate.h"

#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/CharacterRenderingEffects.h"

namespace game {

namespace {

using engine::ParticleSystem;
using engine::Vec3;
using engine::Vec4;

// Filled by position in Build, so the field order must match the brace lists there. The stumble
// stars' 28, 0.6, 5, 2.2, 4 read as rate, lifetime, speed, size and radius: about 28 * 0.6 = 17
// stars are alive at a time. The last three fields may be left out.
struct Emitter {
    const char* name;
    Vec4 colour;
    float rate;
    float lifetime;
    float speed;
    float size;
    float radius;
    engine::ParticleSystemShapeType shape = engine::ParticleSystemShapeType::Sphere;
    bool world = false;
    const char* shader = "Particles/Additive";
};

ParticleSystem& MakeEmitter(engine::Scene& scene, engine::Transform& parent, const Emitter& e, int layer) {
    engine::GameObject& o = scene.CreateObject(e.name, &parent);
    o.SetLayer(layer);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.emission.rateOverTime = e.rate;
    ps.startLifetime = e.lifetime;
    ps.startSpeed = e.speed;
    ps.startSize = e.size;
    ps.startColor = e.colour;
    ps.shape.shapeType = e.shape;
    ps.shape.radius = e.radius;
    ps.simulationSpace = e.world ? engine::ParticleSystemSimulationSpace::World : engine::ParticleSystemSimulationSpace::Local;
    auto m = std::make_shared<engine::Material>(e.shader, std::string(e.name) + "Particles");
    m->SetColor(e.colour);
    o.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(std::move(m));
    return ps;
}

}  // namespace

engine::GameObject& CharacterEffectsTemplate::Build(engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    // The clamp turns a negative answer for the layer name into layer 0, so SetLayer gets a usable
    // index.
    const int fx = std::max(engine::LayerMask::NameToLayer("TransparentFX"), 0);
    engine::GameObject& root = scene.CreateObject("CharacterRenderingEffects", parent);
    auto& effects = root.AddComponent<CharacterRenderingEffects>();

    // Stars circling over the head after a stumble.
    effects.stumble = &MakeEmitter(scene, root.transform(), {"StumbleStars", {1.0f, 0.9f, 0.25f, 1}, 28, 0.6f, 5, 2.2f, 4}, fx);

    engine::GameObject& shieldHolder = scene.CreateObject("ShieldHolder", &root.transform());
    engine::GameObject& shield = scene.CreateObject("Shield", &shieldHolder.transform());
    MakeEmitter(scene, shield.transform(), {"ShieldSparkle", {0.45f, 0.80f, 1.0f, 1}, 36, 0.7f, 2, 2.6f, 17}, fx);
    effects.shield = &shield.transform();

    engine::GameObject& crash = scene.CreateObject("ShieldCrash", &root.transform());
    ParticleSystem& burst =
        MakeEmitter(scene, crash.transform(), {"ShieldBurst", {0.7f, 0.9f, 1.0f, 1}, 0, 0.6f, 60, 3.0f, 8, engine::ParticleSystemShapeType::Sphere, true},
                    fx);
    // A single puff: the steady rate is 0, so the 48 particles of the burst at time 0 are the
    // whole effect. It runs in world space, so sparks already thrown stay behind when the runner
    // moves on.
    burst.looping = false;
    burst.duration = 0.6f;
    burst.emission.bursts.push_back({0, 48});
    effects.shieldCrash = &crash.transform();

    engine::GameObject& doubleScore = scene.CreateObject("DoubleScore", &root.transform());
    MakeEmitter(scene, doubleScore.transform(), {"DoubleScoreGlow", {1.0f, 0.78f, 0.20f, 1}, 22, 0.8f, 6, 3.2f, 10}, fx);
    effects.doubleScore = &doubleScore.transform();

    engine::GameObject& magnet = scene.CreateObject("CoinMagnet", &root.transform());
    MakeEmitter(scene, magnet.transform(), {"MagnetGlow", {0.95f, 0.30f, 0.85f, 1}, 22, 0.7f, 8, 2.8f, 9}, fx);
    effects.magent = &magnet.transform();

    // Weather falls from above and ahead of the runner; the effects keep it there.
    ParticleSystem& snow = MakeEmitter(
        scene, root.transform(),
        {"Snow", {0.96f, 0.98f, 1.0f, 0.9f}, 160, 4.0f, 35, 2.2f, 180, engine::ParticleSystemShapeType::Cone, true,
         "Particles/AlphaBlended"},
        fx);
    // At speed 35 for 4 seconds a flake covers 140 of the 150 units it starts above the root. Rain
    // covers 150 * 1.2 = 180, which takes it past the root's height.
    snow.transform().SetLocalPosition({0, 150, 0});
    snow.transform().SetLocalEulerAngles({90, 0, 0});
    snow.shape.angle = 8;
    // The cap must stay above rate times lifetime, or emission stalls: snow needs 160 * 4 = 640 of
    // its 800, rain 320 * 1.2 = 384 of its 600.
    snow.maxParticles = 800;
    effects._snow.ps = &snow;
    effects._snow.zOffset = 140;
    ParticleSystem& rain = MakeEmitter(
        scene, root.transform(),
        {"Rain", {0.70f, 0.78f, 0.90f, 0.7f}, 320, 1.2f, 150, 1.4f, 180, engine::ParticleSystemShapeType::Cone, true,
         "Particles/AlphaBlended"},
        fx);
    rain.transform().SetLocalPosition({0, 150, 0});
    rain.transform().SetLocalEulerAngles({90, 0, 0});
    rain.shape.angle = 3;
    rain.maxParticles = 600;
    effects._rain.ps = &rain;
    effects._rain.zOffset = 140;
    return root;
}

void CharacterEffectsTemplate::Register() {
    if (!engine::Templates::Exists(kTemplate))
        engine::Templates::Register(kTemplate, [](engine::Transform* parent) -> engine::GameObject& { return Build(parent); });
}

}  // namespace game
