/*
 * Examines the piece templates on two levels: the layouts that BuildLayout computes from the rows,
 * read as plain data, and the pieces built from them, probed with downward rays, colliders and
 * renderers. Several tests loop over Rows(), so a new row is checked there without a change.
 * Pieces measured in world space are first moved to the origin, where route positions and path
 * points are easy to compare. The layout checks find a wrong part by its name, while the built
 * pieces show that solid, drawn and active states really follow from the layout.
 */
#include "game/track/PieceTemplates.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/powerups/Tramcar.h"
#include "game/profile/Layers.h"
#include "game/track/CheckPoint.h"
#include "game/track/FlagObject.h"
#include "game/track/TrackObject.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TrackTest;
using S = PieceTemplates::Shape;

// Gives the tests a probe for the ground: HitBelow looks through whatever belongs to an obstacle,
// and Below narrows its answer to the collider.
class PieceTemplatesTest : public TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
    }
    /// The first collider straight below a point that is no obstacle (triggers included when asked), or
    /// none.
    static const engine::Collider* Below(const Vec3& p, bool triggers = false) {
        const engine::RaycastHit* hit = HitBelow(p, triggers);
        return hit ? hit->collider : nullptr;
    }
    // Casts from 10 above the point over a length of 60, so it finds surfaces from 10 above to 50
    // below it. The hit is kept in a static, so the pointer stays valid after the return, but the
    // next successful call overwrites it: read the result before probing again.
    static const engine::RaycastHit* HitBelow(const Vec3& p, bool triggers = false) {
        static engine::RaycastHit found;
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(p + Vec3(0, 10, 0), {0, -1, 0}, 60, engine::LayerMask::kAllLayers, triggers))
            if (!hit.collider->GetComponentInParent<FlagObject>()) {
                found = hit;
                return &found;
            }
        return nullptr;
    }
};

TEST_F(PieceTemplatesTest, EveryTypeHasATemplateRowInTypeOrder) {
    const auto& rows = PieceTemplates::Rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPieceTypeCount));
    PieceTemplates::RegisterAll();
    for (int i = 0; i < kPieceTypeCount; ++i) {
        // Row i must hold type i; together with the size check this rules out gaps and duplicates,
        // so the table can be indexed by type.
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].type, static_cast<PieceType>(i));
        EXPECT_GT(rows[static_cast<std::size_t>(i)].copies, 0);
        EXPECT_TRUE(engine::Templates::Exists(PieceTemplates::PathOf(static_cast<PieceType>(i))));
    }
    EXPECT_FLOAT_EQ(PieceTemplates::BuildLayout(*PieceTemplates::FindRow(PieceType::MineJetpack)).length,
                    static_cast<float>(track_->sizePerJetpact));
}

