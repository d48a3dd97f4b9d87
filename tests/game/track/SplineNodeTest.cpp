/*
 * Checks the spline nodes from the bare cubic up to linked nodes in a scene. A segment runs from
 * one node through its forward handle and the next node's backward handle to that next node, with
 * handles given in node space, so rotation and scale shape the curve. The tests connect nodes,
 * compare points and tangents with values worked out by hand, and then cover the editing
 * operations that add nodes and adjust handles. A node without a neighbour has to give a defined
 * result as well.
 */
#include "game/track/SplineNode.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::Vec3;

// A NaN in the result fails too, since comparing it with the limit is false.
void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_LT(glm::distance(got, want), 1e-4f) << what << ": got " << got.x << "," << got.y << "," << got.z;
}

TEST(SplineNodeMath, TheCubicStartsAndEndsOnItsPointsAndMatchesItsBernsteinForm) {
    const Vec3 p1{1, 2, 3}, c1{4, -1, 0}, c2{-2, 5, 1}, p2{6, 0, -4};
    // The ends 0 and 1 must give p1 and p2 themselves; 0.3 is there because a mix-up of t and 1 -
    // t would not show at the middle for the weights alone.
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        const float u = 1 - t;
        const Vec3 want = u * u * u * p1 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p2;
        ExpectNear(SplineNode::Bezier(p1, c1, c2, p2, t), want, "point");
        EXPECT_NEAR(SplineNode::Bezier(p1.y, c1.y, c2.y, p2.y, t), want.y, 1e-4f) << t;
        // The tangent is the curve's rate of change.
        const float h = 1e-3f;
        // The central difference samples just outside 0 to 1 at the ends, so Bezier must not clamp
        // t: clamped, the slope there would come out at half its size. The wider limit of 0.02
        // leaves room for float rounding, which dividing by 0.002 magnifies 500 times.
        const Vec3 slope = (SplineNode::Bezier(p1, c1, c2, p2, t + h) - SplineNode::Bezier(p1, c1, c2, p2, t - h)) / (2 * h);
        EXPECT_LT(glm::distance(SplineNode::BezierTangent(p1, c1, c2, p2, t), slope), 0.02f) << t;
        EXPECT_NEAR(SplineNode::BezierTangent(p1.z, c1.z, c2.z, p2.z, t), SplineNode::BezierTangent(p1, c1, c2, p2, t).z, 1e-4f);
    }
    // With these points the start tangent is 3 * (3, -3, -3) = (9, -9, -9) and the end tangent 3 *
    // (8, -5, -5) = (24, -15, -15).
    ExpectNear(SplineNode::BezierTangent(p1, c1, c2, p2, 0), 3.0f * (c1 - p1), "tangent at the start");
    ExpectNear(SplineNode::BezierTangent(p1, c1, c2, p2, 1), 3.0f * (p2 - c2), "tangent at the end");
}

class SplineNodeTest : public tests::EngineTest {
protected:
    // Position and angles are set in world space, also under a parent, while the scale is local. A
    // test can therefore state where a node stands without working through its holder's transform.
    SplineNode& Node(const char* name, const Vec3& at, const Vec3& euler = Vec3(0.0f), float scale = 1,
                     engine::Transform* parent = nullptr) {
        engine::GameObject& o = scene.CreateObject(name, parent);
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(euler);
        o.transform().SetLocalScale(Vec3(scale));
        return o.AddComponent<SplineNode>();
    }
};

