// Building the pieces' content groups, and the blocks of contents besides the obstacles: coin layouts,
// randomizer groups and the roadside dressing.
#include "game/track/PieceContents.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/GuangQiaoController.h"
#include "game/profile/Layers.h"
#include "game/run/OnTriggerObject.h"
#include "game/track/Activators.h"
#include "game/track/AnimationEvents.h"
#include "game/track/CheckPoint.h"
#include "game/track/FlagObject.h"
#include "game/track/GearsAnimation.h"
#include "game/track/Mirror.h"
#include "game/track/MovingCoin.h"
#include "game/track/MovingTrain.h"
#include "game/track/ObjJumpCurve.h"
#include "game/track/ObjLine.h"
#include "game/track/ObjPlaceholder.h"
#include "game/track/PiecePalette.h"
#include "game/track/Randomizer.h"
#include "game/track/SelectorOffset.h"
#include "game/track/TriggerZones.h"
#include "game/track/Tunnel.h"

namespace game {

using engine::Vec3;
using Part = PieceTemplates::Part;

// ---- building ----

void PieceTemplates::MakeParts(const std::vector<Part>& parts, engine::Transform& parent) {
    engine::Scene& scene = engine::Scene::Current();
    const auto& materials = OpaqueMaterials();
    for (const Part& part : parts) {
        engine::GameObject& o = scene.CreateObject(part.name, &parent);
        o.tag = part.tag;
        o.SetLayer(part.layer);
        o.transform().SetLocalEulerAngles(part.euler);
        o.transform().SetLocalScale(part.size);
        // A sunk part is lowered along its own up axis, not the world's, so the offset is turned
        // by the rotation set just above. The rotation must therefore be assigned before this
        // line.
        o.transform().SetLocalPosition(part.center - o.transform().localRotation() * Vec3(0, part.sink, 0));
        // A negative material index means no renderer at all, which leaves an invisible object,
        // for instance a bare trigger volume.
        if (part.material >= 0) {
            auto& r = o.AddComponent<engine::MeshRenderer>(engine::Primitives::Get(part.mesh));
            r.SetSharedMaterial(materials[static_cast<std::size_t>(part.material)]);
        }
        if (part.collider) {
            auto& c = o.AddComponent<engine::BoxCollider>();
            c.SetTrigger(part.trigger);
            // Lifts the collider back to the authored centre while the mesh stays sunk. The box
            // centre is in local units, which the scale multiplies: with sink 1 and height 4 it is
            // 0.25, and 0.25 × 4 gives back the 1. A sunk part with a collider therefore needs a
            // height other than zero.
            if (part.sink != 0) c.SetCenter({0, part.sink / part.size.y, 0});
        }
    }
}

// Builds a group and, by recursion, everything below it. The order matters: the train if there is
// one, then the group's own parts, then its child groups, then the checkpoints, and the dress hook
// last. Children are thus complete, with their own hooks already run, when a parent's hook looks
// them up by name or index.
engine::GameObject& PieceTemplates::MakeGroup(const Group& g, engine::Transform& parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::GameObject& group = scene.CreateObject(g.name, &parent);
    group.transform().SetLocalPosition(g.position);
    if (g.obstacle) group.AddComponent<FlagObject>();
    if (g.movingTrainCarriages > 0) {
        // The anchor's collider comes first: the train takes it at its creation. It stands for the train
        // where it meets the runner, so it spans the whole train here and is shortened to that zone.
        const float length = static_cast<float>(g.movingTrainCarriages) * MovingTrain::kCarriageLength;
        group.tag = "HitMovingTrain";
        // Falls back to layer 8 when the layer table holds a negative number for HIT.
        group.SetLayer(Layers::Instance().HIT >= 0 ? Layers::Instance().HIT : 8);
        auto& box = group.AddComponent<engine::BoxCollider>();
        box.SetSize({kTrainWidth, kTrainHeight, length});
        // Shifted by half its length so that the box starts at the anchor and runs along +z: three
        // carriages of 26 give a box of 78 centred at 39.
        box.SetCenter({0, kTrainHeight / 2, length / 2});
        // MovingTrain moves its first child, so the train is created before the group's parts and
        // child groups, which would otherwise take that place.
        engine::GameObject& train = scene.CreateObject("Train", &group.transform());
        MakeParts(g.train, train.transform());
        train.AddComponent<TrainRendererActivator>();
        MovingTrain& mover = group.AddComponent<MovingTrain>();
        mover.trainType = MovingTrain::TrainType::train;
        mover.trainCount = static_cast<float>(g.movingTrainCarriages);
    }
    MakeParts(g.parts, group.transform());
    for (const Group& child : g.children) MakeGroup(child, group.transform());
    if (!g.checkpoints.empty()) {
        CheckPoint& cp = group.AddComponent<CheckPoint>();
        for (const Spot& s : g.checkpoints) cp.points.push_back({s.lane, s.z});
    }
    if (g.dress) g.dress(group);
    return group;
}

namespace pieces {

namespace {

constexpr float kLane = PieceTemplates::kLaneSpacing;

/// Adds `more` after what the group already does to its object.
void AlsoDress(Group& g, std::function<void(engine::GameObject&)> more) {
    if (!g.dress) {
        g.dress = std::move(more);
        return;
    }
    // Both hooks are moved into the new closure and run in the order they were added. A coin line
    // put through InLane, for example, gets its ObjLine first and its SelectorOffset second.
    g.dress = [first = std::move(g.dress), second = std::move(more)](engine::GameObject& o) {
        first(o);
        second(o);
    };
}

// Gives null when there is no such child. The semaphore and cart hooks dereference the result at
// once, so the names they ask for must stay the same as those given to the child groups.
engine::GameObject* ChildNamed(engine::GameObject& o, std::string_view name) {
    engine::Transform* t = o.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

Part Shape(std::string name, int material, Vec3 center, Vec3 size, Vec3 euler = Vec3(0.0f),
           engine::PrimitiveType mesh = engine::PrimitiveType::Cube) {
    // A purely visual part: untagged, with neither collider nor trigger, so the dressing shapes
    // made with it put nothing solid beside the road.
    return {std::move(name), material, center, size, euler, "Untagged", false, false, 0, mesh};
}

/// A trigger zone's volume across the road (`x` from the zone's parent to the road's middle).
Group ZoneVolume(float x) {
    // The box reaches from the ground to a height of 60, and from 15 to 5 units before its parent
    // in z, so a runner heading along +z enters it before drawing level. `x` cancels the parent's
    // own offset: the semaphore stands at 60 and passes -60, the cart at -66 passes 66.
    Group zone = Holder("Zone", {x, 30, -10});
    zone.dress = [](engine::GameObject& o) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({2 * PieceTemplates::kRoadHalfWidth, 60, 10});
        box.SetTrigger(true);
        o.AddComponent<OnTriggerObject>();
    };
    return zone;
}

/// A soft, see-through look for particles.
std::shared_ptr<engine::Material> ParticleLook(const char* name, const engine::Vec4& color) {
    auto m = std::make_shared<engine::Material>("Particles/AlphaBlended", name);
    m->SetColor(color);
    return m;
}

void EnsureClip(const char* name, const engine::SynthRecipe& recipe) {
    // Many pieces ask for the same clip; the first registration under a name is kept and later
    // recipes are ignored.
    if (!engine::ClipLibrary::Contains(name)) engine::ClipLibrary::Register(name, recipe);
}

std::shared_ptr<engine::AnimationClip> EulerClip(const char* name, std::initializer_list<std::pair<float, float>> keys,
                                                 engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->wrapMode = wrap;
    // Each pair is a time and an angle in degrees about x; the other two angles stay 0.
    for (const auto& [t, angle] : keys) clip->AddEulerKey("", t, {angle, 0, 0});
    return clip;
}

// ---- the dressing sets ----

/// Cogwheels on the wall tops, turning as the runner comes.
Group Gears(float length) {
    Group set = Holder("Gears", Vec3(0.0f));
    int i = 0;
    for (float z : {length * 0.3f, length * 0.75f}) {
        // Alternates the sides: for a length of 200, the first wheel stands on the left at z = 60
        // and the second on the right at 150.
        const float side = i++ % 2 == 0 ? -1.0f : 1.0f;
        Group gear = Holder("Gear", {side * 57, 30, z});
        gear.parts.push_back(Shape("Wheel", ObjectMat(Metal), Vec3(0.0f), {16, 1.5f, 16}, {0, 0, 90},
                                   engine::PrimitiveType::Cylinder));
        gear.parts.push_back(Shape("Hub", ObjectMat(Soot), Vec3(0.0f), {4, 5, 5}));
        // Eight teeth, 45 degrees apart, on a circle of radius 8.5 around the x axis. Each is
        // turned by its own angle so that it points outwards: the one for k = 2 sits at (0, 0,
        // 8.5), turned by 90 degrees.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
            gear.parts.push_back(Shape("Tooth", ObjectMat(Metal), {0, 8.5f * std::cos(a), 8.5f * std::sin(a)},
                                       {3, 3.5f, 3.5f}, {a * 180 / std::numbers::pi_v<float>, 0, 0}));
        }
        gear.dress = [](engine::GameObject& o) {
            auto& g = o.AddComponent<GearsAnimation>();
            // A whole turn per period, steadily: straight tangents.
            g.curve = engine::AnimationCurve({{0, 0, 360, 360}, {1, 360, 360, 360}});
            g.tRatio = 1.5f;
            g.finishTime = 0.5f;
            g.type = GearsAnimation::AnimationType::Rotation;
            g.axis = CalcCircularPoint::Axis::X;
            g.forward = GearsAnimation::Forward::Forward;
        };
        set.children.push_back(std::move(gear));
    }
    return set;
}

/// Warning lamps on posts whose heads turn and whose bulbs light while the piece is laid.
Group Beacons(float length) {
    Group set = Holder("Beacons", Vec3(0.0f));
    for (float side : {-1.0f, 1.0f}) {
        // The two lamps are staggered: for a length of 100, the left one stands at z = 20 and the
        // right one at 60.
        const float z = side < 0 ? length * 0.2f : length * 0.6f;
        set.parts.push_back(Shape("Post", ObjectMat(Metal), {side * 56, 21, z}, {2, 42, 2}));
        Group lamp = Holder("Lamp", {side * 56, 44, z});
        lamp.parts.push_back(Shape("Housing", ObjectMat(Soot), Vec3(0.0f), {5, 4, 5}));
        lamp.parts.push_back(Shape("Lens", ObjectMat(LampGlow), {0, 0, 2.7f}, {3.4f, 3, 0.6f}));
        lamp.parts.push_back(Shape("Bulb", ObjectMat(LampGlow), {0, 3, 0}, {2.2f, 2.2f, 2.2f}));
        lamp.dress = [](engine::GameObject& o) {
            auto& anim = o.AddComponent<engine::Animation>();
            auto spin = std::make_shared<engine::AnimationClip>("Spin");
            spin->wrapMode = engine::WrapMode::Loop;
            // Five keys, a quarter of a second and a quarter turn apart, make one turn per second.
            // The last, at 360 degrees, is the same pose as the first, so the loop closes without
            // a jump.
            for (int k = 0; k <= 4; ++k) spin->AddEulerKey("", 0.25f * static_cast<float>(k), {0, 90.0f * static_cast<float>(k), 0});
            anim.AddClip(spin, "Spin");
            anim.clip = spin;
            o.AddComponent<AnimationActivator>().anim = &anim;
            // The activator goes on the bulb alone, so the housing and the lens are not switched
            // by it.
            if (engine::GameObject* bulb = ChildNamed(o, "Bulb")) bulb->AddComponent<RendererActivator>();
        };
        set.children.push_back(std::move(lamp));
    }
    return set;
}

/// A smoking, hissing chimney beside the road.
Group Chimney(EnvType env, float length) {
    const float z = length * 0.5f;
    Group set = Holder("Chimney", Vec3(0.0f));
    set.parts.push_back(Shape("Stack", Mat(env, PropA), {66, 18, z}, {9, 36, 9}));
    set.parts.push_back(Shape("Cap", ObjectMat(Soot), {66, 37, z}, {11, 2, 11}));
    Group smoke = Holder("Smoke", {66, 38, z});
    smoke.dress = [](engine::GameObject& o) {
        // Its +z (the direction particles fly) upwards.
        o.transform().SetLocalEulerAngles({-90, 0, 0});
        // Particles wear their own look, not one of the track's fading materials.
        o.tag = "DontChangeMat";
        auto& ps = o.AddComponent<engine::ParticleSystem>();
        ps.startLifetime = engine::MinMaxCurve(1.4f, 2.0f);
        ps.startSpeed = engine::MinMaxCurve(8.0f, 12.0f);
        ps.startSize = engine::MinMaxCurve(6.0f, 11.0f);
        ps.startColor = {0.50f, 0.50f, 0.54f, 0.55f};
        // With 7 particles a second living at most 2 seconds, about 14 exist at once, well under
        // the cap of 32. Raising the rate or the lifetime needs a look at that cap too.
        ps.emission.rateOverTime = engine::MinMaxCurve(7.0f);
        ps.shape.angle = 12;
        ps.shape.radius = 2;
        ps.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps.maxParticles = 32;
        auto& look = o.AddComponent<engine::ParticleRenderer>();
        // Static, so that the chimneys share one material, made when the first of them is dressed.
        static const auto kSmoke = ParticleLook("ChimneySmoke", {0.55f, 0.55f, 0.58f, 0.6f});
        look.SetSharedMaterial(kSmoke);
        o.AddComponent<ParticleActivator>();
        EnsureClip("chimneyHiss", [] {
            engine::SynthRecipe r;
            r.waveform = engine::Waveform::Noise;
            // The same start and end frequency keeps the noise from sweeping, and `loop` lets the
            // one-second clip go on.
            r.frequency = r.endFrequency = 900;
            r.duration = 1.0f;
            r.volume = 0.35f;
            r.loop = true;
            r.seed = 41;
            return r;
        }());
        auto& hiss = o.AddComponent<SoundActivator>();
        hiss.clipInfo.Clip = "chimneyHiss";
        hiss.clipInfo.minVolume = 0.3f;
        hiss.clipInfo.maxVolume = 0.45f;
    };
    set.children.push_back(std::move(smoke));
    return set;
}

/// A semaphore whose arm drops as the runner comes (then wobbles one way or another), and a cart that
/// rolls out towards the road with a clatter, a jolt and dust.
Group Signals(EnvType env, float length) {
    Group set = Holder("Signals", Vec3(0.0f));
    const float armZ = length * 0.85f;
    set.parts.push_back(Shape("SignalPost", ObjectMat(Metal), {60, 23, armZ}, {2, 46, 2}));
    Group semaphore = Holder("Semaphore", {60, 0, armZ});
    Group arm = Holder("Arm", {0, 44, 0});
    // The blade's centre lies half its length from the arm's origin, so it reaches from 0 to -14
    // and swings about the post end instead of its own middle.
    arm.parts.push_back(Shape("Blade", Mat(env, Barrier), {0, 0, -7}, {1.5f, 2.4f, 14}));
    arm.parts.push_back(Shape("Band", Mat(env, Stripe), {0, 0, -10}, {1.7f, 2.6f, 2.5f}));
    arm.parts.push_back(Shape("SignalLamp", ObjectMat(LampGlow), {0, 2.5f, 0}, {2, 2, 2}));
    semaphore.children.push_back(std::move(arm));
    semaphore.children.push_back(ZoneVolume(-60));
    semaphore.dress = [](engine::GameObject& o) {
        engine::GameObject& arm = *ChildNamed(o, "Arm");
        auto& anim = arm.AddComponent<engine::Animation>();
        anim.playAutomatically = false;
        // The clips are made to join up. Blink idles around -80 degrees, where Lower starts; Lower
        // ends at 0 after 0.25 seconds, where both wobbles begin and end. Changing one of these
        // angles alone would make the arm jump between clips.
        anim.AddClip(EulerClip("Lower", {{0, -80}, {0.25f, 0}}), "Lower");
        anim.AddClip(EulerClip("Wobble1", {{0, 0}, {0.1f, -12}, {0.2f, 0}}), "Wobble1");
        anim.AddClip(EulerClip("Wobble2", {{0, 0}, {0.08f, -6}, {0.16f, 0}, {0.24f, -3}, {0.3f, 0}}), "Wobble2");
        anim.AddClip(EulerClip("Blink", {{0, -80}, {0.4f, -76}, {0.8f, -80}}, engine::WrapMode::Loop), "Blink");
        auto& events = arm.AddComponent<AnimationEvents>();
        EnsureClip("signalBell", engine::SynthRecipe::Chime(990.0f, 0.5f));
        auto& trigger = o.AddComponent<AnimationAndEventTrigger>();
        trigger.anim = &anim;
        trigger.events = &events;
        trigger.idleAnimate = true;
        trigger.defaultAnim = "Blink";
        AnimationAndEventTrigger::TriggerPair pair;
        // The zone is a child group, so its own hook has already added the OnTriggerObject fetched
        // here. The zone has to stay among the semaphore's children for this to find it.
        pair.triggerObject = ChildNamed(o, "Zone")->GetComponent<OnTriggerObject>();
        pair.defaultAnimation.animClip = "Lower";
        pair.defaultAnimation.delay = 0.1f;
        pair.defaultAnimation.sound.Clip = "signalBell";
        pair.defaultAnimation.soundFrames = 2;
        // One slot for each wobble clip. These slots and the default animation refer to clips by
        // name, so the strings must match those given to AddClip above.
        pair.animations.resize(2);
        pair.animations[0].animClip = "Wobble1";
        pair.animations[1].animClip = "Wobble2";
        trigger.pairs.push_back(std::move(pair));
    };
    set.children.push_back(std::move(semaphore));

    const float cartZ = length * 0.55f;
    Group cart = Holder("Cart", {-66, 0, cartZ});
    Group body = Holder("CartBody", {-12, 0, 0});
    body.parts.push_back(Shape("Tub", Mat(env, PropA), {0, 8, 0}, {12, 8, 16}));
    body.parts.push_back(Shape("Rim", ObjectMat(Metal), {0, 12.5f, 0}, {12.6f, 1.2f, 16.6f}));
    for (float wz : {-5.0f, 5.0f})
        body.parts.push_back(Shape("Wheel", ObjectMat(Soot), {0, 3, wz}, {6, 1.2f, 6}, {0, 0, 90},
                                   engine::PrimitiveType::Cylinder));
    cart.children.push_back(std::move(body));
    Group dust = Holder("Dust", {0, 2, 0});
    cart.children.push_back(std::move(dust));
    cart.children.push_back(ZoneVolume(66));
    cart.dress = [](engine::GameObject& o) {
        engine::GameObject& body = *ChildNamed(o, "CartBody");
        auto& anim = body.AddComponent<engine::Animation>();
        anim.playAutomatically = false;
        auto roll = std::make_shared<engine::AnimationClip>("RollOut");
        // The first key equals the resting position of CartBody, so the clip starts without a
        // jump. The positions are local to the cart at x = -66: the body rolls from -78 to -66 in
        // 0.3 seconds.
        roll->AddPositionKey("", 0, {-12, 0, 0});
        roll->AddPositionKey("", 0.3f, {0, 0, 0});
        anim.AddClip(roll, "RollOut");
        auto& events = body.AddComponent<AnimationEvents>();
        engine::GameObject& dust = *ChildNamed(o, "Dust");
        dust.tag = "DontChangeMat";
        auto& ps = dust.AddComponent<engine::ParticleSystem>();
        ps.playOnAwake = false;
        ps.looping = false;
        ps.duration = 0.3f;
        ps.startLifetime = engine::MinMaxCurve(0.5f, 0.9f);
        ps.startSpeed = engine::MinMaxCurve(6.0f, 14.0f);
        ps.startSize = engine::MinMaxCurve(3.0f, 6.0f);
        ps.startColor = {0.75f, 0.65f, 0.50f, 0.7f};
        // No steady stream: the dust is one burst of 12 particles at time 0, which fits under the
        // cap of 16. Since the system neither loops nor plays on awake, it waits for the trigger
        // that gets a pointer to it below.
        ps.emission.rateOverTime = engine::MinMaxCurve(0.0f);
        ps.emission.bursts.push_back({0, 12});
        ps.shape.shapeType = engine::ParticleSystemShapeType::Sphere;
        ps.shape.radius = 4;
        ps.maxParticles = 16;
        static const auto kDust = ParticleLook("CartDust", {0.75f, 0.65f, 0.50f, 0.7f});
        dust.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(kDust);
        EnsureClip("cartClatter", engine::SynthRecipe::NoiseBurst(0.3f, 2200.0f));
        auto& trigger = o.AddComponent<EvnetOrAnimationTrigger>();
        EvnetOrAnimationTrigger::TriggerPair pair;
        // As with the semaphore, the zone child was dressed before this hook runs, so its
        // component is already there.
        pair.triggerObject = ChildNamed(o, "Zone")->GetComponent<OnTriggerObject>();
        pair.events = &events;
        pair.anim = &anim;
        pair.animClip = "RollOut";
        pair.delay = 0.1f;
        pair.sound.Clip = "cartClatter";
        pair.soundFrames = 2;
        pair.shake = true;
        pair.shakeFrames = 6;
        pair.intensity = 0.5f;
        pair.shakeDuration = 0.25f;
        pair.pses.push_back(&ps);
        pair.particlesFrames = 6;
        trigger.pairs.push_back(std::move(pair));
    };
    set.children.push_back(std::move(cart));
    return set;
}

}  // namespace

// ---- blocks ----

Group Obstacle(std::string name, Vec3 position, int movingTrainCarriages) {
    Group g;
    g.name = std::move(name);
    g.position = position;
    // Above 0, this makes MakeGroup turn the group into the anchor of a moving train with that
    // many carriages; 0 builds no train.
    g.movingTrainCarriages = movingTrainCarriages;
    return g;
}

Group Holder(std::string name, Vec3 position, std::vector<Group> children) {
    Group g;
    g.name = std::move(name);
    g.position = position;
    // Without this flag MakeGroup adds no FlagObject, so a holder merely groups and positions what
    // is below it.
    g.obstacle = false;
    g.children = std::move(children);
    return g;
}

Group CoinLine(Vec3 position, float length, float spacing) {
    Group g = Holder("CoinLine", position);
    // The hook runs later, when the group is built, long after this call has returned, so the
    // values are captured by copy. A reference to a parameter would dangle by then.
    g.dress = [length, spacing](engine::GameObject& o) {
        auto& line = o.AddComponent<ObjLine>();
        line.length = length;
        line.objSpacing = spacing;
    };
    return g;
}

Group CoinSpot(Vec3 position) {
    Group g = Holder("CoinSpot", position);
    g.dress = [](engine::GameObject& o) { o.AddComponent<ObjPlaceholder>(); };
    return g;
}

Group CoinArc(Vec3 position, float curveOffset, float beginRatio, float endRatio) {
    Group g = Holder("CoinArc", position);
    g.dress = [=](engine::GameObject& o) {
        auto& arc = o.AddComponent<ObjJumpCurve>();
        arc.curveOffset = curveOffset;
        arc.beginRatio = beginRatio;
        arc.endRatio = endRatio;
    };
    return g;
}

Group MovingCoins(Vec3 position, float length, float speed) {
    Group g = Holder("MovingCoins", position, {CoinLine(Vec3(0.0f), length)});
    // The speed goes on the parent and the coins sit in a child line at its origin. That child is
    // built first, so its ObjLine exists before the MovingCoin is added.
    g.dress = [speed](engine::GameObject& o) { o.AddComponent<MovingCoin>().speed = speed; };
    return g;
}

Group InLane(Group group, bool left, bool mid, bool right) {
    // Added to the existing hook rather than assigned over it: a coin line passed in would
    // otherwise lose the hook that gives it its ObjLine and would lay nothing.
    AlsoDress(group, [=](engine::GameObject& o) {
        auto& s = o.AddComponent<SelectorOffset>();
        s.randomOffsets = {left, mid, right};
    });
    return group;
}

Group Mirrored(std::string name, std::vector<Group> children) {
    Group g = Holder(std::move(name), Vec3(0.0f), std::move(children));
    // Assigning directly is fine here because Holder leaves the hook empty. A later InLane or
    // MarkTunnel on the result still keeps it, since both chain through AlsoDress.
    g.dress = [](engine::GameObject& o) { o.AddComponent<Mirror>(); };
    return g;
}

Group OneOf(std::string name, std::vector<Group> alternatives) {
    Group g = Holder(std::move(name), Vec3(0.0f), std::move(alternatives));
    // Each entry of `alternatives` becomes one direct child of the randomizer's object, so an
    // alternative made of several things has to be wrapped in a group of its own.
    g.dress = [](engine::GameObject& o) { o.AddComponent<RandomizerOne>(); };
    return g;
}

Group OneOfTargets(std::string name, std::vector<Group> children, std::vector<int> targets) {
    Group g = Holder(std::move(name), Vec3(0.0f), std::move(children));
    g.dress = [targets = std::move(targets)](engine::GameObject& o) {
        auto& r = o.AddComponent<RandomizerTarget>();
        // The numbers index the object's children in the order of `children`. This holds because
        // the group has no parts of its own; MakeGroup would create those first and shift every
        // index. A number for which GetChild gives null is skipped.
        for (int i : targets)
            if (engine::Transform* t = o.transform().GetChild(static_cast<std::size_t>(i))) r.Targets.push_back(&t->gameObject());
    };
    return g;
}

Group ByStretch(std::string name, std::vector<Group> children) {
    Group g = Holder(std::move(name), Vec3(0.0f), std::move(children));
    g.dress = [](engine::GameObject& o) {
        auto& r = o.AddComponent<RandomizerHold>();
        // The direct children are taken in list order, so a group's place in `children` is also
        // its place among the randomizer's choices.
        for (engine::Transform* t : o.transform().children()) r.children.push_back(&t->gameObject());
    };
    return g;
}

Group CheckPointAt(float z, int lane) {
    // Lanes count from 0 at the left, so lane 0 lies one lane spacing to the left, lane 1 in the
    // middle and lane 2 one to the right. The z goes both into the group's position and into the
    // recorded spot.
    Group g = Holder("CheckPoint", {static_cast<float>(lane - 1) * kLane, 0, z});
    g.checkpoints.push_back({z, lane});
    return g;
}

/// A side-run stretch along the whole straight: its entry counts one side run (after the tutorial) and
/// hands the runner straight back to the road's collisions; its glowing chevrons show until the player
/// has run a few such stretches; its end closes the stretch. It holds nothing in the way of the layouts.
Group SideRunStretch(EnvType env, float length) {
    Group g = Holder("SideRun", Vec3(0.0f));
    const float w = 2 * PieceTemplates::kRoadHalfWidth;
    // The three volumes span the road's width and are met in this order: the entry around z = 4,
    // the fall volume around 9 and the exit 4 units before the end, at 196 for a length of 200.
    // The stretch must be long enough for the exit to stay behind the other two.
    g.parts.push_back(Volume("runSideCollider", "", {0, 30, 4}, {w, 60, 4}, true, 0));
    g.parts.push_back(Volume("runSideFall", "", {0, 30, 9}, {w, 60, 2}, true, 0));
    g.parts.push_back(Volume("exitrunside", "", {0, 30, length - 4}, {w, 60, 2}, true, 0));
    // A band on each wall marks the stretch from afar.
    for (int side : {-1, 1})
        g.parts.push_back(Box("SideRunBand", Mat(env, Stripe), {side * 51.4f, 10, length / 2}, {1, 4, length - 8}));
    Group hint = Holder("SideRunHint", {0, 0, 16});
    hint.dress = [](engine::GameObject& o) {
        // Registration comes first because Instantiate below asks for the template by its key. If
        // that gives null, the stretch simply has no glow.
        GuangQiaoController::Register();
        // Across the whole road, so that coins and obstacles in one lane never hide it.
        if (engine::GameObject* glow = engine::Templates::Instantiate(GuangQiaoController::kTemplate, &o.transform()))
            glow->transform().SetLocalScale({3.5f, 1, 1.6f});
    };
    g.children.push_back(std::move(hint));
    return g;
}

// The order of the list is the choice number: gears 0, beacons 1, chimney 2, signals 3, side run
// 4. Inserting or reordering entries changes what a given number brings up, so new sets belong at
// the end.
Group Dressing(EnvType env, float length) {
    // The fifth choice only comes up in the stretches of world whose entry in the hold's table is 4.
    return ByStretch("Dressing", {Gears(length), Beacons(length), Chimney(env, length), Signals(env, length),
                                  SideRunStretch(env, length)});
}

void MarkTunnel(Group& covered, float z0, float z1, int tunnelId) {
    // The two markers are appended after the existing children, which leaves earlier child indices
    // unchanged. Their positions are local to `covered`, and the hook finds them again by name
    // once they are built, so this must be called before the group goes through MakeGroup.
    covered.children.push_back(Holder("TunnelStart", {0, 0, z0}));
    covered.children.push_back(Holder("TunnelEnd", {0, 0, z1}));
    AlsoDress(covered, [tunnelId](engine::GameObject& o) {
        auto& tunnel = o.AddComponent<Tunnel>();
        tunnel.start = o.transform().Find("TunnelStart");
        tunnel.end = o.transform().Find("TunnelEnd");
        o.AddComponent<TunnelActivator>().id = tunnelId;
    });
}

}  // namespace pieces
}  // namespace game
