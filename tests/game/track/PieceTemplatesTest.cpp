#include "game/track/PieceTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/profile/Layers.h"
#include "game/track/CheckPoint.h"
#include "game/track/FlagObject.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TrackTest;
using S = PieceTemplates::Shape;

class PieceTemplatesTest : public TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
    }
    /// The first collider straight below a point that is no obstacle (triggers included when asked), or
    /// none.
    static const engine::Collider* Below(const Vec3& p, bool triggers = false) {
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(p + Vec3(0, 10, 0), {0, -1, 0}, 60, engine::LayerMask::kAllLayers, triggers))
            if (!hit.collider->GetComponentInParent<FlagObject>()) return hit.collider;
        return nullptr;
    }
};

TEST_F(PieceTemplatesTest, EveryTypeHasATemplateRowInTypeOrder) {
    const auto& rows = PieceTemplates::Rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPieceTypeCount));
    PieceTemplates::RegisterAll();
    for (int i = 0; i < kPieceTypeCount; ++i) {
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
            if (g.obstacle) return;
            for (const PieceTemplates::Part& part : g.parts)
                EXPECT_FALSE(part.collider && !part.trigger) << PieceTypeName(row.type) << ": " << part.name << " is solid";
            for (const PieceTemplates::Group& c : g.children) check(c, row);
        };
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        const PieceTemplates::Layout layout = PieceTemplates::BuildLayout(row);
        for (const PieceTemplates::Part& part : layout.parts) {
            if (!part.collider || part.trigger) continue;
            EXPECT_EQ(part.tag, "Ground") << PieceTypeName(row.type) << ": " << part.name << " is solid";
        }
        for (const PieceTemplates::Group& g : layout.groups) check(g, row);
    }
    // A straight with every layout switched on at once.
    TrackPiece& piece = *AddPieces(PieceType::ZForestStaight).front();
    engine::Transform* layouts = piece.transform().Find("Layouts");
    ASSERT_NE(layouts, nullptr);
    for (engine::Transform* alternative : layouts->children()) alternative->gameObject().SetActive(true);
    piece.transform().SetPosition({0, 0, 0});
    piece.Activate();
    std::vector<engine::Collider*> colliders;
    piece.gameObject().GetComponentsInChildren(colliders, false);
    ASSERT_FALSE(colliders.empty());
    piece.LeaveBehind();
    for (const engine::Collider* c : colliders) EXPECT_FALSE(c->isActiveAndEnabled()) << c->gameObject().name;
    EXPECT_FALSE(piece.hiddenObstacles.empty());
    piece.Deactivate();
    for (const engine::Collider* c : colliders) EXPECT_TRUE(c->enabled()) << "laid again, all is back: " << c->gameObject().name;
}

TEST_F(PieceTemplatesTest, EveryLaneOfEveryRouteRunsOnGroundTaggedGround) {
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        TrackPiece& piece = *AddPieces(row.type).front();
        piece.transform().SetPosition({0, 0, 0});
        ASSERT_GE(piece.PathLocations.size(), 2u);
        EXPECT_LT(glm::length(piece.PathLocations.front()->localPosition()), 1e-4f) << "the path starts at the origin";
        for (const auto* route : {&piece.PathLocations, &piece.Alternate_PathLocations})
            for (std::size_t i = 0; i + 1 < route->size(); ++i) {
                const Vec3 a = (*route)[i]->position(), b = (*route)[i + 1]->position();
                const Vec3 forward = glm::normalize(b - a);
                const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
                for (float t : {0.1f, 0.5f, 0.9f})
                    for (float lane : {-30.0f, 0.0f, 30.0f}) {
                        const engine::Collider* c = Below(a + (b - a) * t + right * lane);
                        ASSERT_NE(c, nullptr) << PieceTypeName(row.type) << " section " << i << " lane " << lane;
                        EXPECT_EQ(c->gameObject().tag, "Ground") << PieceTypeName(row.type);
                        EXPECT_EQ(c->gameObject().layer(), 0);
                    }
            }
        piece.transform().SetPosition({0, -10000, 0});
    }
}

TEST_F(PieceTemplatesTest, TurnsTurnByNinetyDegreesAndStraightOnPastACornerOrAForkLiesAFall) {
    const int hit = Layers::Instance().HIT;
    for (const PieceTemplates::Row& row : PieceTemplates::Rows()) {
        const PieceTemplates::Layout l = PieceTemplates::BuildLayout(row);
        const float endYaw = l.path.back().yaw;
        switch (row.shape) {
            case S::Curve:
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
        const bool forks = row.shape == S::Junction || row.shape == S::SquareJunction || row.shape == S::SquareTurn;
        EXPECT_EQ(falls > 0, forks) << PieceTypeName(row.type);
    }
    // A runner that does not turn at a square corner runs off the road into the fall.
    TrackPiece& square = *AddPieces(PieceType::ZRockSquareTurnLeft).front();
    square.transform().SetPosition({0, 0, 0});
    const Vec3 corner = square.PathLocations[2]->position();
    EXPECT_EQ(Below(corner + Vec3(0, 0, 60)), nullptr);
    const engine::Collider* fall = Below(corner + Vec3(0, 0, 70), true);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->gameObject().name, "fall");
    EXPECT_EQ(fall->gameObject().tag, "FallCliff");
}

TEST_F(PieceTemplatesTest, PiecesWearTheirEnvironmentsColoursAndTheTutorialCarriesCheckpoints) {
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
    tutorial.CollectHooks();
    EXPECT_EQ(tutorial.points.size(), tutorial.CheckPoints.size());
}

}  // namespace
}  // namespace game
