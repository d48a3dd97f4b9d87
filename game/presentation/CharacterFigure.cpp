/*
 * Builds the whole runner model in code: a joint tree, bodies and outfits made of boxes and
 * skinned to it, and the props and mounts around them. Build makes the skeleton first, because the
 * variants, sparks, jetpack and magnet need its joints, and links the finished pieces into a
 * CharacterModel. Shape turns a look's box list into a mesh, and OutfitMaterial turns its palette
 * into a small texture. Both results sit in static caches, so further copies of the model share
 * them. A new model shows no variant until CharacterCustomization switches one on.
 */
#include "game/presentation/CharacterFigure.h"

#include <array>
#include <map>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/AvatarAnimations.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterCustomization.h"
#include "game/presentation/CharacterLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CustomizeControl.h"
#include "game/presentation/SparkBurst.h"
#include "game/run/RightHandCollider.h"

namespace game {

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace figure;

// The bones list runs parallel to the mesh's vertices: entry i is the one joint that moves vertex
// i. Each vertex follows a single joint, so the boxes stay rigid.
struct SkinnedShape {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<const std::vector<std::uint16_t>> bones;
};

/// Each joint's place in the model at rest.
std::array<Vec3, kBones> RestPositions() {
    std::array<Vec3, kBones> at{};
    const auto& joints = Skeleton();
    // Joints must be listed parent before child, since a child adds to its parent's finished sum.
    // A joint at local (0, 5, 0) under a parent at (0, 20, 0) ends at (0, 25, 0). Rest rotations
    // are not part of the sum, so the skeleton has to rest unrotated.
    for (std::size_t i = 0; i < joints.size(); ++i)
        at[i] = joints[i].local + (joints[i].parent >= 0 ? at[static_cast<std::size_t>(joints[i].parent)] : Vec3(0.0f));
    return at;
}

/// The parts as boxes in the model's rest pose, each vertex bound to its part's joint.
SkinnedShape Shape(const std::string& name, const std::vector<Part>& parts) {
    const std::shared_ptr<engine::Mesh> cube = engine::Primitives::Get(engine::PrimitiveType::Cube);
    const std::array<Vec3, kBones> rest = RestPositions();
    std::vector<Vec3> positions, normals;
    std::vector<engine::Vec2> uv;
    std::vector<std::uint32_t> indices;
    auto bones = std::make_shared<std::vector<std::uint16_t>>();
    for (const Part& p : parts) {
        // The cube's triangle indices count from 0, so each part shifts them by the vertices
        // already stored. With 24 vertices to a cube, index 3 of the second part becomes 27.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const Vec3 centre = rest[static_cast<std::size_t>(p.bone)] + p.center;
        // The texel of the part's colour slot in the outfit's palette picture.
        const engine::Vec2 texel((static_cast<float>(p.slot) + 0.5f) / static_cast<float>(kSlots), 0.5f);
        for (std::size_t v = 0; v < cube->vertices().size(); ++v) {
            positions.push_back(centre + cube->vertices()[v] * p.size);
            // The normals can be copied as they are: stretching a box along its own axes does not
            // turn its faces.
            normals.push_back(cube->normals()[v]);
            // All vertices of a part share one uv, which paints the whole box in one palette
            // colour. With 8 slots, slot 2 would give (2 + 0.5) / 8 = 0.3125, the middle of the
            // third texel.
            uv.push_back(texel);
            bones->push_back(static_cast<std::uint16_t>(p.bone));
        }
        for (std::uint32_t i : cube->GetTriangles()) indices.push_back(base + i);
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    return {mesh, bones};
}

// Bakes offset and size into the vertices, where BoxObject puts them on the transform. An object
// with this mesh can keep scale 1 and so does not stretch what is mounted under it.
std::shared_ptr<engine::Mesh> BoxMesh(const char* name, Vec3 centre, Vec3 size) {
    const std::shared_ptr<engine::Mesh> cube = engine::Primitives::Get(engine::PrimitiveType::Cube);
    std::vector<Vec3> positions;
    for (const Vec3& v : cube->vertices()) positions.push_back(centre + v * size);
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(cube->normals());
    mesh->SetUv(cube->uv());
    mesh->SetTriangles(cube->GetTriangles());
    return mesh;
}

// Exact match on the model name, null when there is none; OutfitMaterial passes that on as a null
// material.
const CharacterLook* FindLook(std::string_view modelName) {
    for (const CharacterLook& look : CharacterLooks())
        if (look.modelName == modelName) return &look;
    return nullptr;
}

// Makes a new material on each call. To share one, keep the pointer, as the jetpack's two sides
// do.
std::shared_ptr<engine::Material> Plain(const char* shader, const char* name, Vec4 colour) {
    auto m = std::make_shared<engine::Material>(shader, name);
    m->SetColor(colour);
    return m;
}

engine::GameObject& BoxObject(engine::Scene& scene, const char* name, engine::Transform& parent, Vec3 at, Vec3 size,
                              std::shared_ptr<engine::Material> material) {
    engine::GameObject& o =
        engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, name, std::move(material), &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(size);
    return o;
}

engine::SkinnedMeshRenderer& SkinnedObject(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                           const SkinnedShape& shape, const std::vector<engine::Transform*>& bones,
                                           std::shared_ptr<engine::Material> material) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::SkinnedMeshRenderer>();
    // The shape's bone numbers index the bones list, so that list must be in Skeleton order, as
    // BuildSkeleton returns it.
    r.SetSharedMesh(shape.mesh, shape.bones);
    r.bones = bones;
    // Needs the bones list set first, and the joints still in the rest pose in which Shape laid
    // out the vertices. Posing the skeleton before this point would leave the mesh bent out of
    // shape.
    r.RecalculateBindposes();
    r.SetSharedMaterial(std::move(material));
    return r;
}

// The key alone decides what comes back: on a hit, parts is not looked at, so different part lists
// need different keys. Bodies use the model name, outfits add "_outfit" and their index. The
// returned reference stays valid as the cache grows, because a std::map does not move its
// elements.
const SkinnedShape& CachedShape(const std::string& key, const std::vector<Part>& parts) {
    static std::map<std::string, SkinnedShape> shapes;
    auto it = shapes.find(key);
    if (it == shapes.end()) it = shapes.emplace(key, Shape(key, parts)).first;
    return it->second;
}

/// The variant's menu idle cycle and its blink: lids in the skin's colour over the eyes, on the head.
void AddMenuIdles(engine::Scene& scene, engine::GameObject& body, engine::Transform& head, const CharacterLook& look) {
    // Fetched on the first call and then shared by the variants of every model.
    static const CharacterClips::MenuIdleClips clips = CharacterClips::MenuIdles();
    auto& idles = body.AddComponent<AvatarAnimations>();
    idles.Breath = clips.breath;
    idles.startClip = clips.start;
    idles.Idles = clips.idles;
    idles.IdlesPopup = clips.popupIdles;
    auto& eyes = body.AddComponent<AvatarEyeAnimation>();
    static std::map<std::string, std::shared_ptr<engine::Material>> lidPaints;
    // The reference points into the map, so filling an empty entry below also stores it. There is
    // one lid paint per model name, taken from the first outfit's skin colour, or a fixed tone
    // when the look has no outfits.
    std::shared_ptr<engine::Material>& paint = lidPaints[look.modelName];
    if (!paint)
        paint = Plain("Lit", ("Lids_" + look.modelName).c_str(),
                      look.outfits.empty() ? Vec4(0.9f, 0.7f, 0.55f, 1) : look.outfits.front().palette[Skin]);
    engine::GameObject& lids = BoxObject(scene, "ClosedEyes", head, {0, 4.3f, 3.8f}, {4.8f, 2.0f, 0.3f}, paint);
    eyes.closedEyes = lids.GetComponent<engine::MeshRenderer>();
    // The lids start hidden, so the eyes are open until the blink enables this renderer.
    eyes.closedEyes->SetEnabled(false);
}

// Every variant is skinned to the same joints, so one set of clips on the skeleton moves whichever
// variant is showing.
void AddVariants(engine::Scene& scene, engine::GameObject& root, CharacterCustomization& customization,
                 const std::vector<engine::Transform*>& bones) {
    for (const CharacterLook& look : CharacterLooks()) {
        engine::GameObject& variant = scene.CreateObject(look.modelName, &root.transform());
        auto& control = variant.AddComponent<CustomizeControl>();
        control.isGirl = look.isGirl;
        control.body = &SkinnedObject(scene, "Body", variant.transform(), CachedShape(look.modelName, look.body), bones,
                                      CharacterFigure::OutfitMaterial(look.modelName, 0));
        AddMenuIdles(scene, control.body->gameObject(), *bones[Head], look);
        for (std::size_t t = 0; t < look.outfits.size(); ++t) {
            const std::string name = look.modelName + "_outfit" + std::to_string(t);
            engine::SkinnedMeshRenderer& outfit =
                SkinnedObject(scene, "Outfit" + std::to_string(t), variant.transform(),
                              CachedShape(name, look.outfits[t].parts), bones,
                              CharacterFigure::OutfitMaterial(look.modelName, static_cast<int>(t)));
            // Pushed in outfit order, so Skins[t] is outfit t and lines up with the theme number
            // that OutfitMaterial takes.
            control.Skins.push_back(&outfit);
        }
        // Each variant starts hidden. Its entry carries the look's model name, which is the name
        // Customize must be given to show it.
        variant.SetActive(false);
        customization.Customs.push_back({look.modelName, &control});
    }
}

/// The jetpack on the runner's back: two tanks and their flames, whose flicker follows the jetpack clips.
engine::GameObject& AddJetpack(engine::Scene& scene, engine::Transform& chest) {
    engine::GameObject& pack = scene.CreateObject("Jetpack", &chest);
    pack.transform().SetLocalPosition({0, 2, -4.6f});
    auto tank = Plain("Lit", "JetpackTank", {0.78f, 0.80f, 0.84f, 1});
    auto cap = Plain("Lit", "JetpackCap", {0.88f, 0.16f, 0.12f, 1});
    auto flame = Plain("Unlit/Additive", "JetpackFlame", {1.0f, 0.62f, 0.18f, 1});
    // The pieces are sized to meet: the tank reaches from -4.5 to 4.5, the flame from -8.5 to -4.5
    // right under it, and the cap from 4.2 to 5.8, slightly wider than the tank so that it
    // encloses the top.
    for (float x : {-2.2f, 2.2f}) {
        BoxObject(scene, "Tank", pack.transform(), {x, 0, -1.2f}, {3.2f, 9.0f, 3.2f}, tank);
        BoxObject(scene, "Cap", pack.transform(), {x, 5.0f, -1.2f}, {3.4f, 1.6f, 3.4f}, cap);
        BoxObject(scene, x < 0 ? "FlameL" : "FlameR", pack.transform(), {x, -6.5f, -1.2f}, {2.2f, 4.0f, 2.2f}, flame);
    }
    auto& wings = pack.AddComponent<engine::Animation>();
    wings.playAutomatically = false;
    // Each clip is added under its own name, the name by which the flames are then played.
    for (const auto& clip : CharacterClips::WingClips()) wings.AddClip(clip, clip->name);
    pack.SetActive(false);
    return pack;
}

/// The menu stretch's reward: a puff of gold sparks from the raised hand at the top of the stretch, played
/// by the stretch clip's event (the idle extras of the clip player's object).
void AddIdleSparks(engine::Scene& scene, engine::GameObject& clipPlayer, engine::Transform& hand) {
    static const CharacterClips::Clip stretch = CharacterClips::Get("menu_idle_stretch");
    // Without the stretch clip there is no moment to fire at, so the model gets neither the sparks
    // nor the helper component.
    if (!stretch) return;
    engine::GameObject& sparks = scene.CreateObject("StretchSparks", &hand);
    sparks.transform().SetLocalPosition({0, -4, 0});
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    // Sizes are in world units, which the menus' models, scaled up to stand most of the screen tall, do
    // not scale: about a finger's width there.
    MakeSparkBurst(ps, {0.8f, 24, 2, {0.4f, 0.7f}, {18, 36}, {10, 16}, {1.0f, 0.66f, 0.12f, 1}, 32});
    sparks.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(
        // Drawn over, not added: added gold washes out to white on the menus' cream paper.
        Plain("Unlit/Transparent", "StretchSparks", {1.0f, 0.66f, 0.12f, 1}));
    AvatarAnimationHelp help;
    help.animationClip = stretch;
    help.particleSystem = &ps;
    // Frames are counted at 30 a second: 27 / 30 = 0.9. Retiming the stretch means changing this
    // number too.
    help.atFramesForParticleSystem = 27;  // 0.9 s: the arms at their highest
    clipPlayer.AddComponent<AvatarAnimationsAdditions>().helps.push_back(help);
    sparks.SetActive(false);
}

}  // namespace