// A chain that turns the same way three times runs back across a leg still laid behind the runner: the
// scenery is never solid, and a piece left behind has nothing solid left.
TEST_F(PieceTemplatesTest, OnlyTheRoadAndTheObstaclesAreSolidAndAPieceLeftBehindHasNothingSolid) {
    // Solid parts outside obstacle groups are ground; groups that are no obstacle (coins, dressing,
    // randomizer holders) hold solid parts only inside obstacles below them.
    std::function<void(const PieceTemplates::Group&, const PieceTemplates::Row&)> check =
        [&](const PieceTemplates::Group& g, const PieceTemplates::Row& row) {
            // An obstacle group ends the descent, so everything below it may be solid; other
            // groups are searched to any depth.
            if (g.obstacle) return;
            for (const PieceTemplates::Part& part : g.parts)
                EXPECT_FALSE(part.collider && !part.trigger) << PieceTypeName(row.type) << ": " << part.name << " is solid";
            for (const PieceTemplates::Group& c : g.children) check(c, row);
        };
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        const PieceTemplates::Layout layout = PieceTemplates::BuildLayout(row);
        for (const PieceTemplates::Part& part : layout.parts) {
            // Parts without a collider, and triggers such as the falls, cannot carry or stop the
            // runner, so only the rest must be ground.
            if (!part.collider || part.trigger) continue;
            EXPECT_EQ(part.tag, "Ground") << PieceTypeName(row.type) << ": " << part.name << " is solid";
        }
        for (const PieceTemplates::Group& g : layout.groups) check(g, row);
    }
    // A straight with every layout switched on at once.
    TrackPiece& piece = *AddPieces(PieceType::ZForestStaight).front();
    engine::Transform* layouts = piece.transform().Find("Layouts");
    ASSERT_NE(layouts, nullptr);
    // With every alternative on, the collider list gathered below covers the obstacles of all
    // layouts and not just of one.
    for (engine::Transform* alternative : layouts->children()) alternative->gameObject().SetActive(true);
    piece.transform().SetPosition({0, 0, 0});
    piece.Activate();
    // Collected once, before the piece is left behind, so that colliders switched off later are
    // still checked through the same pointers.
    std::vector<engine::Collider*> colliders;
    piece.gameObject().GetComponentsInChildren(colliders, false);
    ASSERT_FALSE(colliders.empty());
    piece.LeaveBehind();
    for (const engine::Collider* c : colliders) EXPECT_FALSE(c->isActiveAndEnabled()) << c->gameObject().name;
    // Shows that obstacles were really hidden, since the loop above would also pass if the piece
    // had none.
    EXPECT_FALSE(piece.hiddenObstacles.empty());
    piece.Deactivate();
    // Looks at the collider's own switch only, because its object may be inactive once the piece
    // is deactivated; no switch may stay off for the next use.
    for (const engine::Collider* c : colliders) EXPECT_TRUE(c->enabled()) << "laid again, all is back: " << c->gameObject().name;
}

TEST_F(PieceTemplatesTest, EveryLaneOfEveryRouteRunsOnGroundTaggedGround) {
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        TrackPiece& piece = *AddPieces(row.type).front();
        piece.transform().SetPosition({0, 0, 0});
        ASSERT_GE(piece.PathLocations.size(), 2u);
        EXPECT_LT(glm::length(piece.PathLocations.front()->localPosition()), 1e-4f) << "the path starts at the origin";
        // An empty alternate route runs no step: i + 1 < size() is false at once, where size() - 1
        // would wrap round to a huge number.
        for (const auto* route : {&piece.PathLocations, &piece.Alternate_PathLocations})
            for (std::size_t i = 0; i + 1 < route->size(); ++i) {
                const Vec3 a = (*route)[i]->position(), b = (*route)[i + 1]->position();
                const Vec3 forward = glm::normalize(b - a);
                // For a route along +z this gives +x, so lane 30 lies to the right. It is
                // normalized because a sloping forward makes the cross product shorter than 1,
                // which would pull the lanes inwards.
                const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
                // The samples stay clear of the joints between sections. From (0, 0, 0) to (0, 0,
                // 100), t = 0.5 and lane -30 probe the point (-30, 0, 50).
                for (float t : {0.1f, 0.5f, 0.9f})
                    for (float lane : {-30.0f, 0.0f, 30.0f}) {
                        const Vec3 at = a + (b - a) * t + right * lane;
                        const engine::RaycastHit* hit = HitBelow(at);
                        ASSERT_NE(hit, nullptr) << PieceTypeName(row.type) << " section " << i << " lane " << lane;
                        const engine::Collider* c = hit->collider;
                        EXPECT_EQ(c->gameObject().tag, "Ground") << PieceTypeName(row.type);
                        EXPECT_EQ(c->gameObject().layer(), 0);
                        // The runner stands on the route's own height, whichever lane is drawn lower.
                        if (a.y == b.y) {
                            // Only level sections are compared, since on a sloping one the surface
                            // may differ from the straight line between two path points by more
                            // than the tolerance.
                            EXPECT_NEAR(hit->point.y, at.y, 1e-3f) << PieceTypeName(row.type) << " section " << i << " lane " << lane;
                        }
                    }
            }
        // Rays end 50 below their point, so a piece this deep cannot be hit while the next one is
        // tested at the same place.
        piece.transform().SetPosition({0, -10000, 0});
    }
}

