/*
 * Builds the coin in code and registers its builder as a template. MeshBuilder collects triangles
 * for two submeshes, CoinMesh turns them into one mesh that all coins share, and BuildCoin
 * assembles the object tree around it. The submesh numbers used while building must match the
 * order of the disc's materials: 0 is the face, 1 the rim.
 */
#include "game/track/TrackObjectTemplates.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/powerups/PickupRotate.h"
#include "game/profile/Layers.h"
#include "game/track/Coin.h"
#include "game/track/Glow.h"
#include "game/track/PiecePalette.h"
#include "game/track/PieceTemplates.h"
#include "game/track/TrackObject.h"
#include "game/track/VisibleObject.h"

namespace game {

namespace {

using engine::Vec3;

/// Triangles with flat normals, each wound to face `outward`.
struct MeshBuilder {
    // Both lists grow together, one normal per vertex. Triangles share no vertices, so neighbours
    // can have different normals at the same point.
    std::vector<Vec3> vertices, normals;
    // One index list per submesh, so sub has to be 0 or 1.
    std::vector<std::vector<std::uint32_t>> indices{2};

    void Triangle(int sub, Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc, const Vec3& outward) {
        // The cross product gives the side the triangle faces. For (0,0,0), (1,0,0), (0,1,0) it is
        // +z; with outward at -z the dot product is -1, so two corners change places, and their
        // normals with them.
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0) {
            std::swap(b, c);
            std::swap(nb, nc);
        }
        // Taken before the insert, so it is the index of the first new vertex: with 6 present, the
        // triangle uses 6, 7 and 8.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        normals.insert(normals.end(), {na, nb, nc});
        auto& list = indices[static_cast<std::size_t>(sub)];
        list.insert(list.end(), {base, base + 1, base + 2});
    }
    /// A flat ring (a disc when `inner` is 0) at depth z facing `side` (±1 along z).
    void Ring(int sub, float inner, float outer, float z, float side, int segments) {
        const Vec3 n(0, 0, side);
        for (int i = 0; i < segments; ++i) {
            const Vec3 a0 = Rim(inner, i, segments, z), a1 = Rim(inner, i + 1, segments, z);
            const Vec3 b0 = Rim(outer, i, segments, z), b1 = Rim(outer, i + 1, segments, z);
            Triangle(sub, a0, b0, b1, n, n, n, n);
            // With inner at 0 both inner points fall on the centre and this triangle would have no
            // area, so a disc has one triangle per segment and a ring two.
            if (inner > 0) Triangle(sub, a0, b1, a1, n, n, n, n);
        }
    }
    /// The band of radius r between depths z0 and z1, facing out from the axis.
    void Band(int sub, float r, float z0, float z1, int segments) {
        for (int i = 0; i < segments; ++i) {
            const Vec3 p0 = Rim(r, i, segments, z0), p1 = Rim(r, i + 1, segments, z0);
            const Vec3 q0 = Rim(r, i, segments, z1), q1 = Rim(r, i + 1, segments, z1);
            const Vec3 n0 = glm::normalize(Vec3(p0.x, p0.y, 0)), n1 = glm::normalize(Vec3(p1.x, p1.y, 0));
            // The direction halfway between the two edges decides the winding, while each corner
            // keeps its own radial normal, which makes the band shade as round. The radius must
            // not be 0, as the normals could not be normalized.
            const Vec3 out = glm::normalize(n0 + n1);
            Triangle(sub, p0, p1, q1, n0, n1, n1, out);
            Triangle(sub, p0, q1, q0, n0, n1, n0, out);
        }
    }
    // At i equal to segments the angle is a full turn, which meets the point for 0 up to rounding
    // and closes the circle.
    static Vec3 Rim(float r, int i, int segments, float z) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        return {r * std::cos(a), r * std::sin(a), z};
    }
};

}  // namespace