// Returns one shared material per model and outfit, so a change made to it shows on every figure
// wearing that outfit. Copy it first to alter a single figure.
std::shared_ptr<engine::Material> CharacterFigure::OutfitMaterial(std::string_view modelName, int theme) {
    static std::map<std::string, std::shared_ptr<engine::Material>> materials;
    const CharacterLook* look = FindLook(modelName);
    // The look is tested first because the last test reads through it. Themes run from 0 to the
    // outfit count less one: with three outfits, 2 is valid while 3 and -1 give null.
    if (!look || theme < 0 || static_cast<std::size_t>(theme) >= look->outfits.size()) return nullptr;
    const std::string key = look->modelName + "_outfit" + std::to_string(theme);
    auto it = materials.find(key);
    if (it != materials.end()) return it->second;
    auto palette = std::make_shared<engine::Texture>(kSlots, 1);
    palette->name = key;
    // Point filtering keeps neighbouring slots from blending into each other, and clamping keeps
    // the first and last from wrapping round. Each slot is a single pixel, so either would tint a
    // part with another part's colour.
    palette->filterMode = engine::FilterMode::Point;
    palette->wrapMode = engine::TextureWrapMode::Clamp;
    for (int s = 0; s < kSlots; ++s) palette->SetPixel(s, 0, look->outfits[static_cast<std::size_t>(theme)].palette[static_cast<std::size_t>(s)]);
    palette->Apply();
    auto m = std::make_shared<engine::Material>("Lit", key);
    m->SetMainTexture(palette);
    return materials.emplace(key, m).first->second;
}

