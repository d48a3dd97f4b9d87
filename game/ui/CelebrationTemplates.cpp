// The celebration popup's templates. Its texts and touch areas are on the popups' layer; its box, prizes,
// glow and backdrop are 3D and stand in the celebration's own space, drawn over the screens and under the
// popups' texts.
#include "game/ui/CelebrationTemplates.h"

#include <array>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/presentation/AddAnimationEvent.h"
#include "game/presentation/AnimationCtrl.h"
#include "game/presentation/NewAnimatonActive.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/presentation/SparkBurst.h"
#include "game/presentation/SuperChestEffect.h"
#include "game/profile/Layers.h"
#include "game/profile/Utility.h"
#include "game/progression/CelebrationLabels.h"
#include "game/progression/CelebrationPopup.h"
#include "game/ui/CelebrationBackground.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace uibuild;

// These names tie the builders to their users: they are registered at the end of the file, and the
// popup, the super box effect and the backdrop ask for templates by the same constants.
constexpr const char* kBox = "Prefabs/Celebration/MysteryBox";
constexpr const char* kCoins = "Prefabs/Celebration/PrizeCoins";
constexpr const char* kKey = "Prefabs/Celebration/PrizeKey";
constexpr const char* kBooster = "Prefabs/Celebration/PrizeScoreBooster";
constexpr const char* kHeadstart = "Prefabs/Celebration/PrizeHeadstart";
constexpr const char* kLabel = "Prefabs/Celebration/RewardLabel";
constexpr const char* kTap = "Prefabs/Celebration/TapToStart";
constexpr const char* kHighScore = "Prefabs/Celebration/NewHighScore";
constexpr const char* kSuperEffect = "Prefabs/Celebration/SuperBoxEffect";
constexpr const char* kRoundGlow = "Prefabs/Celebration/RoundGlow";
constexpr const char* kSparkle = "Prefabs/Celebration/Sparkle";

// Makes a new material at each call. Parts that should look alike are handed the same pointer, so
// a change to that material's colour shows on all of them.
std::shared_ptr<engine::Material> Paint(const char* name, const Vec4& colour, const char* shader = "Lit") {
    auto m = std::make_shared<engine::Material>(shader, name);
    m->SetColor(colour);
    return m;
}