const std::shared_ptr<engine::Mesh>& TrackObjectTemplates::CoinMesh() {
    // Built on the first call and kept, so later coins reuse the same mesh.
    static const std::shared_ptr<engine::Mesh> kMesh = [] {
        constexpr int kSegments = 28;
        constexpr float kRadius = kCoinRadius, kFace = 4.3f, kRim = 0.7f, kRaised = 0.95f;
        MeshBuilder b;
        for (float side : {-1.0f, 1.0f}) {
            // The face lies at 0.95 and the ring around it at 0.7, so the middle stands out by
            // 0.25 on both sides.
            b.Ring(0, 0, kFace, side * kRaised, side, kSegments);
            b.Ring(1, kFace, kRadius, side * kRim, side, kSegments);
        }
        b.Band(1, kRadius, -kRim, kRim, kSegments);
        // This band and the next close the step between ring and raised face, which would
        // otherwise be an open gap.
        b.Band(1, kFace, kRim, kRaised, kSegments);
        b.Band(1, kFace, -kRaised, -kRim, kSegments);
        auto mesh = std::make_shared<engine::Mesh>("Coin");
        mesh->SetVertices(std::move(b.vertices));
        mesh->SetNormals(std::move(b.normals));
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles(std::move(b.indices[0]), 0);
        mesh->SetTriangles(std::move(b.indices[1]), 1);
        return mesh;
    }();
    return kMesh;
}

engine::GameObject& TrackObjectTemplates::BuildCoin(engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneBatch batch(scene);
    const auto& fading = PieceTemplates::FadeMaterials();
    auto material = [&](pieces::ObjectRole role) { return fading[static_cast<std::size_t>(pieces::ObjectMat(role))]; };

    engine::GameObject& coin = scene.CreateObject("coin", parent);
    coin.tag = "Coin";
    const int pickupLayer = Layers::Instance().Pickup;
    // A negative layer number is not applied; the coin then stays on the layer it was created
    // with.
    if (pickupLayer >= 0) coin.SetLayer(pickupLayer);
    auto& trigger = coin.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetCenter({0, kCoinHeight, 0});
    // Reaches half a unit beyond the visible disc, around the same centre.
    trigger.SetRadius(kCoinRadius + 0.5f);
    // Off while it waits in its pool: laying it switches it on.
    trigger.SetEnabled(false);
    // Added before the other components, so that one asking for it through On gets this one.
    TrackObject::On(coin);

    // The pivot comes first: the coin takes its first child as the visual that spins.
    engine::GameObject& pivot = scene.CreateObject("pivot", &coin.transform());
    // The height sits on the pivot and the disc has no offset of its own, so it spins about its
    // centre.
    pivot.transform().SetLocalPosition({0, kCoinHeight, 0});
    engine::GameObject& disc = scene.CreateObject("Disc", &pivot.transform());
    auto& look = disc.AddComponent<engine::MeshRenderer>(CoinMesh());
    look.SetSharedMaterials({material(pieces::CoinFace), material(pieces::CoinRim)});
    disc.AddComponent<VisibleObject>();

    // Behind the disc as the camera sees it, facing the camera.
    engine::GameObject& halo = scene.CreateObject("glow", &coin.transform());
    // The disc reaches 0.95 from its centre in depth, so at 1.5 the halo stays clear of its flat
    // face.
    halo.transform().SetLocalPosition({0, kCoinHeight, 1.5f});
    halo.transform().SetLocalScale(Vec3(kCoinRadius * 3.4f));
    auto& haloLook = halo.AddComponent<engine::MeshRenderer>(engine::Primitives::Get(engine::PrimitiveType::Quad));
    haloLook.SetSharedMaterial(material(pieces::CoinGlow));
    Glow& glow = halo.AddComponent<Glow>();

    Coin& c = coin.AddComponent<Coin>();
    // Wired here because the collider, the renderer and the glow sit on three different objects of
    // the coin.
    c.pickupCollider = &trigger;
    c.meshRenderer = &look;
    c.glow = &glow;
    PickupRotate& spin = coin.AddComponent<PickupRotate>();
    spin.target = &pivot.transform();
    return coin;
}

void TrackObjectTemplates::RegisterAll() {
    engine::Templates::Register(kCoin, [](engine::Transform* parent) -> engine::GameObject& { return BuildCoin(parent); });
}

}  // namespace game