// The result is indexed by joint number, the same numbering as Hips, Head or HandR and the bone
// numbers in the meshes. As in RestPositions, a parent must come before its children, or its entry
// would still be null when a child asks for it.
std::vector<engine::Transform*> CharacterFigure::BuildSkeleton(engine::Scene& scene, engine::Transform& root) {
    std::vector<engine::Transform*> bones(kBones, nullptr);
    const auto& joints = Skeleton();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        engine::Transform* up = joints[i].parent >= 0 ? bones[static_cast<std::size_t>(joints[i].parent)] : &root;
        engine::GameObject& joint = scene.CreateObject(joints[i].name, up);
        joint.transform().SetLocalPosition(joints[i].local);
        bones[i] = &joint.transform();
    }
    return bones;
}

// A flattened cylinder, raised a little so that it does not sink into ground at the parent's
// height. Size is its scale across, in the parent's units.
engine::GameObject& CharacterFigure::AddBlobShadow(engine::Scene& scene, engine::Transform& parent, float size) {
    engine::GameObject& shadow = engine::Primitives::CreateObject(
        scene, engine::PrimitiveType::Cylinder, "BlobShadow",
        Plain("Unlit/Transparent", "BlobShadow", {0.0f, 0.0f, 0.0f, 0.32f}), &parent);
    shadow.transform().SetLocalPosition({0, 0.35f, 0});
    shadow.transform().SetLocalScale({size, 0.05f, size});
    return shadow;
}