TEST_F(SplineNodeTest, AChainOfThreeNodesPassesThroughEachAndTurnsSmoothlyAtTheJoin) {
    // a at the origin; b turned a quarter about y, so its handles point along -z and +z; c twice the
    // size, so its backward handle reaches 6 back along x. Default handles: (3, 0, 0) and (-3, 0, 0).
    SplineNode& a = Node("a", {0, 0, 0});
    SplineNode& b = Node("b", {10, 0, 0}, {0, 90, 0});
    SplineNode& c = Node("c", {10, 0, -10}, {0, 0, 0}, 2);
    // Linking has a member and a static form; both are used here, and the curve cases below depend
    // on both links.
    a.Connect(b);
    SplineNode::Connect(b, c);
    ExpectNear(b.NextPos(), {10, 0, -3}, "b's forward handle");
    ExpectNear(b.LastPos(), {10, 0, 3}, "b's backward handle");

    struct Case {
        const SplineNode* node;
        float t;
        Vec3 point, tangent;
        const char* what;
    };
    // From a to b the control points are (0, 0, 0), (3, 0, 0), (10, 0, 3) and (10, 0, 0). At 0.5
    // they weigh 1, 3, 3, 1 over 8: x = (9 + 30 + 10) / 8 = 6.125 and z = 9 / 8 = 1.125. The end
    // tangent at c is three times its scaled handle of 6, hence 18.
    const Case cases[] = {
        {&a, 0, {0, 0, 0}, {9, 0, 0}, "a's start"},
        {&a, 0.5f, {6.125f, 0, 1.125f}, {12.75f, 0, 2.25f}, "a's middle"},
        {&a, 1, {10, 0, 0}, {0, 0, -9}, "a's end"},
        {&b, 0, {10, 0, 0}, {0, 0, -9}, "b's start: the same point and tangent as a's end"},
        {&b, 1, {10, 0, -10}, {18, 0, 0}, "b's end"},
        {&c, 0.4f, {10, 0, -10}, {0, 0, 0}, "c has no next: its position, no direction"},
    };
    for (const Case& k : cases) {
        ExpectNear(k.node->Bezier(k.t), k.point, k.what);
        ExpectNear(k.node->BezierTangent(k.t), k.tangent, k.what);
    }
    // Between two given nodes, linked or not.
    ExpectNear(SplineNode::Bezier(a, b, 0.5f), a.Bezier(0.5f), "a to b");
    // The link from a to b plays no part here: c's backward handle is at (4, 0, -10), so x = (9 +
    // 12 + 10) / 8 = 3.875 and z = (-30 - 10) / 8 = -5.
    ExpectNear(SplineNode::Bezier(a, c, 0.5f), {3.875f, 0, -5}, "a to c");
    ExpectNear(SplineNode::BezierTangent(a, c, 1), {18, 0, 0}, "a to c, at c");
}

TEST_F(SplineNodeTest, TheLocalCurveIsTheSameSegmentSeenFromTheNode) {
    // The holder is moved and turned, and the node under it is turned and scaled, so a local curve
    // that left out one of these would not map back onto the world curve.
    engine::GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetPosition({5, 1, 2});
    holder.transform().SetEulerAngles({0, 30, 0});
    SplineNode& a = Node("a", {7, 3, 4}, {10, 45, 0}, 1.5f, &holder.transform());
    SplineNode& b = Node("b", {20, -2, 9}, {0, -60, 20});
    b.cpLast = {-1, 2, -4};
    a.Connect(b);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) ExpectNear(a.transform().TransformPoint(a.LocalBezier(t)), a.Bezier(t), "mapped back");
    ExpectNear(a.LocalBezier(0), Vec3(0.0f), "it starts at the node");
    // Without a next node the curve is the node itself: the origin of its own space.
    ExpectNear(b.LocalBezier(0.5f), Vec3(0.0f), "b alone");
}

// The new node is placed 3 units off, whatever the handle's length: (0, 0, 0.5) leads to (0, 0,
// 3). Neither the node's rotation nor the holder's turns that direction; with a quarter turn about
// y applied, (3, 0, 0) would have become (0, 0, -3).
TEST_F(SplineNodeTest, ANewNodeGoesThreeOnAlongTheForwardHandleTakenAsAWorldDirection) {
    engine::GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetEulerAngles({0, 45, 0});
    struct Case {
        Vec3 euler, cpNext, want;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}},
        {{0, 90, 0}, {3, 0, 0}, {3, 0, 0}},
        {{30, 200, 15}, {3, 0, 0}, {3, 0, 0}},
        {{0, 90, 0}, {0, 0, 0.5f}, {0, 0, 3}},
        {{0, 90, 0}, {0, 0, 0}, {0, 0, 0}},  // no direction: on the node, not NaN
    };
    for (const Case& c : cases) {
        SplineNode& from = Node("from", {0, 0, 0}, c.euler, 1, &holder.transform());
        from.cpNext = c.cpNext;
        // A value unlike the default handle shows that the new node copies its source's handles
        // and does not start with fresh ones.
        from.cpLast = {-1, -2, -3};
        SplineNode& made = from.CreateNew();
        ExpectNear(made.Pos(), c.want, "position");
        EXPECT_EQ(made.gameObject().name, "SplineNode");
        EXPECT_EQ(made.transform().parent(), &holder.transform());
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_LT(glm::distance(glm::abs(glm::dot(made.transform().rotation(), from.transform().rotation())), 1.0f), 1e-5f);
        EXPECT_EQ(from.next, &made);
        EXPECT_EQ(made.last, &from);
        EXPECT_EQ(made.cpNext, c.cpNext);
        EXPECT_EQ(made.cpLast, Vec3(-1, -2, -3));
    }
}