// Adds one primitive under `parent`. Position, size and angles are local, so they are multiplied
// by whatever scale the parent or a clip gives it.
GameObject& Shape(Transform& parent, engine::PrimitiveType type, const char* name, std::shared_ptr<engine::Material> paint,
                  const Vec3& at, const Vec3& size, const Vec3& euler = Vec3(0.0f)) {
    GameObject& o = engine::Primitives::CreateObject(parent.gameObject().scene(), type, name, std::move(paint), &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(size);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

GameObject& Box(Transform& parent, const char* name, std::shared_ptr<engine::Material> paint, const Vec3& at, const Vec3& size,
                const Vec3& euler = Vec3(0.0f)) {
    return Shape(parent, engine::PrimitiveType::Cube, name, std::move(paint), at, size, euler);
}

// An empty node that takes its parent's layer at the moment it is made; a later change of the
// parent's layer does not reach it by itself. Without a parent it stands at the top of the current
// scene.
GameObject& Root3D(Transform* parent, const char* name) {
    GameObject& o = engine::Scene::Current().CreateObject(name, parent);
    if (parent) o.SetLayer(parent->gameObject().layer());
    return o;
}

// ---- the mystery box ----

/// A red crate with gold bands and a question mark, under a lid that pops off when it opens. Its clips:
/// "Idle" rocks it gently, "Open" throws the lid up and folds the crate away so the prize stands alone.
GameObject& MysteryBox(Transform* parent) {
    GameObject& root = Root3D(parent, "MysteryBox");
    // The clips move "Body" and "Body/Lid" and leave the root alone, so whoever places the box can
    // set the root's transform without a clip overwriting it. Both names are paths in the clips'
    // keys and must change together with them.
    Transform& body = Root3D(&root.transform(), "Body").transform();
    const auto violet = Paint("BoxRed", {0.86f, 0.16f, 0.24f, 1});
    const auto gold = Paint("BoxGold", {1.0f, 0.80f, 0.18f, 1});
    const auto mark = Paint("BoxMark", {1.0f, 0.96f, 0.85f, 1}, "Unlit");
    // 18 high and centred at 9, so the crate stands on the body's origin and its top is at 18,
    // where the lid rests.
    Box(body, "Crate", violet, {0, 9, 0}, {20, 18, 20});
    // The bands are slightly larger than the crate, 20.6 against 20, so they stand out 0.3 on each
    // side instead of sharing its faces.
    Box(body, "BandH", gold, {0, 9, 0}, {20.6f, 3, 20.6f});
    Box(body, "BandV", gold, {0, 9, 0}, {3, 18.6f, 20.6f});
    // The question mark on the face towards the player (the box is turned half round).
    Box(body, "MarkTop", mark, {0, 14.5f, 10.4f}, {6, 1.6f, 0.4f});
    // The mark's pieces are 0.4 deep around z = 10.4, so they reach from 10.2 to 10.6 and show in
    // front of the bands, whose face is at 10.3.
    Box(body, "MarkRight", mark, {2.4f, 12.5f, 10.4f}, {1.6f, 3.2f, 0.4f});
    Box(body, "MarkMid", mark, {0.9f, 10.6f, 10.4f}, {3, 1.6f, 0.4f});
    Box(body, "MarkStem", mark, {0, 8.4f, 10.4f}, {1.6f, 2.8f, 0.4f});
    Box(body, "MarkDot", mark, {0, 5.2f, 10.4f}, {1.8f, 1.8f, 0.4f});
    Transform& lid = Root3D(&body, "Lid").transform();
    // The same height as the lid's first key in both clips, so starting a clip does not make the
    // lid jump.
    lid.SetLocalPosition({0, 18, 0});
    Box(lid, "LidTop", violet, {0, 1.6f, 0}, {22, 3.2f, 22});
    Box(lid, "Bow", gold, {0, 3.8f, 0}, {6, 2, 6});

    // Built when the first box is made and shared by every later one, so a change to this clip at
    // run time would show on all boxes.
    static const auto idle = [] {
        auto c = std::make_shared<engine::AnimationClip>("Idle");
        c->wrapMode = engine::WrapMode::Loop;
        // The first and last keys are equal, which keeps the loop free of a jump at 1.2 seconds.
        // The lid below bobs twice in that time, once for each swing of the body.
        c->AddEulerKey("Body", 0, {0, 0, -4});
        c->AddEulerKey("Body", 0.6f, {0, 0, 4});
        c->AddEulerKey("Body", 1.2f, {0, 0, -4});
        c->AddPositionKey("Body/Lid", 0, {0, 18, 0});
        c->AddPositionKey("Body/Lid", 0.3f, {0, 19, 0});
        c->AddPositionKey("Body/Lid", 0.6f, {0, 18, 0});
        c->AddPositionKey("Body/Lid", 0.9f, {0, 19, 0});
        c->AddPositionKey("Body/Lid", 1.2f, {0, 18, 0});
        return c;
    }();
    static const auto open = [] {
        auto c = std::make_shared<engine::AnimationClip>("Open");
        // Holds the last pose, in which the body's scale is zero; the crate stays gone after the
        // clip's end instead of springing back.
        c->wrapMode = engine::WrapMode::ClampForever;
        c->AddEulerKey("Body", 0, {0, 0, 0});
        c->AddPositionKey("Body/Lid", 0, {0, 18, 0});
        // The lid's highest point. The spark burst is timed to this key, so moving it means
        // changing `effectPlayTime` too.
        c->AddPositionKey("Body/Lid", 0.35f, {0, 40, 0});
        c->AddPositionKey("Body/Lid", 0.8f, {-14, 30, 0});
        c->AddEulerKey("Body/Lid", 0, {0, 0, 0});
        c->AddEulerKey("Body/Lid", 0.8f, {0, 0, 70});
        // The lid is a child of the body, so the two scales multiply. It is already at zero at 0.9
        // seconds, a little before the body gets there at 1.0.
        c->AddScaleKey("Body/Lid", 0.6f, {1, 1, 1});
        c->AddScaleKey("Body/Lid", 0.9f, {0, 0, 0});
        c->AddScaleKey("Body", 0, {1, 1, 1});
        // A squash before the jump back to full size. The body's origin is at the crate's base, so
        // the crate stays on the ground while its top drops from 18 to 15.3.
        c->AddScaleKey("Body", 0.25f, {1.15f, 0.85f, 1.15f});
        c->AddScaleKey("Body", 0.6f, {1, 1, 1});
        c->AddScaleKey("Body", 1.0f, {0, 0, 0});
        return c;
    }();
    auto& clips = root.AddComponent<engine::Animation>();
    // No clip starts by itself; one has to be asked for by the names given below.
    clips.playAutomatically = false;
    clips.AddClip(idle, "Idle");
    clips.AddClip(open, "Open");
    // The burst of gold as the lid flies off: one shot of sparks from the crate's middle, started by the
    // "Open" clip's event when the lid is at its highest.
    GameObject& burst = Root3D(&root.transform(), "OpenBurst");
    // The burst hangs from the root and not from the body, because the "Open" clip shrinks the
    // body to nothing and would take the sparks with it.
    GameObject& sparks = Root3D(&burst.transform(), "Sparks");
    sparks.transform().SetLocalPosition({0, 22, 0});
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    MakeSparkBurst(ps, {1.0f, 40, 4, {0.6f, 1.0f}, {40, 80}, {4, 7}, {1.0f, 0.85f, 0.35f, 1}, 64});
    sparks.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(Paint("BoxBurst", {1.0f, 0.85f, 0.35f, 1}, "Particles/Additive"));
    auto& event = root.AddComponent<AddAnimationEvent>();
    event.openBoxEffect = &burst.AddComponent<PaticlesHelper>();
    // In seconds from the start of "Open", equal to the time of the lid's highest key.
    event.effectPlayTime = 0.35f;
    return root;
}

// ---- the prizes: each about 12 units across, turned to the player ----

GameObject& PrizeCoins(Transform* parent) {
    GameObject& root = Root3D(parent, "PrizeCoins");
    const auto gold = Paint("PrizeGold", {1.0f, 0.78f, 0.12f, 1});
    const auto rim = Paint("PrizeGoldRim", {0.85f, 0.55f, 0.05f, 1});
    // Turned a quarter about x, so the coin's round faces look along z instead of up.
    Shape(root.transform(), engine::PrimitiveType::Cylinder, "Coin", gold, {0, 0, 0}, {12, 1.2f, 12}, {90, 0, 0});
    // Narrower than the coin but thicker, 1.6 against 1.2, so it shows as a raised disc on both
    // sides.
    Shape(root.transform(), engine::PrimitiveType::Cylinder, "Face", rim, {0, 0, 0}, {8, 1.6f, 8}, {90, 0, 0});
    Box(root.transform(), "Mark", gold, {0, 0, 0}, {1.6f, 5, 1.9f});
    return root;
}

GameObject& PrizeKey(Transform* parent) {
    GameObject& root = Root3D(parent, "PrizeKey");
    const auto blue = Paint("PrizeGem", {0.30f, 0.78f, 1.0f, 1});
    const auto light = Paint("PrizeGemLight", {0.75f, 0.95f, 1.0f, 1}, "Unlit");
    // A cube turned about two axes, so that it shows edges and corners rather than a flat side and
    // reads as a cut stone.
    Box(root.transform(), "Gem", blue, {0, 0, 0}, {8, 8, 8}, {45, 0, 45});
    Box(root.transform(), "Shine", light, {-1.5f, 2, -3}, {1.6f, 1.6f, 1.6f}, {45, 0, 45});
    return root;
}

GameObject& PrizeScoreBooster(Transform* parent) {
    GameObject& root = Root3D(parent, "PrizeScoreBooster");
    const auto can = Paint("PrizeBooster", {0.62f, 0.22f, 0.86f, 1});
    const auto cap = Paint("PrizeBoosterCap", {1.0f, 0.84f, 0.2f, 1});
    const auto mark = Paint("PrizeBoosterMark", {1, 1, 1, 1}, "Unlit");
    Shape(root.transform(), engine::PrimitiveType::Cylinder, "Can", can, {0, 0, 0}, {8, 6, 8});
    // Two caps, below and above; each is a little wider than the can, 8.6 against 8, so it forms a
    // rim.
    for (float y : {-6.2f, 6.2f}) Shape(root.transform(), engine::PrimitiveType::Cylinder, "Cap", cap, {0, y, 0}, {8.6f, 0.6f, 8.6f});
    // "x2" on its face.
    Box(root.transform(), "X1", mark, {-1.6f, 0, -4.1f}, {0.9f, 4, 0.3f}, {0, 0, 35});
    // Crosses the bar before it at the opposite angle. The can's radius is 4, and at z = -4.1 with
    // a depth of 0.3 the marks reach out to -4.25, just clear of its surface.
    Box(root.transform(), "X2", mark, {-1.6f, 0, -4.1f}, {0.9f, 4, 0.3f}, {0, 0, -35});
    Box(root.transform(), "Two", mark, {1.8f, 0, -4.1f}, {2.2f, 3.6f, 0.3f});
    return root;
}

GameObject& PrizeHeadstart(Transform* parent) {
    GameObject& root = Root3D(parent, "PrizeHeadstart");
    const auto body = Paint("PrizeRocket", {0.92f, 0.92f, 0.95f, 1});
    const auto red = Paint("PrizeRocketRed", {0.90f, 0.18f, 0.14f, 1});
    const auto flame = Paint("PrizeRocketFlame", {1.0f, 0.62f, 0.15f, 1}, "Unlit");
    Shape(root.transform(), engine::PrimitiveType::Cylinder, "Body", body, {0, 0, 0}, {5, 6, 5});
    Box(root.transform(), "Nose", red, {0, 7, 0}, {3.6f, 3.6f, 3.6f}, {45, 0, 45});
    // The sign puts one fin on each side. The body's radius is 2.5 and a fin reaches from 2.4 to
    // 4.4, so it bites 0.1 into the body and leaves no gap.
    for (float side : {-1.0f, 1.0f}) Box(root.transform(), "Fin", red, {side * 3.4f, -5, 0}, {2, 4, 1});
    Box(root.transform(), "Flame", flame, {0, -8.2f, 0}, {2.6f, 3, 2.6f});
    return root;
}

// ---- the texts (on the popups' layer) ----

GameObject& RewardLabel(Transform* parent) {
    GameObject& root = Child(parent, "RewardLabel");
    Panel(root, 40);
    auto& label = root.AddComponent<CelebrationPopupLabelTemplate>();
    GameObject& card = Node(root.transform(), "NormalState");
    Sprite(card.transform(), "Card", {"panel", {0, 0}, {440, 84}, 0, Vec4(0.1f, 0.05f, 0.2f, 0.8f), engine::UISpriteType::Sliced});
    // The texts are left empty here; the component on the root gets pointers to the card and both
    // labels, through which they can be filled and shown.
    label.normalStateGO = &card;
    label.bigLabel = &Label(card.transform(), "BigLabel", {"", {0, 2}, {420, 64}, 46, 2, Rgb(255, 222, 90),
                                                           engine::FontFace::Bold, engine::TextAlign::Center, 0.8f});
    label.subLabel = &Label(card.transform(), "SubLabel", {"", {0, -72}, {420, 56}, 24, 2, Vec4(1.0f),
                                                           engine::FontFace::Bold, engine::TextAlign::Center, 0.9f, 2});
    // Only the card starts hidden. The root stays active, and so does the component that holds the
    // card.
    card.SetActive(false);
    return root;
}

/// The prompt under the box: it pops in when it shows, then breathes until tapped, and gives a little
/// squash when the box is pressed.
GameObject& TapToStart(Transform* parent) {
    GameObject& root = Child(parent, "TapToStart");
    Panel(root, 40);
    Label(root.transform(), "TapLabel", {"", {0, 0}, {420, 50}, 34, 2, Vec4(1.0f), engine::FontFace::Bold,
                                         engine::TextAlign::Center, 0.9f});
    // One set of clips for every prompt, built on first use. They scale "TapLabel" and not the
    // root, which leaves the root's own transform free for placing.
    static const std::array<std::shared_ptr<engine::AnimationClip>, 3> clips = [] {
        auto enter = std::make_shared<engine::AnimationClip>("TapEnter");
        enter->wrapMode = engine::WrapMode::ClampForever;
        enter->AddScaleKey("TapLabel", 0, {0.6f, 0.6f, 1});
        // Overshoots to 1.12 before settling at 1, which gives the pop.
        enter->AddScaleKey("TapLabel", 0.25f, {1.12f, 1.12f, 1});
        enter->AddScaleKey("TapLabel", 0.4f, {1, 1, 1});
        auto idle = std::make_shared<engine::AnimationClip>("TapIdle");
        idle->wrapMode = engine::WrapMode::Loop;
        // This loop begins and ends at scale 1. The entry and the press also end at 1, so going on
        // to the loop from either does not jump.
        idle->AddScaleKey("TapLabel", 0, {1, 1, 1});
        idle->AddScaleKey("TapLabel", 0.7f, {1.06f, 1.06f, 1});
        idle->AddScaleKey("TapLabel", 1.4f, {1, 1, 1});
        auto select = std::make_shared<engine::AnimationClip>("TapSelect");
        select->wrapMode = engine::WrapMode::ClampForever;
        select->AddScaleKey("TapLabel", 0, {1, 1, 1});
        select->AddScaleKey("TapLabel", 0.08f, {0.9f, 0.9f, 1});
        select->AddScaleKey("TapLabel", 0.2f, {1, 1, 1});
        return std::array{enter, idle, select};
    }();
    auto& player = root.AddComponent<engine::Animation>();
    player.playAutomatically = false;
    // Each clip is registered under its own name; the three names handed to the controller below
    // must match these exactly.
    for (const auto& c : clips) player.AddClip(c, c->name);
    auto& ctrl = root.AddComponent<AnimationCtrl>();
    ctrl.enterName = "TapEnter";
    ctrl.idleName = "TapIdle";
    ctrl.selectName = "TapSelect";
    return root;
}

GameObject& NewHighScore(Transform* parent) {
    GameObject& root = Child(parent, "NewHighScore");
    Panel(root, 40);
    auto& display = root.AddComponent<NewHighScoreHandler>();
    // Title and score are built empty and reached through the handler's pointers.
    display._Title = &Label(root.transform(), "Title", {"", {0, 330}, {460, 70}, 52, 2, Rgb(255, 222, 90),
                                                        engine::FontFace::Bold, engine::TextAlign::Center, 0.9f});
    display._highScoreLbl = &Label(root.transform(), "Score", {"", {0, 268}, {420, 60}, 46, 2, Vec4(1.0f),
                                                               engine::FontFace::Bold, engine::TextAlign::Center, 0.9f});
    return root;
}

// ---- effects and backdrop (3D) ----

/// A disc of soft light behind the super box.
GameObject& RoundGlow(Transform* parent) {
    GameObject& root = Root3D(parent, "RoundGlow");
    auto glow = Paint("RoundGlow", {1, 0.85f, 0.4f, 1}, "Particles/Additive");
    // The additive glow has a tint of its own beside the main colour, set here separately.
    glow->SetColor("_TintColor", {1, 0.8f, 0.35f, 0.9f});
    Shape(root.transform(), engine::PrimitiveType::Quad, "Glow", glow, {0, 0, 0}, {60, 60, 1});
    return root;
}

GameObject& SuperBoxEffect(Transform* parent) {
    GameObject& root = Root3D(parent, "SuperBoxEffect");
    auto& effect = root.AddComponent<SuperChestEffect>();
    // The glow comes from its own template, looked up when the effect is built. If that yields
    // nothing, the effect simply has no glow renderer in its list.
    if (GameObject* glow = engine::Templates::Instantiate(kRoundGlow, &root.transform()))
        effect.glowRenderers.push_back(glow->GetComponentInChildren<engine::MeshRenderer>(true));
    return root;
}

GameObject& Sparkle(Transform* parent) {
    GameObject& root = Root3D(parent, "Sparkle");
    Box(root.transform(), "Star", Paint("Sparkle", {1.0f, 0.85f, 0.45f, 0.9f}, "Unlit/Additive"), {0, 0, 0}, {22, 22, 1},
        {0, 0, 45});
    // Each star twinkles, starting a moment after the backdrop shows.
    static const auto twinkle = [] {
        auto c = std::make_shared<engine::AnimationClip>("Twinkle");
        c->wrapMode = engine::WrapMode::Loop;
        // These keys replace the star's own scale, so their resting value repeats the 22 by 22
        // size given to the box above. Change one without the other and the star jumps in size
        // when the clip starts.
        c->AddScaleKey("Star", 0, {22, 22, 1});
        c->AddScaleKey("Star", 0.5f, {30, 30, 1});
        c->AddScaleKey("Star", 1.0f, {22, 22, 1});
        return c;
    }();
    auto& player = root.AddComponent<engine::Animation>();
    player.playAutomatically = false;
    player.clip = twinkle;
    player.AddClip(twinkle, "Twinkle");
    root.AddComponent<NewAnimatonActive>();
    return root;
}

/// The backdrop: a dark violet wash over the whole screen with slow-turning rays, and (the other
/// backdrop) a ring of light streaks around the middle.
GameObject& Backdrop(Transform& space, const char* name, bool rays, bool ring) {
    GameObject& root = Root3D(&space, name);
    auto& back = root.AddComponent<CelebrationBackground>();
    if (rays) {
        // Opaque: nothing behind it shows, and the software renderer blends nothing for it.
        Box(root.transform(), "Wash", Paint("CelebrationWash", {0.13f, 0.05f, 0.24f, 1}, "Unlit"), {0, 0, 450}, {3000, 3000, 1});
        GameObject& turn = Root3D(&root.transform(), "Rays");
        // 30 units nearer than the wash at 450, so the half-transparent rays blend over it.
        turn.transform().SetLocalPosition({0, 40, 420});
        const auto ray = Paint("CelebrationRay", {0.70f, 0.40f, 1.0f, 0.22f}, "Unlit/Transparent");
        // Ten arms 36 degrees apart fill the circle once.
        for (int i = 0; i < 10; ++i) {
            GameObject& arm = Root3D(&turn.transform(), "Ray");
            arm.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i) * 36.0f});
            // 1200 long and centred 600 up the arm, so the beam starts at the hub and points
            // outwards; turning the arm swings it around that end.
            Box(arm.transform(), "Beam", ray, {0, 600, 0}, {130, 1200, 1});
        }
        // Only the rays' node is given as the root to spin; the wash is its sibling and stays
        // still.
        back.backgroundRoot = &turn.transform();
        back.shouldRotate = true;
    }
    if (ring) {
        GameObject& holder = Root3D(&root.transform(), "Stripes");
        holder.transform().SetLocalPosition({0, -20, 380});
        auto& cloner = holder.AddComponent<CelebrationClone>();
        cloner._targetTemplate = kSparkle;
        cloner._copyCount = 14;
        cloner._radius = 300;
        // Each star faces the player.
        cloner._alignToCloner = false;
        // This star only lends its rotation and scale to the copies, which are made from
        // `_targetTemplate`. It is destroyed at the end of `Build`, so the ring holds 14 stars and
        // not 15.
        cloner._targetObject = engine::Templates::Instantiate(kSparkle, &holder.transform());
        // Called by hand because the target was not yet set when the component was added; `Build`
        // does nothing without one. All fields must be set before this call, as the ring is laid
        // out only once.
        cloner.Build();
        back.celebrationCloner = &holder;
        // A backdrop with a ring but no rays has no root to spin, so it is left still.
        back.shouldRotate = rays;
    }
    // Built hidden; `CelebrationBackground::Show` switches the object on.
    root.SetActive(false);
    return root;
}

