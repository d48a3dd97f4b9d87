/*
 * Checks what a single piece does from being laid to being dropped: building its path, mapping
 * track z to world positions, raising segment events, swapping materials near the camera and
 * hiding obstacles. Pieces come from the fixture, either with hand-made locations whose results
 * can be worked out or from the real templates. A path needs a successor, so most path tests go
 * through LayWithSuccessor. Track z runs along the piece and ends at lastZ, so the start is lastZ
 * less EstimateLength, and tests set lastZ to place a piece.
 */
#include "game/track/TrackPiece.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "game/track/CRSpline.h"
#include "game/track/FlagObject.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TrackTest;
using T = PieceType;

class TrackPieceTest : public TrackTest {
protected:
    // The track must exist before any piece, because the fixture's helpers create pieces under its
    // transform.
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
    }
    /// `piece` laid at the origin, followed by a plain straight so that its path can be built.
    TrackPiece& LayWithSuccessor(TrackPiece& piece) {
        // At the origin without rotation, local locations and world positions are the same, so
        // tests can compare the path with the numbers they passed in.
        piece.transform().SetPosition({0, 0, 0});
        piece.Activate();
        // Uses the length estimated from the locations, which puts the start at track z 0.
        // CreateSpline then sets EstimateLength to the length of the path it builds, so the start
        // of a curve can move a little from 0.
        piece.lastZ = piece.EstimateLength;
        TrackPiece& next = AddPathPiece(T::ZForestStaight, {{0, 0, 0}, {0, 0, 50}});
        // The link has to be made before CreateSpline, which builds no path for a piece without a
        // successor.
        piece.AttachPiece(&next, false);
        piece.CreateSpline();
        return piece;
    }
};

TEST_F(TrackPieceTest, ACurvedPathHasThreePointsPerSectionFromTheFirstToTheLastLocation) {
    struct Case {
        std::vector<Vec3> locations;
        std::size_t points;
    };
    // With n locations there are n - 1 sections of three steps each, plus the starting point: 2
    // locations give 4 points and 4 give 3 * 3 + 1 = 10.
    for (const Case& c : {Case{{{0, 0, 0}, {0, 0, 40}}, 4}, Case{{{0, 0, 0}, {0, 0, 30}, {10, 0, 60}, {30, 0, 80}}, 10}}) {
        TrackPiece& p = LayWithSuccessor(AddPathPiece(T::ZForestTurnRight, c.locations));
        ASSERT_EQ(p.GeneratedPath.size(), c.points);
        EXPECT_LT(glm::distance(p.GeneratedPath.front(), c.locations.front()), 1e-4f);
        EXPECT_LT(glm::distance(p.GeneratedPath.back(), c.locations.back()), 1e-4f);
        // Building the path replaces the first estimate with the measured length, so the two agree
        // afterwards.
        EXPECT_FLOAT_EQ(p.EstimateLength, p.GeneratedPathLength);
    }
}

TEST_F(TrackPieceTest, WithoutASuccessorThereIsNoPathAndASquarePieceUsesItsLocationsAsTheyAre) {
    TrackPiece& lone = AddPathPiece(T::ZForestStaight, {{0, 0, 0}, {0, 0, 40}});
    lone.CreateSpline();
    EXPECT_TRUE(lone.GeneratedPath.empty());
    // A square turn is not smoothed: its four locations become the four path points, and the
    // corner at (0, 0, 100) is the turn point.
    const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 20}, {0, 0, 100}, {-40, 0, 100}};
    TrackPiece& square = LayWithSuccessor(AddPathPiece(T::ZForestSquareTurnLeft, corner));
    ASSERT_EQ(square.GeneratedPath.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_LT(glm::distance(square.GeneratedPath[i], corner[i]), 1e-4f);
    EXPECT_LT(glm::distance(square.TurnPoint(), Vec3(0, 0, 100)), 1e-4f);
}