// Normalizing keeps a handle's direction and sets its length from the distance to the neighbour on
// that side; here that is 10, so about 3.18. Matching does the reverse: the handle keeps its
// length and takes the direction opposite the other one, so (-1, 0, 0) against (3, 4, 0) becomes
// (-0.6, -0.8, 0).
TEST_F(SplineNodeTest, HandlesAreNormalizedToTheDistanceOverPiAndMatchedOppositeEachOther) {
    SplineNode& a = Node("a", {0, 0, 0});
    SplineNode& b = Node("b", {0, 6, 8});
    SplineNode& alone = Node("alone", {50, 0, 0});
    a.Connect(b);
    const float d = 10 / std::numbers::pi_v<float>;
    struct Case {
        SplineNode* node;
        void (SplineNode::*op)();
        Vec3 cpNext, cpLast, wantNext, wantLast;
        const char* what;
    };
    const Case cases[] = {
        {&a, &SplineNode::NormalizeFront, {0, 4, 0}, {-3, 0, 0}, {0, d, 0}, {-3, 0, 0}, "front, to next"},
        {&b, &SplineNode::NormalizeBack, {3, 0, 0}, {0, 0, -0.5f}, {3, 0, 0}, {0, 0, -d}, "back, to last"},
        {&b, &SplineNode::NormalizeFront, {3, 0, 0}, {-3, 0, 0}, {3, 0, 0}, {-3, 0, 0}, "front without next"},
        {&alone, &SplineNode::NormalizeBack, {3, 0, 0}, {-3, 0, 0}, {3, 0, 0}, {-3, 0, 0}, "back without last"},
        {&a, &SplineNode::FrontMatchBack, {5, 0, 0}, {0, 0, -2}, {0, 0, 5}, {0, 0, -2}, "front to back"},
        {&a, &SplineNode::BackMatchFront, {3, 4, 0}, {-1, 0, 0}, {3, 4, 0}, {-0.6f, -0.8f, 0}, "back to front"},
        {&a, &SplineNode::FrontMatchBack, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, "no back direction"},
    };
    for (const Case& c : cases) {
        // The cases share their nodes, so both handles are set anew each time, and both are
        // checked, as an operation may change only its own side.
        c.node->cpNext = c.cpNext;
        c.node->cpLast = c.cpLast;
        (c.node->*c.op)();
        ExpectNear(c.node->cpNext, c.wantNext, c.what);
        ExpectNear(c.node->cpLast, c.wantLast, c.what);
    }
}

TEST_F(SplineNodeTest, ADestroyedNodeIsNoLongerLinked) {
    SplineNode& a = Node("a", {0, 0, 0});
    SplineNode& b = Node("b", {10, 0, 0});
    SplineNode& c = Node("c", {20, 0, 0});
    a.Connect(b);
    b.Connect(c);
    // The gap is not closed: a and c end up without a neighbour there and are not joined to each
    // other. With no next node, a's curve falls back to its own position.
    scene.Destroy(b.gameObject());
    Frame();
    EXPECT_EQ(a.next, nullptr);
    EXPECT_EQ(c.last, nullptr);
    ExpectNear(a.Bezier(0.5f), {0, 0, 0}, "a alone");
}

}  // namespace
}  // namespace game