/// Forwards the box's touch area: press and release open it.
class OpenArea final : public engine::Component, public engine::UIEventReceiver {
public:
    CelebrationPopup* popup = nullptr;
    // Press and release are passed on separately, so the popup can react to the touch going down
    // before the finger lifts.
    void OnPress(bool pressed) override {
        if (!popup) return;
        if (pressed)
            popup->OnPressed();
        else
            popup->OnReleased();
    }
};

/// The whole screen while the sequence runs: a tap goes on from a prize, or hurries the sequence.
class ContinueArea final : public engine::Component, public engine::UIEventReceiver {
public:
    CelebrationPopup* popup = nullptr;
    // The same tap has two meanings, chosen by the popup's state at that moment: while it waits
    // for input the tap is noted as the wish to continue, otherwise it skips ahead.
    void OnClick() override {
        if (!popup) return;
        if (popup->isWaitingForInput)
            popup->NoteContinueTap();
        else
            popup->SkipNow();
    }
};

// Builds the popup in two places: the touch areas under its own root, and the 3D part under the
// interface's celebration space. Prizes, labels and box are not made here; the popup receives
// their template names.
GameObject& Popup(Transform* parent) {
    // Filled in by `ScreenRoot`, which must therefore come before any use of it.
    CelebrationPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "CelebrationPopup", Layers::Instance()._2DOVERLAY, 30, popup);
    Transform& t = root.transform();
    popup->_backgroundPanel = root.GetComponent<engine::UIPanel>();
    root.AddComponent<UICelebrateController>();
    // Turned a little, so the box shows its lid and a side; the prize a little larger than the box's
    // slot, and the prompt below the unlock's text.
    popup->_boxRotation = {14, 205, 0};
    popup->_rewardEndScale = {8, 8, 8};
    popup->_continueLabelPosition = {0, -330, -5};
    // Nothing behind the celebration takes a touch; the backdrop itself is 3D.
    Blocker(t, 0, 0.0f);
    // Fully transparent: it is there to give the box a touch area, not to be seen. Its depth of 1
    // puts it above the blocker at 0.
    engine::UISprite& area = Sprite(t, "OpenButton", {"white", {0, -40}, {300, 260}, 1, Vec4(1, 1, 1, 0)});
    area.gameObject().AddComponent<engine::UICollider>();
    area.gameObject().AddComponent<OpenArea>().popup = popup;
    popup->openButton = &area.gameObject();
    // Large enough to cover the screen, and at depth 2, so while it is active it lies over the
    // box's own area.
    engine::UISprite& tapArea = Sprite(t, "ContinueButton", {"white", {0, 0}, {4000, 4000}, 2, Vec4(1, 1, 1, 0)});
    tapArea.gameObject().AddComponent<engine::UICollider>();
    tapArea.gameObject().AddComponent<ContinueArea>().popup = popup;
    popup->continueButton = &tapArea.gameObject();
    // Starts switched off, as it would otherwise take the touches meant for opening the box.
    tapArea.gameObject().SetActive(false);

    popup->rewardLabelTemplate = kLabel;
    popup->tapToStartTemplate = kTap;
    popup->boxTemplate = kBox;
    popup->rewardCoins = kCoins;
    popup->rewardKey = kKey;
    popup->rewardPowerupScoreBooster = kBooster;
    popup->rewardPowerupHeadstart2000 = kHeadstart;
    popup->newHighScoreTemplate = kHighScore;
    popup->superBoxEffectTemplate = kSuperEffect;
    popup->roundGlowTemplate = kRoundGlow;

    // The 3D part stands in the celebration's space of the interface.
    UIScreenController* ui = UIScreenController::Instance();
    // Null when there is no screen controller, no interface root or no such child. The popup is
    // then still returned with its touch areas, but its backdrops, box parent and glow are left
    // unset.
    Transform* space = ui && ui->root ? ui->root->transform().Find("Celebration3D") : nullptr;
    if (space) {
        popup->chestBackground = &Backdrop(*space, "CelebrationBackdrop", true, false);
        // The two backdrops are alternatives: the first has the wash and rays, this one only the
        // ring of stars. Both start hidden.
        popup->otherBackground = &Backdrop(*space, "CelebrationStripes", false, true);
        GameObject& box = Root3D(space, "CelebrationBoxParent");
        popup->boxParent = &box;
        // The glow behind the prize's place, in front of the backdrop: a star of rays on a core.
        auto glowPaint = Paint("CelebrationGlow", {0, 0, 0, 1}, "Unlit/Additive");
        // The material is black and additive, so the glow adds no light until a colour is set. The
        // cube and its rays share that one material.
        GameObject& glow = Shape(box.transform(), engine::PrimitiveType::Cube, "Glow", glowPaint, {0, 59, 200}, {120, 120, 1},
                                 {0, 0, 45});
        // Each ray passes through the centre and shows on both sides, so eight of them at 22.5
        // degrees cover the half turn and give sixteen points. Their sizes are multiplied by the
        // parent's 120: 0.28 by 2.6 becomes 33.6 by 312.
        for (int i = 0; i < 8; ++i)
            Box(glow.transform(), "GlowRay", glowPaint, {0, 0, 0}, {0.28f, 2.6f, 1}, {0, 0, static_cast<float>(i) * 22.5f});
        popup->GlowEffect = glow.GetComponent<engine::MeshRenderer>();
        // Primitives come on the default layer: the celebration's camera must see the box and prizes. The
        // backdrops fill the screen, so the menu models' camera draws them (under the celebration's camera,
        // which keeps to the middle of the screen where its models stand).
        Utility::SetLayerRecursively(box, space->gameObject().layer());
        // Done after the backdrops are complete, because the change reaches only the children that
        // exist by now, the ring's copies among them.
        for (GameObject* part : {popup->chestBackground, popup->otherBackground})
            Utility::SetLayerRecursively(*part, Layers::Instance()._3DGUI);
    }
    return root;
}

}  // namespace

// Must run before any of these names is instantiated. The order of the lines is free as far as
// nesting goes: a builder asks for its inner templates, such as the glow or the star, only when it
// runs itself.
void RegisterCelebrationTemplates() {
    engine::Templates::Register("Prefabs/popups/CelebrationPopup", Popup);
    engine::Templates::Register(kBox, MysteryBox);
    engine::Templates::Register(kCoins, PrizeCoins);
    engine::Templates::Register(kKey, PrizeKey);
    engine::Templates::Register(kBooster, PrizeScoreBooster);
    engine::Templates::Register(kHeadstart, PrizeHeadstart);
    engine::Templates::Register(kLabel, RewardLabel);
    engine::Templates::Register(kTap, TapToStart);
    engine::Templates::Register(kHighScore, NewHighScore);
    engine::Templates::Register(kSuperEffect, SuperBoxEffect);
    engine::Templates::Register(kRoundGlow, RoundGlow);
    engine::Templates::Register(kSparkle, Sparkle);
}

}  // namespace game