// Boxes of the road overlap at the seams of a curve, where a curve meets a straight and where the two
// branches of a fork leave together: two surfaces of different colours drawn in one plane flicker in
// stripes as the camera moves. Wherever they overlap, one is drawn clearly below the other.
TEST_F(PieceTemplatesTest, OverlappingRoadSurfacesOfDifferentColoursAreNeverDrawnInOnePlane) {
    // A road box seen from above: a rectangle turned about its centre, with the height at which
    // its top is drawn.
    struct Footprint {
        const PieceTemplates::Part* part;
        float x, z, halfX, halfZ, yaw;  // yaw in radians
        float drawnTop;
    };
    auto footprint = [](const PieceTemplates::Part& p, float shiftZ) {
        const float yaw = glm::radians(p.euler.y);
        // The sink lowers the drawn top only: a box 2 high centred at y = -1 with a sink of 0.3 is
        // solid up to 0 but drawn at -0.3.
        return Footprint{&p, p.center.x, p.center.z + shiftZ, p.size.x / 2, p.size.z / 2, yaw, p.center.y + p.size.y / 2 - p.sink};
    };
    // Separating axes of two rectangles turned about y; edges that only touch do not overlap.
    auto overlap = [](const Footprint& a, const Footprint& b) {
        // The edge directions of both rectangles as x and z pairs. At yaw 0 they are (1, 0) and
        // (0, 1); at 90 degrees the first becomes (0, -1). Two rectangles are apart exactly when
        // one of these four axes separates them.
        const std::array<std::pair<float, float>, 4> axes{{{std::cos(a.yaw), -std::sin(a.yaw)}, {std::sin(a.yaw), std::cos(a.yaw)},
                                                           {std::cos(b.yaw), -std::sin(b.yaw)}, {std::sin(b.yaw), std::cos(b.yaw)}}};
        // Half the length of the rectangle's shadow on the axis u: each half size is weighted by
        // how far its edge points along u. Half sizes of 45 and 10 at yaw 0 give 45 on the x axis
        // and 10 on the z axis.
        auto radius = [](const Footprint& f, std::pair<float, float> u) {
            return std::abs(f.halfX * (std::cos(f.yaw) * u.first - std::sin(f.yaw) * u.second)) +
                   std::abs(f.halfZ * (std::sin(f.yaw) * u.first + std::cos(f.yaw) * u.second));
        };
        for (auto u : axes) {
            const float gap = std::abs((b.x - a.x) * u.first + (b.z - a.z) * u.second);
            // One separating axis is enough. The 0.05 lets boxes that barely meet count as
            // touching: with radii of 10 and 10 they overlap only when the centres are less than
            // 19.95 apart.
            if (gap >= radius(a, u) + radius(b, u) - 0.05f) return false;
        }
        return true;
    };
    // Takes the first straight of the environment; without one the empty layout adds no parts, and
    // the piece is checked against itself alone.
    auto straightOf = [](EnvType env) {
        for (const PieceTemplates::Row& r : PieceTemplates::Rows())
            if (r.shape == S::Straight && r.env == env) return PieceTemplates::BuildLayout(r);
        return PieceTemplates::Layout{};
    };
    int overlaps = 0;
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        const PieceTemplates::Layout l = PieceTemplates::BuildLayout(row);
        // The piece, with a straight of its environment laid before it.
        const PieceTemplates::Layout straight = straightOf(row.fromEnv);
        std::vector<Footprint> ground;
        // Parts tilted about x are left out, because a footprint has one drawn height and cannot
        // describe a slope.
        for (const PieceTemplates::Part& p : l.parts)
            if (p.tag == "Ground" && p.euler.x == 0) ground.push_back(footprint(p, 0));
        // Shifted back by its own length, so that a straight of 200 covers z from -200 to 0 and
        // ends where the piece begins.
        for (const PieceTemplates::Part& p : straight.parts)
            if (p.tag == "Ground") ground.push_back(footprint(p, -straight.length));
        for (std::size_t i = 0; i < ground.size(); ++i)
            for (std::size_t j = i + 1; j < ground.size(); ++j) {
                const Footprint &a = ground[i], &b = ground[j];
                // Surfaces of one material may share a plane, since there is no difference in
                // colour to flicker.
                if (a.part->material == b.part->material || !overlap(a, b)) continue;
                ++overlaps;
                EXPECT_GE(std::abs(a.drawnTop - b.drawnTop), 0.1f)
                    << PieceTypeName(row.type) << ": " << a.part->name << " at " << a.x << ", " << a.z << " and "
                    << b.part->name << " at " << b.x << ", " << b.z;
            }
    }
    EXPECT_GT(overlaps, 0) << "the curves and forks overlap their boxes";

    // Built, the fork's second branch is drawn lower than the first while its top stays where the runner runs.
    TrackPiece& fork = *AddPieces(PieceType::ZForestJunction).front();
    fork.transform().SetPosition({0, 0, 0});
    std::vector<engine::BoxCollider*> boxes;
    fork.gameObject().GetComponentsInChildren(boxes, true);
    float lowest = 0;
    for (const engine::BoxCollider* box : boxes) {
        if (box->gameObject().tag != "Ground") continue;
        // Holds for the sunk branch too: lowering the solid box with the drawn one would make the
        // runner step down at the fork.
        EXPECT_NEAR(box->bounds().max.y, 0.0f, 1e-3f) << "the solid top of the road";
        lowest = std::min(lowest, box->gameObject().GetComponent<engine::MeshRenderer>()->bounds().max.y);
    }
    // The minimum starts at 0, the solid top, so a value below -0.2 can only come from a road box
    // that is drawn lower.
    EXPECT_LT(lowest, -0.2f);
}

