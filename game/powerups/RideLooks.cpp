/*
 * Builds the ride models in code from scaled cubes and cylinders and registers them as templates.
 * RegisterTemplates ties each path to a builder that runs when the template is instantiated:
 * BuildBoard picks colours with PaintOf and adds parts per type, BuildCart makes the body and then
 * derives one cart clip for each runner clip. Sizes and positions are local to the parent, with x
 * across a board, y up and z towards its nose. The glider and thruster clips are function statics,
 * shared by every board that uses them. ShowSuperShoes works on an existing runner model instead
 * of a template.
 */
#include "game/powerups/RideLooks.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/powerups/GliderAnimation.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterClips.h"

namespace game::rides {

namespace {

using engine::Vec3;
using engine::Vec4;

// Makes a new material on each call, even for a name used before; parts share one only when the
// caller passes the same pointer on.
std::shared_ptr<engine::Material> Paint(const std::string& name, const Vec4& colour, const char* shader = "Lit") {
    auto m = std::make_shared<engine::Material>(shader, name);
    m->SetColor(colour);
    return m;
}

// The centre is in the parent's space and the size becomes the local scale, so a part also
// inherits its parent's rotation and movement. The lowrider's deck, for example, has size {13,
// 0.8, 30}: 13 across, 0.8 thick and 30 long.
engine::GameObject& Box(engine::Transform& parent, const char* name, const std::shared_ptr<engine::Material>& paint,
                        const Vec3& centre, const Vec3& size) {
    engine::GameObject& o = engine::Primitives::CreateObject(parent.gameObject().scene(), engine::PrimitiveType::Cube,
                                                             name, paint, &parent);
    o.transform().SetLocalPosition(centre);
    o.transform().SetLocalScale(size);
    return o;
}

/// Deck and stripe colours of each board type.
struct BoardPaint {
    Vec4 deck, stripe;
};
// A type without its own case gets the blue deck and yellow stripe of the default, so a new type
// still builds without an entry here.
BoardPaint PaintOf(Helmets::HelmType type) {
    using H = Helmets::HelmType;
    switch (type) {
        case H::bouncer: return {{0.95f, 0.45f, 0.1f, 1}, {1, 0.9f, 0.2f, 1}};
        case H::lowrider: return {{0.3f, 0.3f, 0.34f, 1}, {0.9f, 0.2f, 0.2f, 1}};
        case H::snowhelm: return {{0.92f, 0.95f, 1, 1}, {0.4f, 0.7f, 1, 1}};
        case H::surfhelm: return {{0.1f, 0.75f, 0.7f, 1}, {1, 1, 1, 1}};
        case H::theoriginal: return {{0.85f, 0.75f, 0.2f, 1}, {0.5f, 0.25f, 0.1f, 1}};
        case H::miami: return {{1, 0.4f, 0.7f, 1}, {0.2f, 0.9f, 0.9f, 1}};
        case H::monster: return {{0.35f, 0.7f, 0.2f, 1}, {0.15f, 0.15f, 0.15f, 1}};
        case H::speedhelm: return {{0.85f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}};
        case H::rome: return {{0.6f, 0.1f, 0.5f, 1}, {0.95f, 0.8f, 0.3f, 1}};
        case H::kitty: return {{1, 0.75f, 0.85f, 1}, {1, 1, 1, 1}};
        case H::flamingo: return {{0.98f, 0.5f, 0.55f, 1}, {0.3f, 0.2f, 0.2f, 1}};
        case H::gliderhelm: return {{0.25f, 0.45f, 0.85f, 1}, {0.9f, 0.9f, 0.95f, 1}};
        default: return {{0.18f, 0.62f, 0.92f, 1}, {1, 0.95f, 0.3f, 1}};
    }
}

// Like Box, but with a rotation, since a cylinder's axis is its local y: {0, 0, 90} lays it across
// the board for a wheel, {90, 0, 0} along it for a nozzle.
engine::GameObject& Cylinder(engine::Transform& parent, const char* name, const std::shared_ptr<engine::Material>& paint,
                             const Vec3& centre, const Vec3& size, const Vec3& euler) {
    engine::GameObject& o = engine::Primitives::CreateObject(parent.gameObject().scene(), engine::PrimitiveType::Cylinder,
                                                             name, paint, &parent);
    o.transform().SetLocalPosition(centre);
    o.transform().SetLocalScale(size);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

/// Four wheels on two trucks under the deck (the classic board, the monster's big ones).
void Wheels(engine::Transform& root, const std::string& name, float radius, float z, float width, float y) {
    const auto rubber = Paint("BoardWheel_" + name, {0.12f, 0.12f, 0.14f, 1});
    const auto metal = Paint("BoardTruck", {0.7f, 0.72f, 0.76f, 1});
    // Here end picks tail or nose and side picks left or right. With the classic board's values
    // (radius 1.4, z 9, width 8, y 1.4) the wheels sit at x ±4 and z ±9, and the trucks at height
    // 1.4 + 0.7 = 2.1.
    for (float end : {-1.0f, 1.0f}) {
        Box(root, "Truck", metal, {0, y + radius * 0.5f, end * z}, {width, 0.8f, 1.6f});
        for (float side : {-1.0f, 1.0f})
            Cylinder(root, "Wheel", rubber, {side * width * 0.5f, y, end * z}, {radius * 2, 1.4f, radius * 2}, {0, 0, 90});
    }
}

/// The glider's wings, folded up against the deck until a fall opens them out flat.
void Wings(engine::GameObject& root, const std::shared_ptr<engine::Material>& paint) {
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& pivot = root.scene().CreateObject(side < 0 ? "WingL" : "WingR", &root.transform());
        // The pivot is the hinge. The wing is 12 wide and centred 6 outward, so its inner edge
        // lies exactly on the pivot and turning the pivot swings the whole wing, tip included.
        // Opened flat, the right wing reaches from x 5 to x 17.
        pivot.transform().SetLocalPosition({side * 5, 1.6f, -1});
        Box(pivot.transform(), "Wing", paint, {side * 6, 0, 0}, {12, 0.5f, 14});
        Box(pivot.transform(), "WingTip", Paint("BoardGlow", {0.5f, 0.95f, 1, 1}, "Unlit"), {side * 12, 0, -4}, {0.8f, 0.8f, 6});
    }
    // The two sides get opposite signs because the wings point in opposite directions: -80 about z
    // lifts the left wing and +80 lifts the right one. The key paths must match the pivot names
    // WingL and WingR.
    auto clip = [](const char* name, float from, float to) {
        auto c = std::make_shared<engine::AnimationClip>(name);
        // Holds the last key once the 0.35 seconds are over, so the wings stay open or folded
        // until the other clip is played.
        c->wrapMode = engine::WrapMode::ClampForever;
        c->AddEulerKey("WingL", 0, {0, 0, -from});
        c->AddEulerKey("WingL", 0.35f, {0, 0, -to});
        c->AddEulerKey("WingR", 0, {0, 0, from});
        c->AddEulerKey("WingR", 0.35f, {0, 0, to});
        return c;
    };
    // Built on the first call and shared by all gliders afterwards, so changing a clip for one
    // board would change it for the others.
    static const auto open = clip("glider_open", 80, 0), close = clip("glider_close", 0, 80);
    auto& clips = root.AddComponent<engine::Animation>();
    // Neither clip may start by itself on creation; GliderAnimation is given the player and both
    // clips below.
    clips.playAutomatically = false;
    clips.AddClip(open, open->name);
    clips.AddClip(close, close->name);
    auto& wings = root.AddComponent<GliderAnimation>();
    // A plain pointer to the player on the same object; it owns nothing and is valid only while
    // that component exists.
    wings._animation = &clips;
    wings._openClip = open;
    wings._closeClip = close;
}

/// The jump boards' thruster: a nozzle at the tail and its flames, which burn while a jump lifts off.
void Thruster(engine::Transform& root, helmetThruster::JumpStyle style, int nozzles) {
    const auto steel = Paint("BoardNozzle", {0.35f, 0.36f, 0.4f, 1});
    const auto flame = Paint("BoardFlame", {1.0f, 0.6f, 0.15f, 1}, "Unlit/Additive");
    // One clip for all flames. The empty path addresses the object that carries the player, which
    // is the flame box itself. Its length goes from 2 to 9 at 0.3 seconds and ends at 3, the
    // length the flame is built with.
    static const auto burn = [] {
        auto c = std::make_shared<engine::AnimationClip>("thruster_burn");
        c->wrapMode = engine::WrapMode::ClampForever;
        c->AddScaleKey("", 0, {2.4f, 2.4f, 2});
        c->AddScaleKey("", 0.3f, {3.2f, 3.2f, 9});
        c->AddScaleKey("", 1, {2.4f, 2.4f, 3});
        return c;
    }();
    auto& thruster = root.gameObject().AddComponent<helmetThruster>();
    thruster._jumpStyle = style;
    thruster._clip = burn;
    for (int i = 0; i < nozzles; ++i) {
        // A single nozzle sits in the middle and a pair at -2.6 and 2.6. From the third on, each
        // would land on the second one's place, so the count should stay at one or two.
        const float x = nozzles == 1 ? 0.0f : (i == 0 ? -2.6f : 2.6f);
        Cylinder(root, "Nozzle", steel, {x, 2.4f, -13.5f}, {3.2f, 1.6f, 3.2f}, {90, 0, 0});
        engine::GameObject& f = Box(root, "Flame", flame, {x, 2.4f, -16.5f}, {2.4f, 2.4f, 3});
        // Each flame has its own player because the shared clip scales the object it is played on.
        auto& clips = f.AddComponent<engine::Animation>();
        clips.playAutomatically = false;
        clips.AddClip(burn, burn->name);
        // The thruster component keeps the renderers of its flames, in the order of the nozzles.
        thruster._renderes.push_back(f.GetComponent<engine::MeshRenderer>());
    }
}

/// A board lies flat under the runner's feet, its nose forward (+z); each type has its own outline and
/// the parts of its ability: springs, thrusters, wheels, wings, a neck and head, ears.
engine::GameObject& BuildBoard(Helmets::HelmType type, engine::Transform* parent) {
    using H = Helmets::HelmType;
    engine::Scene& scene = engine::Scene::Current();
    // The type's name goes into the object and material names, which tells the boards apart in the
    // scene.
    engine::GameObject& root = scene.CreateObject("Board_" + std::string(EnumName(type)), parent);
    engine::Transform& t = root.transform();
    const BoardPaint p = PaintOf(type);
    const std::string name(EnumName(type));
    const auto deck = Paint("BoardDeck_" + name, p.deck);
    const auto stripe = Paint("BoardStripe_" + name, p.stripe);
    const auto glow = Paint("BoardGlow", {0.5f, 0.95f, 1, 1}, "Unlit");
    const auto dark = Paint("BoardDark", {0.12f, 0.12f, 0.14f, 1});
    // Two glowing pads under the deck at z -9 and 9, for the boards that have neither wheels nor
    // springs nor a shape of their own below.
    auto pads = [&] {
        for (float z : {-9.0f, 9.0f}) Box(t, "Pad", glow, {0, 0.3f, z}, {8, 0.6f, 4});
    };
    // Each case only adds children or components to the root, so the cases are independent of each
    // other and the same root is returned for all of them.
    switch (type) {
        case H::lowrider:
            // Long, wide and flat on the road, with red skirts.
            Box(t, "Deck", deck, {0, 0.6f, 0}, {13, 0.8f, 30});
            // The skirts cover x 6.4 to 7.2 on each side and so overlap the deck's edge at 6.5,
            // leaving no gap.
            for (float side : {-1.0f, 1.0f}) Box(t, "Skirt", stripe, {side * 6.8f, 0.4f, 0}, {0.8f, 1.2f, 28});
            Box(t, "Light", glow, {0, 0.3f, 14.5f}, {10, 0.5f, 1});
            break;
        case H::snowhelm:
            // A snowboard: broad, both ends turned up, two bindings.
            Box(t, "Deck", deck, {0, 1.0f, 0}, {12, 1.0f, 24});
            for (float end : {-1.0f, 1.0f}) {
                // The sign follows the end: -25 about x raises the front edge of the nose and +25
                // raises the rear edge of the tail. With one sign for both, one end would dip.
                Box(t, "Tip", deck, {0, 2.0f, end * 13.2f}, {11, 1.0f, 3.6f}).transform().SetLocalEulerAngles({-end * 25, 0, 0});
                Box(t, "Binding", stripe, {0, 2.2f, end * 5}, {8, 1.4f, 3});
            }
            break;
        case H::surfhelm:
            // A surfboard: a long pointed nose, a stripe and a fin.
            Box(t, "Deck", deck, {0, 1.2f, -1}, {10, 1.2f, 22});
            // The outline narrows in three overlapping boxes: the deck is 10 wide up to z 10, the
            // nose 7 wide from 9 to 15, the point 3.5 wide from 14.5 to 17.5.
            Box(t, "Nose", deck, {0, 1.2f, 12}, {7, 1.2f, 6});
            Box(t, "Point", deck, {0, 1.2f, 16}, {3.5f, 1.2f, 3});
            // Its top at 2.05 stands above the deck's at 1.8, so the stripe is not hidden in the
            // deck or flickering on the same plane. It runs from z -12 to 16, over all three
            // boxes.
            Box(t, "Stripe", stripe, {0, 1.9f, 2}, {2, 0.3f, 28});
            Box(t, "Fin", stripe, {0, -1.6f, -9}, {0.8f, 4, 4});
            break;
        case H::theoriginal:
            // The skateboard it all began with: a wooden deck on four wheels.
            Box(t, "Deck", deck, {0, 3.2f, 0}, {9, 0.9f, 26});
            // The same sign rule as the snowboard's tips, at 20 degrees.
            for (float end : {-1.0f, 1.0f}) Box(t, "Kick", deck, {0, 3.8f, end * 13.5f}, {9, 0.9f, 3}).transform().SetLocalEulerAngles({-end * 20, 0, 0});
            Box(t, "Grip", stripe, {0, 3.7f, 0}, {8, 0.2f, 22});
            Wheels(t, name, 1.4f, 9, 8, 1.4f);
            break;
        case H::monster:
            // Monster wheels and twin thrusters for the second jump.
            Box(t, "Deck", deck, {0, 5.5f, 0}, {11, 1.4f, 26});
            Box(t, "Stripe", stripe, {0, 6.3f, 0}, {3, 0.3f, 24});
            // The wheels are centred at x ±7 and 1.4 thick, so they begin at 6.3, outside the
            // deck's edge at 5.5. They rise to 6.4, above the deck's underside at 4.8, and would
            // cut through it with a smaller width.
            Wheels(t, name, 3.2f, 9, 14, 3.2f);
            // Two nozzles, at x -2.6 and 2.6, both within the 11 wide deck.
            Thruster(t, helmetThruster::JumpStyle::Double, 2);
            break;
        case H::bouncer:
            // On springs, with a thruster for the super jump.
            Box(t, "Deck", deck, {0, 4.0f, 0}, {10, 1.2f, 26});
            Box(t, "Stripe", stripe, {0, 4.7f, 0}, {3, 0.3f, 24});
            for (float z : {-8.0f, 8.0f})
                for (float x : {-3.0f, 3.0f}) Cylinder(t, "Spring", Paint("BoardSpring", {0.8f, 0.82f, 0.86f, 1}), {x, 1.7f, z}, {2.2f, 1.6f, 2.2f}, {0, 0, 0});
            Thruster(t, helmetThruster::JumpStyle::Super, 1);
            break;
        case H::miami:
            // Neon: cyan tubes along both sides and under the nose.
            Box(t, "Deck", deck, {0, 1.2f, 0}, {10, 1.2f, 26});
            // An unlit shader keeps the stripe colour at full strength whatever the scene's light.
            for (float side : {-1.0f, 1.0f}) Box(t, "Neon", Paint("BoardNeon_" + name, p.stripe, "Unlit"), {side * 5.3f, 1.2f, 0}, {0.8f, 0.8f, 26});
            Box(t, "NoseNeon", Paint("BoardNeon_" + name, p.stripe, "Unlit"), {0, 1.2f, 13.3f}, {10, 0.8f, 0.8f});
            pads();
            break;
        case H::speedhelm:
            // A racer: white double stripes, a tail wing on two struts.
            Box(t, "Deck", deck, {0, 1.2f, 0}, {9, 1.2f, 28});
            for (float x : {-1.6f, 1.6f}) Box(t, "Stripe", stripe, {x, 1.9f, 0}, {1.2f, 0.3f, 27});
            // The struts end at height 4.9, inside the spoiler that starts at 4.7, so the wing
            // does not float.
            for (float x : {-3.0f, 3.0f}) Box(t, "Strut", dark, {x, 3.4f, -11.5f}, {0.8f, 3, 1.2f});
            Box(t, "Spoiler", stripe, {0, 5.0f, -12}, {11, 0.6f, 3});
            pads();
            break;
        case H::rome:
            // Gold trim all round and a golden eagle crest on the nose.
            Box(t, "Deck", deck, {0, 1.2f, 0}, {10, 1.2f, 26});
            // The trim reaches from 0.8 to 2.2, a rim standing 0.4 above the deck's top at 1.8.
            for (float side : {-1.0f, 1.0f}) Box(t, "Trim", stripe, {side * 5.2f, 1.5f, 0}, {0.8f, 1.4f, 26});
            // Starts at 1.6, sunk slightly into the deck, and rises to 5.4; the wider bar below
            // crosses it near the top.
            Box(t, "Crest", stripe, {0, 3.5f, 11.5f}, {2, 3.8f, 1.2f});
            Box(t, "CrestWings", stripe, {0, 4.4f, 11.5f}, {7, 1.2f, 1});
            pads();
            break;
        case H::kitty:
            // A cat's face on the nose: ears, eyes and whiskers.
            Box(t, "Deck", deck, {0, 1.2f, 0}, {11, 1.2f, 25});
            for (float side : {-1.0f, 1.0f}) {
                // The sign tips each ear outward: -15 about z leans the right one to the right,
                // +15 the left one to the left.
                Box(t, "Ear", stripe, {side * 3.5f, 3.4f, 11}, {2.8f, 3.2f, 1.2f}).transform().SetLocalEulerAngles({0, 0, side * -15});
                Box(t, "Eye", dark, {side * 2.2f, 1.9f, 8}, {1.6f, 0.3f, 1.6f});
                Box(t, "Whisker", dark, {side * 4.2f, 1.9f, 6}, {3.4f, 0.2f, 0.4f});
            }
            Box(t, "Nose", Paint("BoardCatNose", {0.95f, 0.35f, 0.5f, 1}), {0, 1.95f, 6.5f}, {1.2f, 0.3f, 1});
            break;
        case H::flamingo:
            // A pink float with a flamingo's neck and head rising at the front.
            Box(t, "Deck", deck, {0, 1.4f, 0}, {12, 1.6f, 24});
            // Neck, head and beak overlap so that they read as one body: the neck ends at 10.5
            // where the head has begun at 9.7, and the beak starts at z 12.5 inside the head's
            // front at 13.
            Box(t, "Neck", deck, {0, 6.0f, 10}, {2, 9, 2});
            Box(t, "Head", deck, {0, 11.2f, 11}, {3, 3, 4});
            Box(t, "Beak", stripe, {0, 10.8f, 14}, {1.6f, 1.6f, 3});
            Box(t, "Tail", deck, {0, 3.0f, -12}, {8, 2.2f, 2});
            break;
        case H::gliderhelm:
            Box(t, "Deck", deck, {0, 1.2f, 0}, {10, 1.2f, 26});
            Box(t, "Stripe", stripe, {0, 1.9f, 0}, {3, 0.3f, 24});
            Box(t, "TailFin", stripe, {0, 3.4f, -11}, {0.8f, 3.6f, 4});
            // Takes the object and not just its transform, because the clip player and
            // GliderAnimation are added to the root. The wings share the stripe's material.
            Wings(root, stripe);
            pads();
            break;
        // The plain board, for every type without a case above.
        default:
            Box(t, "Deck", deck, {0, 1.2f, 0}, {10, 1.2f, 26});
            Box(t, "Stripe", stripe, {0, 1.9f, 0}, {3, 0.3f, 24});
            pads();
            break;
    }
    return root;
}

/// The cart's own clip for a runner clip of the ride, under the same name: the body rattles on the rails
/// (a hop for a jump, a tilt for a lean).
std::shared_ptr<engine::AnimationClip> CartClip(const std::string& name) {
    // The movement is chosen from parts of the clip's name, matching case: a name with "jump" or
    // "hangtime" hops, one with "lean" tilts, and the rest rattle. Renaming a runner clip can
    // therefore change how the cart moves.
    auto clip = std::make_shared<engine::AnimationClip>(name);
    const bool hop = name.find("jump") != std::string::npos || name.find("hangtime") != std::string::npos;
    const bool lean = name.find("lean") != std::string::npos;
    // Hops and the getting-on clip play once; the others repeat. A run clip, for example, loops
    // with a rise of 0.4, while a jump clip rises 1.5 a single time.
    clip->wrapMode = hop || name.find("getOn") != std::string::npos ? engine::WrapMode::Once : engine::WrapMode::Loop;
    if (lean) {
        // The tilt is about x because the cart's length runs along its own x. Names with "Left"
        // give 8 degrees, all other leans -8.
        const float side = name.find("Left") != std::string::npos ? 1.0f : -1.0f;
        clip->AddEulerKey("Body", 0, {0, 0, 0});
        clip->AddEulerKey("Body", 0.3f, {side * 8, 0, 0});
        return clip;
    }
    // Up at 0.15 seconds and back to zero at 0.3: first and last key agree, so the looping rattle
    // has no jump at the seam.
    clip->AddPositionKey("Body", 0, {0, 0, 0});
    clip->AddPositionKey("Body", 0.15f, {0, hop ? 1.5f : 0.4f, 0});
    clip->AddPositionKey("Body", 0.3f, {0, 0, 0});
    return clip;
}

/// The cart: a timber box on four wheels open at the top, the runner standing inside, with the cart's
/// clip player and clip set.
engine::GameObject& BuildCart(engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::GameObject& root = scene.CreateObject("Tramcar", parent);
    // The clips move this child, found by its name "Body", and never the root, so the place and
    // turn given to the root at mounting are not overwritten.
    engine::Transform& body = scene.CreateObject("Body", &root.transform()).transform();
    const auto wood = Paint("CartWood", {0.45f, 0.28f, 0.14f, 1});
    const auto iron = Paint("CartIron", {0.25f, 0.26f, 0.3f, 1});
    // The cart is turned a quarter about the vertical when mounted: its length runs along its own x.
    Box(body, "Floor", iron, {0, 4, 0}, {30, 2, 18});
    // One sign serves both pairs of walls: the long sides at z ±8.5 and the ends at x ±14.5. The
    // inner loop adds the two wheels of that side, also under the body, so they hop and tilt with
    // it.
    for (float side : {-1.0f, 1.0f}) {
        Box(body, "Side", wood, {0, 10, side * 8.5f}, {30, 12, 1.5f});
        Box(body, "End", wood, {side * 14.5f, 10, 0}, {1.5f, 12, 18});
        for (float end : {-1.0f, 1.0f}) Box(body, "Wheel", iron, {end * 10, 2, side * 9.5f}, {6, 6, 1.5f});
    }
    Box(body, "Rim", iron, {0, 16.5f, 0}, {31, 1, 19});
    root.AddComponent<engine::Animation>();
    TramcarRendering& clips = root.AddComponent<TramcarRendering>();
    // Must come before the loop below, which derives the cart's clips from the runner clips it
    // finds in these lists.
    CharacterClips::FillTramcar(clips);
    // Every pair with a runner clip gets a cart clip of the same name; a pair without one is left
    // as it is. A list missing here would leave its pairs without a clip made for the cart.
    for (TramcarRendering::Pairs* list :
         {&clips.runAnimations, &clips.landAnimations, &clips.jumpAnimations, &clips.hangtimeAnimations, &clips.rollAnimations,
          &clips.dodgeLeftAnimations, &clips.dodgeRightAnimations, &clips.getOnCarAnimations, &clips.hitMidAnimations,
          &clips.hitLowAnimations, &clips.hitUpperAnimations, &clips.hitMovingAnimations, &clips.leanLeftAnimations,
          &clips.leanRightAnimations, &clips.leanLeftBackAnimations, &clips.leanRightBackAnimations,
          &clips.stumbleDeathAnimations})
        for (AnimationPair& pair : *list)
            if (pair.characterAnimationClip) pair.elseAnimationClip = CartClip(pair.characterAnimationClip->name);
    // The runner's other clips (a dodge, a stumble) leave the cart rolling on.
    if (!clips.runAnimations.empty()) clips.defaultAnimation = clips.runAnimations.front().characterAnimationClip;
    return root;
}

}  // namespace

// Registration and callers both build the path here, so the two cannot drift apart. An instance is
// asked for by this string.
std::string BoardTemplate(Helmets::HelmType type) { return "Boards/" + std::string(EnumName(type)); }

void RegisterTemplates() {
    // Starts at 1, so the enumerator with value 0 gets no template, and ends with gliderhelm
    // included. A type added after gliderhelm is not registered unless the bound moves with it.
    for (int i = 1; i <= static_cast<int>(Helmets::HelmType::gliderhelm); ++i) {
        const auto type = static_cast<Helmets::HelmType>(i);
        // The type is captured by value because the builder runs later, long after the loop
        // variable is gone.
        engine::Templates::Register(BoardTemplate(type),
                                    [type](engine::Transform* parent) -> engine::GameObject& { return BuildBoard(type, parent); });
    }
    engine::Templates::Register(kCartTemplate, [](engine::Transform* parent) -> engine::GameObject& { return BuildCart(parent); });
}

void ShowSuperShoes(engine::Transform* model, bool on) {
    if (!model) return;
    // Each foot is handled alone: a model lacking one of the bones still gets the glow on the
    // other.
    for (const char* foot : {"FootL", "FootR"}) {
        engine::Transform* bone = model->FindDeep(foot);
        if (!bone) continue;
        // The child's name is what marks a foot as done, so repeated calls reuse the glow instead
        // of stacking new ones.
        engine::Transform* glow = bone->Find("SuperShoe");
        if (!glow) {
            // Hiding a glow that was never made creates nothing.
            if (!on) continue;
            glow = &Box(*bone, "SuperShoe", Paint("SuperShoes", {0.3f, 1, 0.45f, 1}, "Unlit"), {0, 0.2f, 1.2f}, {5, 1.4f, 8})
                        .transform();
        }
        // Runs for a new glow and for an old one, so both end in the requested state.
        glow->gameObject().SetActive(on);
    }
}

}  // namespace game::rides
