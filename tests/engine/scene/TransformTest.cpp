/*
 * Checks the geometry and the hierarchy of Transform: axes, Euler angles, parenting, sibling
 * order, conversions between local and world space, and turning or moving. Objects are made in the
 * fixture's scene through Make, posed through the setters and read back in world or local terms.
 * Vectors are compared with Near and rotations with DegreesBetween, since float results are not
 * exact and one rotation can be written in several ways. Most expected values follow from one
 * fact: a yaw of 90 takes +z to +x and +x to -z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// Compares the distance between the points, not each axis by itself. A NaN in either vector fails
// the comparison and so ends up as a failure that prints both.
testing::AssertionResult Near(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    if (glm::length(got - want) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not ("
                                       << want.x << ", " << want.y << ", " << want.z << ")";
}

/// Angle in degrees between two rotations.
float DegreesBetween(const Quat& a, const Quat& b) {
    // atan2 of the relative rotation, not acos of a dot product: acos cannot resolve small angles in float.
    const Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    // A quaternion and its negative are the same rotation, so the absolute value of w picks the
    // shorter way round and the result lies between 0 and 180. For a quarter turn, w and the
    // length are both about 0.707, atan2 gives 45 degrees, and doubling gives 90.
    return glm::degrees(2.0f * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

// Difference of two angles in degrees on the circle, so that 350 and 10 are close: 340 one way, 20
// the other, and 20 is returned. The fmod comes first because inputs may be whole turns apart: 330
// and -30 differ by 360, which becomes 0.
float AngleDiff(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class TransformTest : public tests::EngineTest {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) { return scene.CreateObject(name, parent).transform(); }
};

TEST_F(TransformTest, AxesAreLeftHanded) {
    Transform& t = Make("t");
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(t.right(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
    t.SetEulerAngles({0, 90, 0});  // turn right
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.right(), {0, 0, -1}));
    t.SetEulerAngles({90, 0, 0});  // pitch down
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 0, 1}));
}

// Read back, angles lie in [0, 360) and give the same rotation; away from the poles they are the very
// angles that were set.
TEST_F(TransformTest, EulerAnglesRoundTrip) {
    struct Case {
        Vec3 set;
        // Empty where only the rotation can be compared, because the angles read back need not be
        // the ones set.
        std::optional<Vec3> readBack;
    };
    // A pitch past 90 comes back folded: 120 reads as 180 - 120 = 60, with half a turn added to
    // yaw and roll, so {120, 10, 0} gives {60, 190, 180}. Negative angles gain a full turn, -30
    // becoming 330.
    const Case cases[] = {
        {{0, 0, 0}, Vec3{0, 0, 0}},
        {{30, 45, 60}, Vec3{30, 45, 60}},
        {{-30, -45, -60}, Vec3{330, 315, 300}},
        {{10, 370, -360}, Vec3{10, 10, 0}},
        {{0, 180, 0}, Vec3{0, 180, 0}},
        {{45, 0, 179.5f}, Vec3{45, 0, 179.5f}},
        {{89, 30, 20}, Vec3{89, 30, 20}},
        {{89.9f, 30, 20}, Vec3{89.9f, 30, 20}},
        {{-89.9f, 200, 100}, Vec3{270.1f, 200, 100}},
        {{90, 30, 0}, Vec3{90, 30, 0}},
        {{90, 30, 20}, std::nullopt},  // pole: the same rotation, other angles
        {{-90, 0, 45}, std::nullopt},
        {{120, 10, 0}, Vec3{60, 190, 180}},
        {{1e-4f, 359.9999f, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set (" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")");
        Transform& t = Make("t");
        t.SetLocalEulerAngles(c.set);
        const Vec3 got = t.localEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            // The bound is strict because wrapping can break it: in float, -1e-6 + 360 rounds to
            // exactly 360.
            EXPECT_LT(got[i], 360.0f);
        }
        // Comparing rotations holds for every case, at the poles too, where yaw and roll turn
        // about the same axis and only their combination is fixed.
        EXPECT_LT(DegreesBetween(Transform::QuatFromEuler(got), Transform::QuatFromEuler(c.set)), 0.01f);
        if (c.readBack) {
            // Compared on the circle, so that a reading just under 360 still matches an expected
            // 0.
            for (int i = 0; i < 3; ++i) EXPECT_LT(AngleDiff(got[i], (*c.readBack)[i]), 0.01f) << "axis " << i;
        }
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    Transform& kept = Make("kept");
    kept.SetPosition({0, 0, 5});
    kept.SetEulerAngles({0, 30, 0});
    kept.SetParent(&parent, true);
    EXPECT_TRUE(Near(kept.position(), {0, 0, 5}));
    EXPECT_LT(DegreesBetween(kept.rotation(), Transform::QuatFromEuler({0, 30, 0})), 0.01f);
    EXPECT_TRUE(Near(kept.lossyScale(), {1, 1, 1}));
    // The parent's scale of 2 has to be undone locally for the world scale to stay 1: 1 / 2 = 0.5.
    EXPECT_TRUE(Near(kept.localScale(), {0.5f, 0.5f, 0.5f}));

    Transform& local = Make("local");
    local.SetLocalPosition({0, 0, 5});
    local.SetParent(&parent, false);
    EXPECT_TRUE(Near(local.localPosition(), {0, 0, 5}));
    // The local 5 becomes 5 * 2 = 10 along the parent's forward, which is +x, and the parent's own
    // x of 10 makes 20.
    EXPECT_TRUE(Near(local.position(), {20, 0, 0})) << "5 forward of a parent turned right, scaled 2";
    EXPECT_TRUE(Near(local.forward(), {1, 0, 0}));

    // Back to the root keeping the world pose.
    local.SetParent(nullptr);
    EXPECT_TRUE(Near(local.position(), {20, 0, 0}));
    // With no parent left to supply it, the world scale of 2 moves into the local scale.
    EXPECT_TRUE(Near(local.localScale(), {2, 2, 2}));
}

TEST_F(TransformTest, ChildrenKeepTheirOrder) {
    Transform& parent = Make("parent");
    Transform& a = Make("a", &parent);
    Transform& b = Make("b", &parent);
    Transform& c = Make("c");
    c.SetParent(&parent);
    EXPECT_EQ(parent.children(), (std::vector<Transform*>{&a, &b, &c}));
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetSiblingIndex(0);
    EXPECT_EQ(parent.children(), (std::vector<Transform*>{&c, &a, &b}));
    EXPECT_EQ(parent.GetChild(1), &a);
    // An index one past the last child gives null, not an access out of range.
    EXPECT_EQ(parent.GetChild(3), nullptr);
    // Moves a one level down: it leaves the parent's list, yet still counts as its child, and
    // root() now climbs two steps.
    a.SetParent(&b);
    EXPECT_EQ(parent.children(), (std::vector<Transform*>{&c, &b}));
    EXPECT_TRUE(a.IsChildOf(parent));
    EXPECT_EQ(&a.root(), &parent);

    parent.SetParent(&a);  // would make a cycle
    // The refused call leaves both ends as they were, so walking up from a still ends at parent.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(a.parent(), &b);
}

TEST_F(TransformTest, PointsAndDirectionsGoThereAndBack) {
    Transform& root = Make("root");
    root.SetPosition({3, -2, 7});
    root.SetEulerAngles({20, 40, 60});
    // Uneven scales above rotated children shear the leaf's space. No single position, rotation
    // and scale describes that in the world, so the way back has to undo the whole chain.
    root.SetLocalScale({2, 1, 0.5f});
    Transform& mid = Make("mid", &root);
    mid.SetLocalPosition({1, 2, 3});
    mid.SetLocalEulerAngles({-35, 170, 5});
    mid.SetLocalScale({1.5f, 3, 1});
    Transform& leaf = Make("leaf", &mid);
    leaf.SetLocalPosition({-4, 0.5f, 2});
    leaf.SetLocalEulerAngles({0, 0, 90});

    for (const Vec3& p : {Vec3(0), Vec3(1, 2, 3), Vec3(-10, 5, 0.25f), Vec3(100, -100, 42)}) {
        SCOPED_TRACE(testing::Message() << p.x << " " << p.y << " " << p.z);
        // Both orders are checked, since a wrong inverse could pass one of them by luck. The
        // tolerance is wider than the default because the points reach 100 and float error grows
        // with size.
        EXPECT_TRUE(Near(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(leaf.TransformPoint(leaf.InverseTransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(leaf.InverseTransformDirection(leaf.TransformDirection(p)), p, 1e-3f));
        EXPECT_TRUE(Near(leaf.InverseTransformVector(leaf.TransformVector(p)), p, 1e-3f));
        EXPECT_NEAR(glm::length(leaf.TransformDirection(p)), glm::length(p), 1e-3f) << "directions ignore scale";
    }
    EXPECT_TRUE(Near(leaf.TransformPoint(Vec3(0)), leaf.position()));
    Transform& scaled = Make("scaled");
    scaled.SetEulerAngles({0, 90, 0});
    scaled.SetLocalScale({2, 1, 1});
    scaled.SetPosition({9, 9, 9});
    // Scale comes before rotation: x grows from 1 to 2, then the yaw of 90 takes +x to -z.
    EXPECT_TRUE(Near(scaled.TransformVector({1, 0, 0}), {0, 0, -2})) << "vectors: rotation and scale";
    EXPECT_TRUE(Near(scaled.TransformDirection({1, 0, 0}), {0, 0, -1})) << "directions: rotation only";
    // The same vector as above added to the position: 9 - 2 = 7 on z.
    EXPECT_TRUE(Near(scaled.TransformPoint({1, 0, 0}), {9, 9, 7}));

    // Setting a world pose under that hierarchy lands exactly there.
    leaf.SetPosition({5, 6, 7});
    // The setter has to take the world point back through both parents, shear included, to find
    // the local position.
    EXPECT_TRUE(Near(leaf.position(), {5, 6, 7}, 1e-3f));
    const Quat want = Transform::QuatFromEuler({10, 20, 30});
    leaf.SetRotation(want);
    EXPECT_LT(DegreesBetween(leaf.rotation(), want), 0.01f);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = Make("t");
    t.SetPosition({1, 2, 3});
    // Seen from (1, 2, 3), the targets lie ahead, to the right, behind, off every axis, straight
    // up and straight down.
    for (const Vec3& target : {Vec3(1, 2, 13), Vec3(11, 2, 3), Vec3(1, 2, -7), Vec3(-2, 6, 8), Vec3(1, 12, 3),
                               Vec3(1, -8, 3)}) {
        SCOPED_TRACE(testing::Message() << target.x << " " << target.y << " " << target.z);
        t.LookAt(target);
        EXPECT_TRUE(Near(t.forward(), glm::normalize(target - t.position())));
        EXPECT_NEAR(glm::dot(t.right(), t.forward()), 0.0f, 1e-4f);
        EXPECT_NEAR(t.right().y, 0.0f, 1e-4f) << "no roll";
        // The object must never end upside down. Looking straight up or down leaves its up axis
        // horizontal, where the product is 0, hence the small slack below zero.
        EXPECT_GE(glm::dot(t.up(), Vec3(0, 1, 0)), -1e-4f);
    }
    // Straight up or down is a pitch: right stays +x.
    t.LookAt({1, 12, 3});
    EXPECT_TRUE(Near(t.right(), {1, 0, 0}));
    t.LookAt({1, -8, 3});
    EXPECT_TRUE(Near(t.right(), {1, 0, 0}));

    // Starts from no rotation, so that any change made by the next call would show in forward.
    t.SetEulerAngles({0, 0, 0});
    t.LookAt(t.position());  // no direction: nothing changes
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    // A zero vector has no direction to normalize; the result here leaves +z where it is.
    EXPECT_TRUE(Near(Transform::LookRotation(Vec3(0)) * Vec3(0, 0, 1), {0, 0, 1}));
}

TEST_F(TransformTest, RotateAroundAndRotate) {
    Transform& t = Make("t");
    t.SetPosition({5, 1, 0});
    t.RotateAround({0, 1, 0}, {0, 1, 0}, 90);
    // Only the offset from the pivot turns: (5, 1, 0) - (0, 1, 0) is (5, 0, 0), a yaw of 90 makes
    // it (0, 0, -5), and adding the pivot back gives (0, 1, -5).
    EXPECT_TRUE(Near(t.position(), {0, 1, -5}));
    // The object turns along with its position, as if fixed to the pivot.
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    t.RotateAround({0, 0, 0}, {0, 0, 0}, 45);  // no axis: nothing
    EXPECT_TRUE(Near(t.position(), {0, 1, -5}));

    Transform& r = Make("r");
    r.SetEulerAngles({0, 90, 0});
    r.Rotate({90, 0, 0});  // about its own right axis (world -z): pitches down
    EXPECT_TRUE(Near(r.forward(), {0, -1, 0}));
    r.SetEulerAngles({0, 90, 0});
    r.Rotate({90, 0, 0}, true);  // about world x: the forward (+x) stays
    EXPECT_TRUE(Near(r.forward(), {1, 0, 0}));
    r.Translate({0, 0, 2});  // along its forward
    // Rotating has not moved r from the origin, so the 2 along its forward land on x; the next
    // step, in world axes, adds 2 on z.
    EXPECT_TRUE(Near(r.position(), {2, 0, 0}));
    r.Translate({0, 0, 2}, true);
    EXPECT_TRUE(Near(r.position(), {2, 0, 2}));
}

}  // namespace