TEST_F(PieceTemplatesTest, TurnsTurnByNinetyDegreesAndStraightOnPastACornerOrAForkLiesAFall) {
    const int hit = Layers::Instance().HIT;
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        const PieceTemplates::Layout l = PieceTemplates::BuildLayout(row);
        const float endYaw = l.path.back().yaw;
        switch (row.shape) {
            case S::Curve:
            // The sign of row.turn gives the side: -1 expects -90, a left turn, and 1 expects 90.
            case S::SquareTurn: EXPECT_FLOAT_EQ(endYaw, 90.0f * static_cast<float>(row.turn)); break;
            case S::Junction:
            case S::SquareJunction:
                EXPECT_FLOAT_EQ(endYaw, -90.0f) << "the main route is the left one";
                ASSERT_FALSE(l.alternatePath.empty());
                EXPECT_FLOAT_EQ(l.alternatePath.back().yaw, 90.0f);
                break;
            default: EXPECT_FLOAT_EQ(endYaw, 0.0f) << PieceTypeName(row.type);
        }
        if (row.shape == S::Transition) {
            EXPECT_EQ(l.path.size(), 5u);
        }
        if (row.shape == S::Slope) {
            EXPECT_FLOAT_EQ(l.path.back().position.y, 0.0f) << "a slope ends at the height it starts";
            // A flat piece would also end at its starting height, so a point on the way has to lie
            // higher.
            EXPECT_GT(l.path[2].position.y, 0.0f);
        }
        int falls = 0;
        for (const PieceTemplates::Part& p : l.parts)
            if (p.name == "fall") {
                ++falls;
                EXPECT_TRUE(p.trigger);
                EXPECT_EQ(p.layer, hit);
                EXPECT_TRUE(p.tag == "FallCliff" || p.tag == "FallSide");
            }
        // The comparison works in both directions: these shapes need a fall and the others,
        // S::Curve among them, must have none. A new shape with a fall has to be added here.
        const bool forks = row.shape == S::Junction || row.shape == S::SquareJunction || row.shape == S::SquareTurn;
        EXPECT_EQ(falls > 0, forks) << PieceTypeName(row.type);
    }
    // A runner that does not turn at a square corner runs off the road into the fall.
    TrackPiece& square = *AddPieces(PieceType::ZRockSquareTurnLeft).front();
    square.transform().SetPosition({0, 0, 0});
    const Vec3 corner = square.PathLocations[2]->position();
    // Without triggers the ray finds nothing 60 past the corner, so the road has ended there; 70
    // past it, with triggers included, it meets the fall.
    EXPECT_EQ(Below(corner + Vec3(0, 0, 60)), nullptr);
    const engine::Collider* fall = Below(corner + Vec3(0, 0, 70), true);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->gameObject().name, "fall");
    EXPECT_EQ(fall->gameObject().tag, "FallCliff");
}

