/*
 * Builds complete pickup objects out of primitives and raised text. `Build` takes a kind's name
 * and colours from `KindOf`, makes a root with a disabled trigger, hangs the visual on a pivot and
 * a halo behind it, then adds the pickup component and hands it the trigger, renderer, glow and
 * pivot. Materials and text meshes come from caches that live as long as the program, so pickups
 * of a kind share them. A new kind needs a case in `KindOf`, in `Visual` and, unless `Build`
 * handles it itself, in `AddPickup`.
 */
#include "game/powerups/PickupTemplates.h"

#include <map>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/DailyLetterPickup.h"
#include "game/powerups/Pickups.h"
#include "game/powerups/SpringJump.h"
#include "game/powerups/SuperShoes.h"
#include "game/profile/InitMaterials.h"
#include "game/profile/Layers.h"
#include "game/track/Glow.h"
#include "game/track/TrackObject.h"

namespace game {

namespace {

using engine::Vec3;
using engine::Vec4;

/// Adds an axis-aligned box (corners `a` and `b`) with flat normals.
void AddBox(std::vector<Vec3>& v, std::vector<Vec3>& n, std::vector<std::uint32_t>& idx, Vec3 a, Vec3 b) {
    // Corners 0 to 3 lie at `a.z` and 4 to 7 at `b.z`, each group going round in the same order;
    // the face table below relies on this numbering.
    const Vec3 c[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                       {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
    struct Face {
        int i0, i1, i2, i3;
        Vec3 normal;
    };
    // Each face lists its corners counter-clockwise as seen from outside. That holds only when `a`
    // is the lower corner on every axis; swapping one axis would turn the winding inside out.
    const Face faces[6] = {{0, 3, 2, 1, {0, 0, -1}}, {4, 5, 6, 7, {0, 0, 1}}, {0, 4, 7, 3, {-1, 0, 0}},
                           {1, 2, 6, 5, {1, 0, 0}},  {3, 7, 6, 2, {0, 1, 0}}, {0, 1, 5, 4, {0, -1, 0}}};
    for (const Face& f : faces) {
        // Corners are repeated for each face so that every face keeps its own normal. A box
        // therefore adds 24 vertices and 36 indices, and a second box starts at base 24.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (int i : {f.i0, f.i1, f.i2, f.i3}) {
            v.push_back(c[i]);
            n.push_back(f.normal);
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

/// One material per name, shared by every pickup of the kind.
std::shared_ptr<engine::Material> Look(const std::string& name, const char* shader, Vec4 colour) {
    static std::map<std::string, std::shared_ptr<engine::Material>> made;
    auto& m = made[name];
    // Shader and colour count only on the first request for a name; later calls get the existing
    // material whatever they pass. Two looks that differ therefore need different names, and
    // recolouring a returned material recolours every pickup that wears it.
    if (!m) {
        m = std::make_shared<engine::Material>(shader, name);
        m->SetColor(colour);
    }
    return m;
}

/// One mesh per text.
const std::shared_ptr<engine::Mesh>& SharedText(const std::string& text) {
    // Handing out a reference into the map is sound because later insertions do not move a map's
    // entries.
    static std::map<std::string, std::shared_ptr<engine::Mesh>> made;
    auto& m = made[text];
    if (!m) m = PickupTemplates::TextMesh(text);
    return m;
}

using Kind = PickupTemplates::Kind;

// Gives the object name, main colour and accent colour. The name also serves as the key of the
// shared materials, so it must be unique; the empty name of the default case makes `Build` return
// null.
Kind KindOf(PropType kind) {
    switch (kind) {
        case PropType::shield: return {"ShieldPickup", {0.20f, 0.55f, 1.00f, 1}, {0.85f, 0.95f, 1.00f, 1}};
        case PropType::coinmagnet: return {"MagnetPickup", {0.92f, 0.12f, 0.10f, 1}, {0.85f, 0.87f, 0.90f, 1}};
        case PropType::doubleMultiplier: return {"DoubleScorePickup", {0.62f, 0.22f, 0.95f, 1}, {1.00f, 0.92f, 0.30f, 1}};
        case PropType::sprint: return {"SprintPickup", {0.20f, 0.90f, 0.30f, 1}, {0.95f, 1.00f, 0.90f, 1}};
        case PropType::gem: return {"GemPickup", {0.10f, 0.95f, 0.85f, 1}, {0.80f, 1.00f, 1.00f, 1}};
        case PropType::chest: return {"ChestPickup", {0.62f, 0.38f, 0.16f, 1}, {1.00f, 0.85f, 0.20f, 1}};
        case PropType::supershoes: return {"SuperShoesPickup", {0.30f, 1.00f, 0.45f, 1}, {0.95f, 0.97f, 1.00f, 1}};
        case PropType::letters: return {"LetterPickup", {1.00f, 0.20f, 0.75f, 1}, {1.00f, 0.80f, 0.95f, 1}};
        case PropType::flypack: return {"FlypackPickup", {0.78f, 0.80f, 0.84f, 1}, {0.88f, 0.16f, 0.12f, 1}};
        case PropType::springJump: return {"SpringPad", {0.95f, 0.55f, 0.10f, 1}, {0.80f, 0.82f, 0.86f, 1}};
        default: return {"", {}, {}};
    }
}

engine::GameObject& Part(engine::Scene& scene, engine::Transform& parent, engine::PrimitiveType type, const char* name,
                         const std::shared_ptr<engine::Material>& look, Vec3 position, Vec3 scale, Vec3 euler = Vec3(0.0f)) {
    engine::GameObject& o = engine::Primitives::CreateObject(scene, type, name, look, &parent);
    // Pickups wear their own look, not one of the track's fading materials.
    o.tag = "DontChangeMat";
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

engine::GameObject& TextPart(engine::Scene& scene, engine::Transform& parent, const char* name,
                             const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& look,
                             Vec3 position, float height) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.tag = "DontChangeMat";
    o.AddComponent<engine::MeshRenderer>(mesh).SetSharedMaterial(look);
    o.transform().SetLocalPosition(position);
    // Text meshes are about one unit tall, so a uniform scale equals the height wanted: 8 gives
    // letters about 8 units high.
    o.transform().SetLocalScale(Vec3(height));
    return o;
}

/// The visual of a kind under `pivot`; answers the renderer that stands for it.
engine::MeshRenderer* Visual(engine::Scene& scene, engine::Transform& pivot, PropType kind, const Kind& k) {
    using P = engine::PrimitiveType;
    const auto main = Look(k.name, "Lit", k.colour);
    // The suffix keeps the accent apart from the main material in the cache, as in "GemPickup" and
    // "GemPickupAccent".
    const auto accent = Look(std::string(k.name) + "Accent", "Lit", k.accent);
    switch (kind) {
        case PropType::shield: {
            auto& bubble = Part(scene, pivot, P::Sphere, "Bubble", main, Vec3(0.0f), Vec3(13.0f));
            // The scale applies before the quarter turn, so the thin y side ends up along z and
            // the ring faces the runner.
            Part(scene, pivot, P::Cylinder, "Rim", accent, Vec3(0.0f), {14.5f, 0.6f, 14.5f}, {90, 0, 0});
            return bubble.GetComponent<engine::MeshRenderer>();
        }
        case PropType::coinmagnet: {
            // The arms reach from x 4.25 to 6 on their outer half, flush with the ends of the
            // 12-wide bend. The tips are 0.1 thicker than the arms so that their faces do not
            // coincide.
            auto& bend = Part(scene, pivot, P::Cube, "Bend", main, {0, -4.5f, 0}, {12, 3.5f, 3.5f});
            for (float x : {-4.25f, 4.25f}) {
                Part(scene, pivot, P::Cube, "Arm", main, {x, 0, 0}, {3.5f, 9, 3.5f});
                Part(scene, pivot, P::Cube, "Tip", accent, {x, 5.5f, 0}, {3.6f, 2.5f, 3.6f});
            }
            return bend.GetComponent<engine::MeshRenderer>();
        }
        case PropType::doubleMultiplier: {
            auto& disc = Part(scene, pivot, P::Cylinder, "Disc", main, Vec3(0.0f), {14, 0.8f, 14}, {90, 0, 0});
            TextPart(scene, pivot, "Label", SharedText("x2"), accent, {0, 0, -1.2f}, 8);
            return disc.GetComponent<engine::MeshRenderer>();
        }
        case PropType::sprint: {
            engine::MeshRenderer* first = nullptr;
            for (float z : {-3.0f, 3.0f})
                for (float side : {-1.0f, 1.0f}) {
                    // `side` flips both the offset and the yaw, so the two bars of a row mirror
                    // each other at -40 and 40 degrees. The nearer row takes the main colour, the
                    // farther one the accent.
                    auto& bar = Part(scene, pivot, P::Cube, "Chevron", z < 0 ? main : accent, {side * 2.6f, 0, z},
                                     {7, 2.6f, 2.6f}, {0, side * 40, 0});
                    if (!first) first = bar.GetComponent<engine::MeshRenderer>();
                }
            return first;
        }
        case PropType::gem:
            return Part(scene, pivot, P::Cube, "Diamond", main, Vec3(0.0f), {7, 7, 7}, {45, 0, 45})
                .GetComponent<engine::MeshRenderer>();
        case PropType::chest: {
            auto& box = Part(scene, pivot, P::Cube, "Crate", main, Vec3(0.0f), {12, 11, 10});
            // Slightly larger than the crate in width and depth, the band stands 0.2 proud on each
            // side instead of fighting with the crate's surface.
            Part(scene, pivot, P::Cube, "Band", accent, {0, 2.5f, 0}, {12.4f, 1.4f, 10.4f});
            // The crate's front lies at z -5, so a mark centred at -5.3 is partly sunk into it and
            // its face stands out towards the runner.
            TextPart(scene, pivot, "Mark", SharedText("?"), accent, {0, -1, -5.3f}, 7);
            return box.GetComponent<engine::MeshRenderer>();
        }
        case PropType::supershoes: {
            // A pair of sneakers with white soles and laces, toes towards the runner.
            engine::MeshRenderer* first = nullptr;
            for (float x : {-3.4f, 3.4f}) {
                auto& shoe = Part(scene, pivot, P::Cube, "Shoe", main, {x, 0, 0}, {4.6f, 4, 10});
                Part(scene, pivot, P::Cube, "Sole", accent, {x, -2.6f, 0}, {5, 1.4f, 10.6f});
                Part(scene, pivot, P::Cube, "Laces", accent, {x, 2.2f, -1.5f}, {3, 0.6f, 4});
                if (!first) first = shoe.GetComponent<engine::MeshRenderer>();
            }
            return first;
        }
        case PropType::flypack: {
            // Two tanks with red caps, as the runner wears them.
            engine::MeshRenderer* first = nullptr;
            for (float x : {-2.6f, 2.6f}) {
                auto& tank = Part(scene, pivot, P::Cylinder, "Tank", main, {x, 0, 0}, {4.4f, 5.5f, 4.4f});
                Part(scene, pivot, P::Cube, "Cap", accent, {x, 6, 0}, {4.6f, 1.6f, 4.6f});
                if (!first) first = tank.GetComponent<engine::MeshRenderer>();
            }
            Part(scene, pivot, P::Cube, "Strap", accent, {0, 2, 0}, {9, 1.4f, 5});
            return first;
        }
        case PropType::springJump: {
            // A pad on the road with a coil under its plate: the visual stands on the ground, below the
            // trigger's height.
            auto& plate = Part(scene, pivot, P::Cylinder, "Plate", main, {0, -6, 0}, {20, 0.8f, 20});
            // The rings sit at -11.2, -9.9, -8.6 and -7.3, between the base and the plate. With
            // the pivot 12 above the root, the base's centre comes out 0.3 above the road.
            for (int i = 0; i < 4; ++i)
                Part(scene, pivot, P::Cylinder, "Coil", accent, {0, -11.2f + 1.3f * static_cast<float>(i), 0}, {12, 0.35f, 12});
            Part(scene, pivot, P::Cylinder, "Base", main, {0, -11.7f, 0}, {22, 0.3f, 22});
            return plate.GetComponent<engine::MeshRenderer>();
        }
        case PropType::letters: {
            // The first letter serves as the initial mesh, so the list must not be empty; `Build`
            // gives the pickup the whole list.
            const auto& meshes = DailyLetterPickup::LetterMeshes();
            return TextPart(scene, pivot, "Letter", meshes.front(), main, Vec3(0.0f), 13).GetComponent<engine::MeshRenderer>();
        }
        default: return nullptr;
    }
}

// Letters are absent because `Build` sets that component up itself. It uses the result without a
// null check, so any other kind named in `KindOf` must have a case here.
IPickup* AddPickup(engine::GameObject& o, PropType kind) {
    switch (kind) {
        case PropType::supershoes: return &o.AddComponent<SuperShoesPickup>();
        case PropType::shield: return &o.AddComponent<ShieldPickup>();
        case PropType::coinmagnet: return &o.AddComponent<CoinMagnetPickup>();
        case PropType::doubleMultiplier: return &o.AddComponent<DoubleScoreMultiplierPickup>();
        case PropType::sprint: return &o.AddComponent<SprintPickup>();
        case PropType::gem: return &o.AddComponent<GemPickup>();
        case PropType::chest: return &o.AddComponent<ChestPickup>();
        case PropType::flypack: return &o.AddComponent<FlypackPickup>();
        case PropType::springJump: return &o.AddComponent<SpringJumpPickup>();
        default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> PickupTemplates::TextMesh(std::string_view text) {
    std::vector<Vec3> v, n;
    std::vector<std::uint32_t> idx;
    engine::Image glyph;
    constexpr std::uint8_t kCovered = 110;
    if (engine::TextRasterizer::Rasterize(text, 14, glyph) && glyph.width > 0 && glyph.height > 0) {
        // The image height maps to one unit, and the width follows at the same scale. In an image
        // 10 wide and 20 high a cell is 0.05 and `x0` is 0.25; a run over pixels 2 to 4 of the top
        // row becomes a box from x 0 to 0.15 and y 0.45 to 0.5.
        const float cell = 1.0f / static_cast<float>(glyph.height);
        const float x0 = 0.5f * static_cast<float>(glyph.width) * cell, y0 = 0.5f;
        // One box per run of covered pixels in a row. The quad-facing side (-z) is the front, so the
        // picture's x runs towards -x to read left to right from there.
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width;) {
                // The fourth channel holds the coverage; fainter edge pixels are dropped, so the
                // outline is stepped.
                if (glyph.At(x, y)[3] < kCovered) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < glyph.width && glyph.At(end, y)[3] >= kCovered) ++end;
                // The mirrored x makes the run's end the lower corner, which keeps `a` below `b`
                // as `AddBox` needs.
                AddBox(v, n, idx, {x0 - static_cast<float>(end) * cell, y0 - static_cast<float>(y + 1) * cell, -0.12f},
                       {x0 - static_cast<float>(x) * cell, y0 - static_cast<float>(y) * cell, 0.12f});
                x = end;
            }
    }
    // Reached when rasterizing fails or no pixel is covered, as with blank text; the mesh is then
    // a plain block and never empty.
    if (v.empty()) AddBox(v, n, idx, {-0.35f, -0.5f, -0.12f}, {0.35f, 0.5f, 0.12f});
    auto mesh = std::make_shared<engine::Mesh>("Text " + std::string(text));
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(idx), 0);
    return mesh;
}

std::shared_ptr<engine::Material> PickupTemplates::GoldGlow() {
    return Look("GoldGlow", "Particles/Additive", {1.0f, 0.80f, 0.25f, 0.8f});
}

engine::GameObject* PickupTemplates::Build(PropType kind, engine::Transform* parent) {
    return Build(kind, KindOf(kind), parent);
}

// Passing the chest kind reuses its geometry and gold halo. The separate name keeps the material
// cache from returning the ordinary crate's colours, and the flag selects the other pickup
// component.
engine::GameObject* PickupTemplates::BuildSuperChest(engine::Transform* parent) {
    // The mystery box's crate in violet with a gold band.
    return Build(PropType::chest, {"SuperChestPickup", {0.45f, 0.16f, 0.75f, 1}, {1.00f, 0.80f, 0.15f, 1}}, parent, true);
}

engine::GameObject* PickupTemplates::Build(PropType kind, const Kind& k, engine::Transform* parent, bool superChest) {
    // Checked before anything is created, so an unsupported kind leaves no empty object in the
    // scene.
    if (!*k.name) return nullptr;
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneBatch batch(scene);
    engine::GameObject& root = scene.CreateObject(k.name, parent);
    // A negative index means the layer is not known; the object then stays on the layer it was
    // created with.
    if (Layers::Instance().Pickup >= 0) root.SetLayer(Layers::Instance().Pickup);
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    // The sphere is centred on the visual, not on the ground point: with radius 9 it spans heights
    // 3 to 21.
    trigger.SetCenter({0, kHeight, 0});
    trigger.SetRadius(kRadius);
    trigger.SetEnabled(false);
    // Made now, not when the pickup first wakes: the piece lists its track objects before its spawn
    // points are drawn.
    TrackObject::On(root);

    engine::GameObject& pivot = scene.CreateObject("pivot", &root.transform());
    pivot.transform().SetLocalPosition({0, kHeight, 0});
    engine::MeshRenderer* look = Visual(scene, pivot.transform(), kind, k);

    // Behind the visual as the runner sees it.
    engine::GameObject& halo = scene.CreateObject("glow", &root.transform());
    // The halo hangs on the root, not on the pivot, so it takes no part in the pivot's turning or
    // hiding; the pickup reaches it through `glow`.
    halo.tag = "DontChangeMat";
    halo.transform().SetLocalPosition({0, kHeight, 6});
    halo.transform().SetLocalScale(Vec3(34.0f));
    Vec4 haloColour = k.colour;
    haloColour.a = 0.8f;
    // True for both mystery boxes, since the super one is built with the chest kind too; they
    // share one gold material, while other kinds get a halo in their own colour.
    const bool box = kind == PropType::chest;
    halo.AddComponent<engine::MeshRenderer>(engine::Primitives::Get(engine::PrimitiveType::Quad))
        .SetSharedMaterial(box ? GoldGlow() : Look(std::string(k.name) + "Glow", "Particles/Additive", haloColour));
    if (box) root.AddComponent<InitMaterials>();
    Glow& glow = halo.AddComponent<Glow>();

    IPickup* pickup = nullptr;
    if (kind == PropType::letters) {
        auto& letter = root.AddComponent<DailyLetterPickup>();
        letter.LetterMesh = look;
        letter.Letters = DailyLetterPickup::LetterMeshes();
        pickup = &letter;
    } else if (superChest) {
        pickup = &root.AddComponent<PickupSuperChest>();
    } else {
        pickup = AddPickup(root, kind);
    }
    pickup->pickupCollider = &trigger;
    pickup->meshRenderer = look;
    pickup->glow = &glow;
    // The visual's other parts show and hide with it.
    pickup->visualRoot = &pivot;
    return &root;
}

}  // namespace game
