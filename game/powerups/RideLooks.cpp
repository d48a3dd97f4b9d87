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
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterClips.h"

namespace game::rides {

namespace {

using engine::Vec3;
using engine::Vec4;

std::shared_ptr<engine::Material> Paint(const std::string& name, const Vec4& colour, const char* shader = "Lit") {
    auto m = std::make_shared<engine::Material>(shader, name);
    m->SetColor(colour);
    return m;
}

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

/// A board lies flat under the runner's feet, its nose forward: a deck, a stripe, two glowing pads.
engine::GameObject& BuildBoard(Helmets::HelmType type, engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::GameObject& root = scene.CreateObject("Board_" + std::string(EnumName(type)), parent);
    const BoardPaint p = PaintOf(type);
    const std::string name(EnumName(type));
    Box(root.transform(), "Deck", Paint("BoardDeck_" + name, p.deck), {0, 1.2f, 0}, {10, 1.2f, 26});
    Box(root.transform(), "Stripe", Paint("BoardStripe_" + name, p.stripe), {0, 1.9f, 0}, {3, 0.3f, 24});
    const auto glow = Paint("BoardGlow", {0.5f, 0.95f, 1, 1}, "Unlit");
    for (float z : {-9.0f, 9.0f}) Box(root.transform(), "Pad", glow, {0, 0.3f, z}, {8, 0.6f, 4});
    if (type == Helmets::HelmType::gliderhelm)
        for (float side : {-1.0f, 1.0f})
            Box(root.transform(), "Wing", Paint("BoardStripe_" + name, p.stripe), {side * 8, 1.4f, -2}, {7, 0.4f, 10});
    return root;
}

/// The cart's own clip for a runner clip of the ride, under the same name: the body rattles on the rails
/// (a hop for a jump, a tilt for a lean).
std::shared_ptr<engine::AnimationClip> CartClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    const bool hop = name.find("jump") != std::string::npos || name.find("hangtime") != std::string::npos;
    const bool lean = name.find("lean") != std::string::npos;
    clip->wrapMode = hop || name.find("getOn") != std::string::npos ? engine::WrapMode::Once : engine::WrapMode::Loop;
    if (lean) {
        const float side = name.find("Left") != std::string::npos ? 1.0f : -1.0f;
        clip->AddEulerKey("Body", 0, {0, 0, 0});
        clip->AddEulerKey("Body", 0.3f, {side * 8, 0, 0});
        return clip;
    }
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
    engine::Transform& body = scene.CreateObject("Body", &root.transform()).transform();
    const auto wood = Paint("CartWood", {0.45f, 0.28f, 0.14f, 1});
    const auto iron = Paint("CartIron", {0.25f, 0.26f, 0.3f, 1});
    // The cart is turned a quarter about the vertical when mounted: its length runs along its own x.
    Box(body, "Floor", iron, {0, 4, 0}, {30, 2, 18});
    for (float side : {-1.0f, 1.0f}) {
        Box(body, "Side", wood, {0, 10, side * 8.5f}, {30, 12, 1.5f});
        Box(body, "End", wood, {side * 14.5f, 10, 0}, {1.5f, 12, 18});
        for (float end : {-1.0f, 1.0f}) Box(body, "Wheel", iron, {end * 10, 2, side * 9.5f}, {6, 6, 1.5f});
    }
    Box(body, "Rim", iron, {0, 16.5f, 0}, {31, 1, 19});
    root.AddComponent<engine::Animation>();
    TramcarRendering& clips = root.AddComponent<TramcarRendering>();
    CharacterClips::FillTramcar(clips);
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

std::string BoardTemplate(Helmets::HelmType type) { return "Boards/" + std::string(EnumName(type)); }

void RegisterTemplates() {
    for (int i = 1; i <= static_cast<int>(Helmets::HelmType::gliderhelm); ++i) {
        const auto type = static_cast<Helmets::HelmType>(i);
        engine::Templates::Register(BoardTemplate(type),
                                    [type](engine::Transform* parent) -> engine::GameObject& { return BuildBoard(type, parent); });
    }
    engine::Templates::Register(kCartTemplate, [](engine::Transform* parent) -> engine::GameObject& { return BuildCart(parent); });
}

void ShowSuperShoes(engine::Transform* model, bool on) {
    if (!model) return;
    for (const char* foot : {"FootL", "FootR"}) {
        engine::Transform* bone = model->FindDeep(foot);
        if (!bone) continue;
        engine::Transform* glow = bone->Find("SuperShoe");
        if (!glow) {
            if (!on) continue;
            glow = &Box(*bone, "SuperShoe", Paint("SuperShoes", {0.3f, 1, 0.45f, 1}, "Unlit"), {0, 0.2f, 1.2f}, {5, 1.4f, 8})
                        .transform();
        }
        glow->gameObject().SetActive(on);
    }
}

}  // namespace game::rides