TEST_F(TrackPieceTest, NeighbourControlPointsFartherThanTwoArePulledToTwo) {
    TrackPiece& before = AddPathPiece(T::ZForestStaight, {{0, 0, -100}, {-30, 0, -60}, {0, 0, 0}});
    TrackPiece& piece = AddPathPiece(T::ZForestTurnLeft, {{0, 0, 0}, {0, 0, 40}, {-20, 0, 70}});
    TrackPiece& after = AddPathPiece(T::ZForestStaight, {{0, 0, 0}, {0, 0, 1.5f}});
    before.transform().SetPosition({0, 0, 0});
    piece.transform().SetPosition({0, 0, 0});
    after.transform().SetPosition({-20, 0, 70});
    // The links are set by hand so that the neighbours stay exactly where the test put them;
    // attaching could move them.
    piece.PreviousTrackPiece = &before;
    piece.NextTrackPiece = &after;
    piece.CreateSpline();
    const Vec3 c1{0, 0, 0}, c3{-20, 0, 70};
    // The neighbour's last location but one is about 67 away from the start. It keeps its
    // direction but is brought to a distance of 2, near (-0.89, 0, -1.79), so that a distant
    // neighbour does not bend this curve too strongly.
    const Vec3 c0 = c1 + glm::normalize(Vec3(-30, 0, -60) - c1) * 2.0f;  // pulled
    const Vec3 c4 = after.PathLocations[1]->position();                   // 1.5 away: used as it is
    // The outer two control points only shape the ends; the curve itself runs from c1 to c3. Three
    // locations give 2 * 3 + 1 = 7 points, hence the samples at sixths.
    const CRSpline want({c0, c1, {0, 0, 40}, c3, c4});
    ASSERT_EQ(piece.GeneratedPath.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_LT(glm::distance(piece.GeneratedPath[i], want.Interp(static_cast<float>(i) / 6.0f)), 1e-4f) << i;
}

TEST_F(TrackPieceTest, TrackZAndPositionsMapBothWays) {
    TrackPiece& p = LayWithSuccessor(AddPathPiece(T::ZForestTurnRight, {{0, 0, 0}, {0, 0, 40}, {20, 0, 80}, {60, 0, 90}}));
    // Moves the piece along the track without moving it in the world, so a mix-up between track z
    // and world z would show.
    p.lastZ = 500;
    // The values go from just after the start to just before the end, and not in order, so a
    // lookup cannot rely on the segment found before it.
    for (float z : {500 - p.EstimateLength + 0.5f, 470.0f, 440.0f, 499.0f}) {
        engine::Transform& facing = scene.CreateObject("facing").transform();
        // The first argument is the sideways offset. The w component of the result is the index of
        // the path segment on which the point lies.
        const engine::Vec4 at = p.GetPosition(0, z, &facing, false);
        // The way back works from the current segment, so the one just found has to be stored
        // before GetCharacterZ is called.
        p.SetCurrentSegment(static_cast<int>(at.w));
        EXPECT_NEAR(p.GetCharacterZ(Vec3(at)), z, 1e-3f) << z;
        const auto k = static_cast<std::size_t>(at.w);
        EXPECT_LT(glm::distance(facing.forward(), glm::normalize(p.GeneratedPath[k + 1] - p.GeneratedPath[k])), 1e-4f);
        // A positive offset goes to the right of the direction of travel and at a right angle to
        // it: the distance and its share along the right axis are both 30.
        const Vec3 side = Vec3(p.GetPosition(30, z, nullptr, false));
        EXPECT_NEAR(glm::distance(side, Vec3(at)), 30.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(side - Vec3(at), facing.right()), 30.0f, 1e-3f);
    }
    // Ten before the start there is no segment, so the first one is extended backwards in a
    // straight line.
    const Vec3 before = Vec3(p.GetPosition(0, p.StartZ() - 10, nullptr, false));
    const Vec3 firstDir = glm::normalize(p.GeneratedPath[1] - p.GeneratedPath[0]);
    EXPECT_LT(glm::distance(before, p.GeneratedPath[0] - firstDir * 10.0f), 1e-3f) << "extrapolated back";
}

TEST_F(TrackPieceTest, SegmentWritesRaiseTheEventsThatThePieceTypeCalls) {
    // A row writes the listed segments one after another and expects the events as texts of kind
    // and segment, in the order raised.
    struct Case {
        const char* what;
        T type;
        std::vector<Vec3> locations;
        std::vector<int> writes;
        std::vector<std::string> want;
    };
    // A square turn announces itself at segment 1 and both turns and ends at 2, so a single write
    // can raise two events. A curve of 3 locations has 7 points and segments 0 to 5, which is why
    // its turn ends at 5. Writing the same segment again raises its event again, so callers should
    // write a segment when it is entered.
    const std::vector<Case> cases{
        {"square turn, 4 locations", T::ZForestSquareTurnLeft, {{0, 0, 0}, {0, 0, 20}, {0, 0, 100}, {-40, 0, 100}}, {1, 2},
         {"will:1", "do:2", "end:2"}},
        {"the same segment twice raises twice", T::ZForestSquareTurnRight, {{0, 0, 0}, {0, 0, 20}, {0, 0, 100}, {40, 0, 100}}, {1, 1},
         {"will:1", "will:1"}},
        {"curve: the turn at 2, its end at the last segment", T::ZForestTurnLeft, {{0, 0, 0}, {0, 0, 40}, {-40, 0, 80}}, {1, 2, 3, 4, 5},
         {"do:2", "end:5"}},
        {"transition, 5 locations: at segment 3", T::ZForestToMine, {{0, 0, 0}, {0, 0, 60}, {0, 0, 120}, {0, 0, 180}, {0, 0, 240}},
         {1, 2, 3, 4}, {"env:3"}},
        {"a straight raises nothing", T::ZForestStaight, {{0, 0, 0}, {0, 0, 160}}, {1, 2}, {}},
    };
    std::vector<std::string> seen;
    // The events are static and heard from all pieces. The handlers capture seen by reference, and
    // c is declared after it so that the connections are destroyed first.
    engine::ConnectionSet c;
    c += TrackPiece::onWillTurnNextSegment.Add([&](TrackPiece*, int s) { seen.push_back("will:" + std::to_string(s)); });
    c += TrackPiece::onDoTurn.Add([&](TrackPiece*, int s) { seen.push_back("do:" + std::to_string(s)); });
    c += TrackPiece::onDoTurnEnd.Add([&](TrackPiece*, int s) { seen.push_back("end:" + std::to_string(s)); });
    c += TrackPiece::onEnvSetChange.Add([&](TrackPiece*, int s) { seen.push_back("env:" + std::to_string(s)); });
    for (const Case& k : cases) {
        TrackPiece& p = LayWithSuccessor(AddPathPiece(k.type, k.locations));
        // Laying may already write segments, so the record is emptied just before the writes under
        // test.
        seen.clear();
        for (int s : k.writes) p.SetCurrentSegment(s);
        EXPECT_EQ(seen, k.want) << k.what;
    }
}

TEST_F(TrackPieceTest, CheckpointsAreFoundAheadAndBehindTheRunner) {
    TrackPiece& p = AddPathPiece(T::Tutorial, {{0, 0, 0}, {0, 0, 1000}});
    // An entry is a number and a distance from the start of the piece. With the start at 500 the
    // checkpoints lie at track z 600, 900 and 1200.
    p.CheckPoints = {{0, 100}, {2, 400}, {1, 700}};
    p.lastZ = 1500;  // starts at 500
    EXPECT_EQ(p.GetNextCheckPoint_Type("TrackNumber", 550), 0.0f);
    // At track z 700 the runner is 200 into the piece, so the next checkpoint is the one at 400.
    // This lookup answers with the distance from the start, not with a track z.
    EXPECT_EQ(p.GetNextCheckPoint_Type("Z", 700), 400.0f) << "at or ahead";
    EXPECT_EQ(p.GetNextCheckPoint_Type("Z", 1400), 700.0f) << "none ahead: the last";
    // An unknown kind gives an empty result, which callers can tell from a real 0 such as the
    // number returned above.
    EXPECT_FALSE(p.GetNextCheckPoint_Type("Lane", 700).has_value());
    // In contrast to the lookup ahead, this one answers in track z: 500 into the piece the last
    // one passed is at 400, which is 900.
    EXPECT_EQ(p.GetLastCheckPoint_Z(1000), 900.0f);
    EXPECT_EQ(p.GetLastCheckPoint_Z(550), 600.0f) << "none passed: the first";
    EXPECT_EQ(p.GetLastCheckPoint_Number(1300), 1);
}

TEST_F(TrackPieceTest, ANewPieceStartsWhereTheLastLocationEndsTurnedByItsYaw) {
    TrackPiece& curve = *AddPieces(T::ZForestTurnLeft).front();
    // Away from the origin, so that using the last location's local position instead of its world
    // position would fail.
    curve.transform().SetPosition({10, 0, 20});
    TrackPiece& next = *AddPieces(T::ZForestStaight).front();
    curve.LayTrackPiecePosition(next, false);
    const engine::Transform& end = *curve.PathLocations.back();
    EXPECT_LT(glm::distance(next.transform().position(), end.position()), 1e-3f);
    EXPECT_LT(glm::distance(next.transform().forward(), Vec3(-1, 0, 0)), 1e-4f) << "a left turn heads to -x";
}

TEST_F(TrackPieceTest, ADroppedPieceGoes2000DownAndWakesItsColliders) {
    TrackPiece& p = *AddPieces(T::ZForestStaight).front();
    // The drop is relative to the height the piece has: 1600 - 2000 = -400.
    p.transform().SetPosition({0, 1600, 0});
    std::vector<engine::BoxCollider*> boxes;
    p.gameObject().GetComponentsInChildren(boxes);
    ASSERT_FALSE(boxes.empty());
    // A collider may have been switched off while the piece was in use. It must be on again when
    // the piece is next laid, so dropping restores it.
    boxes.front()->SetEnabled(false);
    p.SetEnabled(true);
    p.Deactivate();
    EXPECT_FLOAT_EQ(p.transform().position().y, -400);
    EXPECT_TRUE(boxes.front()->enabled());
    EXPECT_FALSE(p.perFrameWork());
}

TEST_F(TrackPieceTest, AMaterialPairsWithItsFadeoutPartnerBothWays) {
    auto opaque = std::make_shared<engine::Material>("Lit", "Rock");
    auto fade = std::make_shared<engine::Material>("Lit", "Rock_fadeout");
    auto other = std::make_shared<engine::Material>("Lit", "Snow_fadeout");
    // Partners are matched by name, with or without the ending "_fadeout", and the rest of the
    // name must agree, so Snow_fadeout is passed over. Null entries in the list are skipped.
    EXPECT_EQ(TrackPiece::TrackRenderer::GetMaterial(opaque, {nullptr, other, fade}), fade);
    EXPECT_EQ(TrackPiece::TrackRenderer::GetMaterial(fade, {opaque}), opaque);
    // Snow_fadeout would need a material named Snow. Null tells the caller that there is no
    // partner.
    EXPECT_EQ(TrackPiece::TrackRenderer::GetMaterial(other, {opaque, fade}), nullptr);
    EXPECT_EQ(TrackPiece::TrackRenderer::GetMaterial(nullptr, {opaque}), nullptr);
}

TEST_F(TrackPieceTest, RenderersTurnOpaqueOnceTheCameraIsNearAndStayThen) {
    // A swap takes its partner from these two lists, so they are filled before the piece is built.
    track_->TrackMaterials = PieceTemplates::OpaqueMaterials();
    track_->TrackFadeMaterials = PieceTemplates::FadeMaterials();
    TrackPiece& p = *AddPieces(T::ZMineStaight).front();
    // Counts by the name of the material actually on each renderer, not by the UsingOpaque flag,
    // so the visible result is what is tested.
    auto fading = [&] {
        int n = 0;
        for (const TrackPiece::TrackRenderer& r : p.opaqueRendersDic)
            n += r.render->sharedMaterial()->name.ends_with("_fadeout") ? 1 : 0;
        return n;
    };
    const int all = static_cast<int>(p.opaqueRendersDic.size());
    ASSERT_GT(all, 0);
    EXPECT_EQ(fading(), all);
    p.transform().SetPosition({0, 0, 0});
    p.Activate();
    p.SetEnabled(true);
    // Set by hand because the piece does not go through the track's own laying here.
    track_->activeTrackPieces = {&p};
    engine::Transform& camera = scene.CreateObject("camera").transform();
    track_->fadeViewer = &camera;
    camera.SetPosition({0, 50, -1000});
    p.LateUpdate();
    EXPECT_EQ(fading(), all) << "far away";
    camera.SetPosition({0, 50, -300});
    p.LateUpdate();
    const int left = fading();
    EXPECT_LT(left, all);
    // handelRenders holds the renderers still waiting to switch, so it shrinks as they turn opaque
    // and matches the number still fading.
    EXPECT_EQ(static_cast<int>(p.handelRenders.size()), left);
    // Moving away does not undo a switch; only dropping the piece makes its renderers fade again.
    camera.SetPosition({0, 50, -2000});
    p.LateUpdate();
    EXPECT_EQ(fading(), left) << "switched ones stay opaque";
    p.Deactivate();
    EXPECT_EQ(fading(), all) << "dropped: fading again";
    // Laid again, as every piece is many times a run: each renderer swaps to the same partners again.
    p.transform().SetPosition({0, 0, 0});
    p.Activate();
    p.SetEnabled(true);
    camera.SetPosition({0, 50, -300});
    p.LateUpdate();
    EXPECT_EQ(fading(), left) << "laid again";
    // Flag and material must agree for each renderer, since a stale flag would make a later swap
    // go the wrong way or not happen.
    for (const TrackPiece::TrackRenderer& r : p.opaqueRendersDic)
        EXPECT_EQ(r.render->sharedMaterial()->name.ends_with("_fadeout"), !r.UsingOpaque);
}

// The fade tests the whole piece before its renderers: that must never hold back one that the camera has come
// near, however the piece is turned or stretched, wherever its renderers lie on it.
TEST_F(TrackPieceTest, EachRendererTurnsOpaqueOnTheFrameTheCameraComesNearItWhereverThePieceLies) {
    track_->TrackMaterials = PieceTemplates::OpaqueMaterials();
    track_->TrackFadeMaterials = PieceTemplates::FadeMaterials();
    struct Placement {
        Vec3 position;
        float yaw;
        Vec3 scale;
    };
    engine::Transform& camera = scene.CreateObject("camera").transform();
    track_->fadeViewer = &camera;
    const float reach = track_->aheadAlpha;
    // The placements cover a plain, a moved and turned, a stretched and a shrunk piece, as a test
    // on the whole piece could go wrong through either its rotation or its scale.
    for (const Placement& at : {Placement{{0, 0, 0}, 0, {1, 1, 1}}, Placement{{500, -20, 3000}, 90, {1, 1, 1}},
                                Placement{{-40, 0, 800}, 30, {2.5f, 1, 3}}, Placement{{0, 0, 0}, 180, {0.5f, 1, 0.5f}}})
    for (const float towards : {1.0f, -1.0f}) {  // from behind the piece's start, and from beyond its end
        TrackPiece& p = *AddPieces(T::ZMineStaight).front();
        p.transform().SetPosition(at.position);
        p.transform().SetEulerAngles({0, at.yaw, 0});
        p.transform().SetLocalScale(at.scale);
        p.Activate();
        p.SetEnabled(true);
        track_->activeTrackPieces = {&p};
        ASSERT_FALSE(p.opaqueRendersDic.empty());
        // Remembers which renderers should have turned so far. An entry stays true once set, as a
        // renderer stays opaque when the camera moves on.
        std::vector<bool> turned(p.opaqueRendersDic.size(), false);
        const Vec3 ahead = p.transform().TransformVector({0, 0, 1});
        // Steps of 7 stand for frames. Going forwards the camera runs from -1500 to 1496 along the
        // piece's axis, going backwards from 2500 to -496, so it passes the start from both sides.
        for (float step = 0; step <= 3000; step += 7) {
            const float along = towards > 0 ? -1500 + step : 2500 - step;
            camera.SetPosition(at.position + ahead * along + Vec3(35, 50, 0));
            p.LateUpdate();
            for (std::size_t i = 0; i < turned.size(); ++i) {
                const TrackPiece::TrackRenderer& r = p.opaqueRendersDic[i];
                const Vec3 centre = p.transform().TransformPoint(r.bounds.center());
                const float depth = r.bounds.size().z;
                const float dx = centre.x - camera.position().x, dz = centre.z - camera.position().z;
                // The expected rule, worked out renderer by renderer without any test on the whole
                // piece: the horizontal distance to the centre must be at most the reach less the
                // renderer's depth. Height is left out, so the camera's 50 does not count. A
                // renderer as deep as the reach or deeper does not switch.
                turned[i] = turned[i] || (depth < reach && std::sqrt(dx * dx + dz * dz) <= reach - depth);
                // Compared on each step, so a switch that comes one frame early or late fails, not
                // just one that never comes.
                ASSERT_EQ(r.UsingOpaque, turned[i])
                    << "renderer " << i << ", camera " << along << " along, yaw " << at.yaw << ", going " << towards;
            }
        }
        p.Deactivate();
    }
}

TEST_F(TrackPieceTest, InvincibleObjectsFollowTheSprintFromThePieceOnAlongBothRoutes) {
    std::vector<engine::GameObject*> shown;
    auto piece = [&]() -> TrackPiece& {
        // The list of locations is empty so that the fixture adds no TrackPieceData of its own
        // beside the one made here. The contents have to be in place before the TrackPiece is
        // added, because it collects them as it wakes.
        TrackPiece& p = AddPathPiece(T::ZForestStaight, {}, 40, [&](engine::GameObject& o) {
            engine::GameObject& star = scene.CreateObject("invincible", &o.transform());
            TrackPieceData& data = o.AddComponent<TrackPieceData>();
            data.InvincibleObjects.push_back(&star.transform());
            shown.push_back(&star);
        });
        return p;
    };
    TrackPiece& a = piece();
    TrackPiece& b = piece();
    TrackPiece& c = piece();
    // A fork has two successors. The call is made on the first piece alone, so the stars of b and
    // c can change only if both links are followed.
    a.NextTrackPiece = &b;
    a.Alternate_NextTrackPiece = &c;
    a.ShowInvincibleRecursiveVisibility(false, true);
    for (engine::GameObject* o : shown) EXPECT_TRUE(o->activeSelf());
    // The track keeps the state as well, beyond the pieces that are linked at the time of the
    // call.
    EXPECT_TRUE(track_->showInvincibleRecursiveVisibility);
    a.ShowInvincibleRecursiveVisibility(false, false);
    for (engine::GameObject* o : shown) EXPECT_FALSE(o->activeSelf());
}

// Clearing the road hides the flagged obstacles that start before the line: the top flagged one of each
// branch (not those below it), inactive branches included, never the piece itself nor an untouched one.
// A laid piece visits the list its lay collected; one never laid walks its tree: both hide the same.
TEST_F(TrackPieceTest, ClearingTheRoadHidesTheTopFlaggedObstaclesBeforeTheLineLaidOrNot) {
    // A parent must come earlier in the list, since its transform is looked up while the child is
    // being created.
    struct Node {
        const char* name;
        int parent;  // index of an earlier node, -1 for the piece
        float z;
        bool flagged, untouched, inactive, hidden;
    };
    // The line is at 40. "below a" lies at -5 + 10 = 5, before the line, but its parent is already
    // hidden, so it is left alone. "d" and "h" are reached through parents without a flag, the
    // latter through an inactive one, while "past the line" starts at 60.
    const std::vector<Node> nodes = {
        {"a", -1, 10, true, false, false, true},   {"below a", 0, -5, true, false, false, false},
        {"plain", -1, 0, false, false, false, false}, {"d", 2, 20, true, false, false, true},
        {"past the line", 2, 60, true, false, false, false}, {"untouched", -1, 30, true, true, false, false},
        {"asleep", -1, 0, false, false, true, false}, {"h", 6, 15, true, false, false, true},
    };
    std::vector<TrackPiece*> pieces = AddPieces(T::ZForestStaight, 2);
    std::vector<std::vector<engine::Transform*>> made;
    for (TrackPiece* p : pieces) {
        // Puts the start of the piece at track z 0, so the nodes' z values can be read directly
        // against the line.
        p->lastZ = p->EstimateLength;
        // The piece carries a flag too, to prove that the search begins with its children.
        p->gameObject().AddComponent<FlagObject>();
        std::vector<engine::Transform*>& ts = made.emplace_back();
        for (const Node& n : nodes) {
            engine::Transform& parent = n.parent < 0 ? p->transform() : *ts[static_cast<std::size_t>(n.parent)];
            engine::GameObject& o = scene.CreateObject(n.name, &parent);
            o.transform().SetLocalPosition({0, 0, n.z});
            if (n.flagged) o.AddComponent<FlagObject>();
            // Layer 16 marks an object that clearing must leave alone even though it is flagged
            // and before the line.
            if (n.untouched) o.SetLayer(16);
            if (n.inactive) o.SetActive(false);
            ts.push_back(&o.transform());
        }
    }
    // Only the second piece gets its list, so the first has to walk its tree and the two ways can
    // be compared.
    pieces[1]->CollectHooks();  // as its lay does
    for (TrackPiece* p : pieces) p->DeactivateObstacles(40);
    for (std::size_t k = 0; k < 2; ++k) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(made[k][i]->localPosition().y != 0, nodes[i].hidden) << nodes[i].name << " on piece " << k;
        // Both pieces are still at the height where the fixture parked them.
        EXPECT_EQ(pieces[k]->transform().localPosition().y, -10000) << "the piece itself stays";
    }
    // The template brings obstacles that are not in the node list. Equal counts show that both
    // ways treat those alike as well.
    EXPECT_EQ(pieces[1]->hiddenObstacles.size(), pieces[0]->hiddenObstacles.size()) << "the piece's own obstacles too";
}

}  // namespace
}  // namespace game