engine::GameObject& CharacterFigure::Build(engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::GameObject& root = scene.CreateObject("CharacterModel", parent);
    auto& clips = root.AddComponent<engine::Animation>();
    clips.playAutomatically = false;
    auto& customization = root.AddComponent<CharacterCustomization>();

    // This has to come before the steps below: the variants are skinned to these joints, and the
    // sparks, jetpack and magnet are parented to them.
    std::vector<engine::Transform*> bones = BuildSkeleton(scene, root.transform());
    AddVariants(scene, root, customization, bones);
    AddIdleSparks(scene, root, *bones[HandR]);

    auto& model = root.AddComponent<CharacterModel>();
    model.characterAnimation = &clips;
    model.hip = bones[Hips];
    model.spineTransform = bones[Spine];
    model.headJoint = bones[Head];
    model.leftArm = bones[ArmL];
    model.rightArm = bones[ArmR];
    model.rightHand = bones[HandR];

    engine::GameObject& pack = AddJetpack(scene, *bones[Chest]);
    model.meshFlypack = &pack.transform();
    model.wingAnimation = pack.GetComponent<engine::Animation>();

    engine::GameObject& avatar = scene.CreateObject("Avatar", &root.transform());
    avatar.transform().SetLocalPosition({0, 24, 0});
    model.avtar = &avatar.transform();

    // The board mount carries the default board, shown only when a board has no model of its own.
    // Its scale stays 1: the boards put on it bring their own.
    engine::GameObject& board = scene.CreateObject("BoardMount", &root.transform());
    auto& boardMesh = board.AddComponent<engine::MeshRenderer>(BoxMesh("DefaultBoard", {0, 0.7f, 0}, {10, 1.4f, 28}));
    boardMesh.SetSharedMaterial(Plain("Lit", "DefaultBoard", {0.18f, 0.62f, 0.92f, 1}));
    // Just the renderer is switched off. Deactivating the object would also hide a board mounted
    // under it.
    boardMesh.SetEnabled(false);
    model.meshHelmet = &boardMesh;

    engine::GameObject& cart = scene.CreateObject("CartMount", &root.transform());
    auto& cartCapsule = cart.AddComponent<engine::CapsuleCollider>();
    cartCapsule.SetTrigger(true);
    // With the centre at 25 and a height of 50, the capsule stands on the mount's origin and
    // reaches up to 50. It starts disabled, so the figure has no cart trigger until something
    // enables it.
    cartCapsule.SetCenter({0, 25, 0});
    cartCapsule.SetHeight(50);
    cartCapsule.SetRadius(6);
    cartCapsule.SetEnabled(false);
    model.tramcarTransform = &cart.transform();

    // The shield mount keeps scale 1: the shield effect mounted on it keeps its own size.
    engine::GameObject& shield = scene.CreateObject("Shield", &root.transform());
    shield.transform().SetLocalPosition({0, 24, 0});
    engine::GameObject& bubble = engine::Primitives::CreateObject(
        scene, engine::PrimitiveType::Sphere, "Bubble", Plain("Unlit/Additive", "ShieldBubble", {0.20f, 0.45f, 0.85f, 0.5f}),
        &shield.transform());
    // The size sits on the bubble, not on its parent, which is what lets the mount keep scale 1.
    bubble.transform().SetLocalScale(Vec3(36.0f));
    // Here the whole object is switched off, unlike the board mount, so an effect mounted on the
    // shield appears and vanishes together with the bubble.
    shield.SetActive(false);
    model.shield = &shield.transform();

    // Parented to the right hand's joint, so it follows the arm through the clips. Showing it
    // takes no more than enabling its renderer.
    engine::GameObject& magnet = BoxObject(scene, "CoinMagnet", *bones[HandR], {0, -3.5f, 1.5f}, {4.5f, 3.0f, 2.0f},
                                           Plain("Lit", "CoinMagnet", {0.90f, 0.12f, 0.12f, 1}));
    model.meshCoinMagnet = magnet.GetComponent<engine::MeshRenderer>();
    model.meshCoinMagnet->SetEnabled(false);

    model.meshBlobShadow = AddBlobShadow(scene, root.transform(), 17).GetComponent<engine::MeshRenderer>();

    // The high-five hand: a small trigger that switches itself off until something enables it on the
    // right hand.
    engine::GameObject& hi5 = scene.CreateObject("RightHandCollider", &root.transform());
    auto& palm = hi5.AddComponent<engine::SphereCollider>();
    palm.SetTrigger(true);
    palm.SetRadius(3);
    // Linked to the model by address, so the CharacterModel component must already exist here.
    hi5.AddComponent<RightHandCollider>()._characterModel = &model;
    return root;
}

void CharacterFigure::Register() {
    // A template already registered under this name stays in place, so repeated calls change
    // nothing. The figure itself is built later, when the template is used, under the parent
    // passed in then.
    if (!engine::Templates::Exists(kTemplate))
        engine::Templates::Register(kTemplate, [](engine::Transform* parent) -> engine::GameObject& { return Build(parent); });
}

}  // namespace game