TEST_F(PieceTemplatesTest, PiecesWearTheirEnvironmentsColoursAndTheTutorialCarriesCheckpoints) {
    // Takes the material of the first direct child tagged as ground. Without such a child it
    // returns a null pointer, which the assertion below catches before a colour is read.
    auto groundMaterial = [&](PieceType t) {
        TrackPiece& p = *AddPieces(t).front();
        for (engine::Transform* c : p.transform().children())
            if (c->gameObject().tag == "Ground") return c->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
        return std::shared_ptr<engine::Material>();
    };
    const auto forest = groundMaterial(PieceType::ZForestStaight), mine = groundMaterial(PieceType::ZMineStaight),
               snow = groundMaterial(PieceType::ZSnowStaight);
    ASSERT_TRUE(forest && mine && snow);
    EXPECT_NE(forest->color(), mine->color());
    EXPECT_NE(snow->color(), mine->color());
    TrackPiece& tutorial = *AddPieces(PieceType::Tutorial).front();
    EXPECT_TRUE(tutorial.isTutorial);
    EXPECT_FALSE(tutorial.CheckPoints.empty());
    // Called before points is read, so that the comparison sees the hooks gathered from the piece
    // as it is now.
    tutorial.CollectHooks();
    EXPECT_EQ(tutorial.points.size(), tutorial.CheckPoints.size());
}

// A cart's rider keeps its height when rolling: a row of bars across the road comes alive with its middle
// bar left out while a ride is on, and whole otherwise, on the straights and the corners alike.
TEST_F(PieceTemplatesTest, ARowOfBarsLeavesTheMiddleLaneOpenWhileACartRides) {
    for (PieceType type : {PieceType::ZMineStaight, PieceType::ZForestSquareJunction}) {
        SCOPED_TRACE(PieceTypeName(type));
        TrackPiece& piece = *AddPieces(type).front();
        engine::Transform* layouts = piece.transform().Find("Layouts");
        ASSERT_NE(layouts, nullptr);
        // Roll must be active, otherwise the middle bar would be inactive in the hierarchy
        // whatever the row decides.
        for (engine::Transform* alternative : layouts->children())
            alternative->gameObject().SetActive(alternative->gameObject().name == "Roll");
        engine::Transform* row = layouts->Find("Roll/RollBar");
        ASSERT_NE(row, nullptr);
        engine::Transform* middle = row->Find("MiddleBar");
        ASSERT_NE(middle, nullptr);
        // The shared flag is set only around the activation, because the row makes its choice
        // then, and is cleared at once so that no later test inherits a ride. The bars are counted
        // after that, which shows that the choice lasts. Returns whether the middle bar is active
        // and how many solid colliders stand.
        auto open = [&](bool riding) {
            Tramcar::active = riding;
            TrackObject::On(row->gameObject()).Activate();
            Tramcar::active = false;
            int solid = 0;
            std::vector<engine::Collider*> colliders;
            row->gameObject().GetComponentsInChildren(colliders, false);
            for (const engine::Collider* c : colliders) solid += !c->isTrigger() && c->isActiveAndEnabled();
            return std::pair{middle->gameObject().activeInHierarchy(), solid};
        };
        // The ride comes first, so the second call has to bring back a bar that was really left
        // out: 2 solid bars, then 3.
        EXPECT_EQ(open(true), std::pair(false, 2)) << "two bars stand, the middle lane is open";
        EXPECT_EQ(open(false), std::pair(true, 3)) << "laid again without a cart, the row is whole";
    }
}

}  // namespace
}  // namespace game
