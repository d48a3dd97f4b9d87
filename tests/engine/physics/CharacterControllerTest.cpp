/*
 * Moves a character controller through small hand-built worlds and checks where it stops, which
 * sides it reports and which hits its handlers get. Tests place boxes, create a controller, often
 * attach a recorder, and call Move(), whose result can be read at once without a physics step.
 * Expected positions are worked out from the box faces: the default body reaches 1 up and down and
 * 0.5 sideways from its centre, and comes to rest a skin width short of a surface. The last test
 * swaps worked numbers for random solids and checks that no overlap appears.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/PhysicsFixture.h"

namespace tests {
namespace {

using engine::CollisionFlags;
using engine::HasFlag;
using engine::Vec3;

constexpr float kSkin = 0.08f;  // the controller's default skin width

class PhysicsControllerTest : public PhysicsTest {
protected:
    // A floor whose top is at y = 0.
    engine::BoxCollider& Floor() { return Box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
    // Holds only for a body of half height 1 centred on its object, as Controller() makes them; a
    // scale or another centre would shift it.
    static float Bottom(engine::CharacterController& c) { return c.transform().position().y - 1.0f; }
};

TEST_F(PhysicsControllerTest, LandsOnABoxAndStaysGroundedWhileRunning) {
    auto& floor = Floor();
    auto& c = Controller(Vec3(0, 3, 0));
    auto& rec = Recorder(c);

    // The bottom starts at 3 - 1 = 2 and stops 0.08 above the floor, so 1.92 of the 5 are
    // travelled.
    EXPECT_EQ(c.Move(Vec3(0, -5, 0)), CollisionFlags::Below);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(Bottom(c), kSkin, 0.01f);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(rec.hits[0].collider, &floor);
    EXPECT_EQ(rec.hits[0].controller, &c);
    EXPECT_NEAR(rec.hits[0].normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(rec.hits[0].point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(rec.hits[0].moveLength, 2.0f - kSkin, 0.01f);
    EXPECT_NEAR(rec.hits[0].moveDirection.y, -1.0f, 1e-6f);
    // Velocity is the way really covered, not the one asked for, over a time step of 0.02 s: -1.92
    // / 0.02 = -96.
    EXPECT_NEAR(c.velocity().y, (kSkin - 2.0f) / 0.02f, 0.5f);

    // Running with a little gravity each frame: the floor is touched every move, never sunk into.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(c.Move(Vec3(0.3f, -0.05f, 0.2f)), CollisionFlags::Below) << i;
        EXPECT_NEAR(Bottom(c), kSkin, 0.01f) << i;
    }
    EXPECT_NEAR(c.transform().position().x, 9.0f, 1e-3f);
    EXPECT_NEAR(c.transform().position().z, 6.0f, 1e-3f);

    // Walking off the floor's edge: the next moves find nothing below.
    c.transform().SetPosition(Vec3(19.9f, c.transform().position().y, 0));
    // The floor ends at x = 20 and this move goes to 21.9, well past the body's radius of 0.5.
    c.Move(Vec3(2, -0.05f, 0));
    EXPECT_FALSE(c.isGrounded());
    EXPECT_EQ(c.Move(Vec3(0, -1, 0)), CollisionFlags::None);
}

TEST_F(PhysicsControllerTest, SlidingAlongAWallKeepsTheParallelPartOfTheMotion) {
    auto& wall = Box("Wall", Vec3(2, 0, 0), Vec3(1, 10, 40));  // face at x = 1.5
    auto& c = Controller(Vec3(0, 0, 0));
    auto& rec = Recorder(c);

    // x stops at 1.5 - 0.5 - 0.08 = 0.92, while z gets its full 2.
    EXPECT_EQ(c.Move(Vec3(3, 0, 2)), CollisionFlags::Sides);
    const Vec3 p = c.transform().position();
    EXPECT_NEAR(p.x, 1.5f - 0.5f - kSkin, 0.01f);
    EXPECT_NEAR(p.z, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(rec.hits[0].collider, &wall);
    EXPECT_NEAR(rec.hits[0].normal.x, -1.0f, 1e-4f);

    // Into a corner between two walls: nothing is free, the controller stays put.
    Box("Back", Vec3(0, 0, 4), Vec3(10, 10, 1));  // face at z = 3.5
    c.Move(Vec3(0, 0, 5));
    const Vec3 q = c.transform().position();
    EXPECT_NEAR(q.z, 3.5f - 0.5f - kSkin, 0.01f);
    c.Move(Vec3(1, 0, 1));
    EXPECT_NEAR(c.transform().position().x, q.x, 0.01f);
    EXPECT_NEAR(c.transform().position().z, q.z, 0.01f);
}

TEST_F(PhysicsControllerTest, StepsUpLowLedgesButNotHighOnes) {
    struct Case {
        float ledge;
        bool climbs;
    };
    for (const Case& k : {Case{0.2f, true}, Case{0.6f, false}}) {
        scene.Clear();
        Floor();
        Box("Ledge", Vec3(3, k.ledge * 0.5f, 0), Vec3(2, k.ledge, 10));  // near face at x = 2
        auto& c = Controller(Vec3(0, 1.5f, 0));
        c.Move(Vec3(0, -1, 0));
        ASSERT_TRUE(c.isGrounded());
        // Six moves of 0.5 ask for 3. On the low ledge none of that is lost to the climb; at the
        // high one the body stops at 2 - 0.5 - 0.08 = 1.42.
        for (int i = 0; i < 6; ++i) c.Move(Vec3(0.5f, -0.05f, 0));
        const Vec3 p = c.transform().position();
        if (k.climbs) {
            EXPECT_NEAR(Bottom(c), k.ledge + kSkin, 0.01f) << k.ledge;
            EXPECT_NEAR(p.x, 3.0f, 1e-3f) << k.ledge;
            EXPECT_TRUE(c.isGrounded());
        } else {
            EXPECT_NEAR(Bottom(c), kSkin, 0.01f) << k.ledge;
            EXPECT_NEAR(p.x, 2.0f - 0.5f - kSkin, 0.01f) << k.ledge;
            EXPECT_TRUE(HasFlag(c.collisionFlags(), CollisionFlags::Sides));
        }
    }
}

TEST_F(PhysicsControllerTest, OpenAirMovesFreelyAndACeilingSetsAbove) {
    auto& c = Controller(Vec3(0, 0, 0));
    EXPECT_EQ(c.Move(Vec3(1, 2, 3)), CollisionFlags::None);
    EXPECT_FALSE(c.isGrounded());
    EXPECT_NEAR(glm::length(c.transform().position() - Vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(c.velocity() - Vec3(50, 100, 150)), 0.0f, 1e-2f);

    Box("Ceiling", Vec3(1, 6, 3), Vec3(10, 1, 10));  // underside at y = 5.5
    auto& rec = Recorder(c);
    EXPECT_EQ(c.Move(Vec3(0, 10, 0)), CollisionFlags::Above);
    EXPECT_NEAR(c.transform().position().y + 1.0f, 5.5f - kSkin, 0.01f);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_NEAR(rec.hits[0].normal.y, -1.0f, 1e-4f);
    EXPECT_FALSE(c.isGrounded());
}

TEST_F(PhysicsControllerTest, WalkableSlopesAreClimbedAndSteepOnesBlock) {
    for (float degrees : {30.0f, 60.0f}) {
        scene.Clear();
        Floor();
        // A ramp rising towards +x from x = 2: a long thin box tilted about z.
        auto& ramp = Box("Ramp", Vec3(0, 0, 0), Vec3(20, 1, 10));
        ramp.transform().SetEulerAngles(Vec3(0, 0, degrees));
        // The corner that must meet (2, 0) is (-10, 0.5) in the box's own frame. Turned by the
        // angle it lies at (-10 cos - 0.5 sin, -10 sin + 0.5 cos) from the centre, and taking that
        // from (2, 0) gives the position set below.
        const float rad = glm::radians(degrees);
        // Put the ramp's top surface through (2, 0, 0).
        ramp.transform().SetPosition(
            Vec3(2 + 10 * std::cos(rad) + 0.5f * std::sin(rad), 10 * std::sin(rad) - 0.5f * std::cos(rad), 0));
        auto& c = Controller(Vec3(0, 1.2f, 0));
        c.Move(Vec3(0, -1, 0));
        for (int i = 0; i < 20; ++i) c.Move(Vec3(0.25f, -0.05f, 0));
        // The moves ask for 5 along x, about 3 of it on the ramp. At 30 degrees that rises about 3
        // * tan 30 = 1.7, clear of the bound of 1.
        const float climbed = Bottom(c);
        if (degrees < 45.0f)
            EXPECT_GT(climbed, 1.0f) << degrees;
        else
            EXPECT_LT(climbed, 0.6f) << degrees;
    }
}

TEST_F(PhysicsControllerTest, DetectCollisionsOffPassesThroughAndOnAgainBlocks) {
    Box("Wall", Vec3(2, 0, 0), Vec3(1, 10, 10));
    auto& zone = Box("Zone", Vec3(4, 0, 0), Vec3(2, 10, 10), true);
    auto& zoneRec = Recorder(zone);
    auto& c = Controller(Vec3(0, 0, 0));
    auto& rec = Recorder(c);

    c.SetDetectCollisions(false);
    EXPECT_EQ(c.Move(Vec3(4, 0, 0)), CollisionFlags::None);
    // The body now stands inside the zone; the step gives that overlap its chance to be reported,
    // and with detection off nothing may be.
    Step();
    EXPECT_NEAR(c.transform().position().x, 4.0f, 1e-5f);
    EXPECT_TRUE(rec.hits.empty());
    EXPECT_TRUE(rec.enters.empty());
    EXPECT_TRUE(zoneRec.enters.empty());

    c.transform().SetPosition(Vec3(0, 0, 0));
    c.SetDetectCollisions(true);
    EXPECT_EQ(c.Move(Vec3(4, 0, 0)), CollisionFlags::Sides);
    EXPECT_LT(c.transform().position().x, 1.5f);
}

TEST_F(PhysicsControllerTest, DisabledOrInactiveMovesNothing) {
    auto& c = Controller(Vec3(0, 0, 0));
    c.Move(Vec3(0, -1, 0));  // leaves flags None
    c.SetEnabled(false);
    EXPECT_EQ(c.Move(Vec3(5, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(c.transform().position(), Vec3(0, -1, 0));
    c.SetEnabled(true);
    c.gameObject().SetActive(false);
    EXPECT_EQ(c.Move(Vec3(5, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(c.transform().position(), Vec3(0, -1, 0));
}

TEST_F(PhysicsControllerTest, StartingInsideASolidPushesOutAndReportsIt) {
    auto& block = Box("Block", Vec3(0, 0, 0), Vec3(2, 2, 2));
    auto& c = Controller(Vec3(1.2f, 0, 0));  // reaches 0.5 into the block
    auto& rec = Recorder(c);
    // The move runs along z, but the way out is along x: face 1 + radius 0.5 + skin 0.08 = 1.58.
    c.Move(Vec3(0, 0, 0.1f));
    EXPECT_NEAR(c.transform().position().x, 1.0f + 0.5f + kSkin, 0.01f);
    ASSERT_FALSE(rec.hits.empty());
    EXPECT_EQ(rec.hits[0].collider, &block);
    EXPECT_TRUE(HasFlag(c.collisionFlags(), CollisionFlags::Sides));
}

TEST_F(PhysicsControllerTest, IgnoresItsOwnBodyAndTriggersWhenMoving) {
    auto& c = Controller(Vec3(0, 0, 0));
    // The shield sits right in the body's path; it has to count as part of the controller's own
    // object, or it would block the move along x.
    auto& child = Object("Shield", Vec3(1, 0, 0), &c.transform()).AddComponent<engine::BoxCollider>();
    child.SetSize(Vec3(1, 4, 4));
    EXPECT_EQ(&child.attachedObject(), &c.gameObject());
    Box("Pickup", Vec3(3, 0, 0), Vec3(1, 4, 4), true);
    EXPECT_EQ(c.Move(Vec3(5, 0, 0)), CollisionFlags::None);
    EXPECT_NEAR(c.transform().position().x, 5.0f, 1e-5f);
}

TEST_F(PhysicsControllerTest, OneHitPerColliderTouchedInAMove) {
    auto& floor = Floor();
    auto& wall = Box("Wall", Vec3(3, 1, 0), Vec3(1, 2, 10));
    auto& c = Controller(Vec3(0, 1.5f, 0));
    auto& rec = Recorder(c);
    c.Move(Vec3(4, -1, 0));
    EXPECT_EQ(c.collisionFlags(), CollisionFlags::Sides | CollisionFlags::Below);
    // Contacts come in the order they are met on the way, and each collider is listed once, even
    // if the slide goes on along it.
    ASSERT_EQ(rec.hits.size(), 2u);
    EXPECT_EQ(rec.hits[0].collider, &wall);
    EXPECT_EQ(rec.hits[1].collider, &floor);
    EXPECT_LT(rec.hits[0].moveLength, rec.hits[1].moveLength);
}

// A hit handler that moves the controller again runs a whole move inside the outer one's hit reports;
// the outer move's reports must go on intact.
TEST_F(PhysicsControllerTest, AHitHandlerMayMoveTheControllerAgain) {
    struct Bouncer : engine::Component {
        engine::CharacterController* controller = nullptr;
        int calls = 0;
        void OnControllerColliderHit(const engine::ControllerColliderHit&) override {
            // The count goes up before the nested move, so a hit raised inside it finds 2 and does
            // not move again; otherwise each hit could start another move.
            if (++calls == 1) controller->Move(Vec3(-1, 0, 0));
        }
    };
    Floor();
    Box("Wall", Vec3(3, 1, 0), Vec3(1, 2, 10));
    auto& c = Controller(Vec3(0, 1.5f, 0));
    // Added before the recorder, so on the wall hit it runs first, and its inner move reaches the
    // recorder with the floor before the wall itself does.
    auto& bouncer = c.gameObject().AddComponent<Bouncer>();
    bouncer.controller = &c;
    auto& rec = Recorder(c);
    c.Move(Vec3(4, -1, 0));
    // The outer move touched the wall and the floor, the inner one (off the wall) the floor.
    EXPECT_EQ(bouncer.calls, 3);
    ASSERT_EQ(rec.hits.size(), 3u);
    EXPECT_EQ(rec.hits[0].collider->gameObject().name, "Floor") << "the inner move reports first";
    EXPECT_EQ(rec.hits[1].collider->gameObject().name, "Wall");
    EXPECT_EQ(rec.hits[2].collider->gameObject().name, "Floor");
}

TEST_F(PhysicsControllerTest, FollowsAParentsTransform) {
    engine::GameObject& carrier = Object("Carrier", Vec3(10, 1, 0));
    auto& c = Object("Runner", Vec3(10, 1, 0), &carrier.transform()).AddComponent<engine::CharacterController>();
    c.SetCenter(Vec3(0, 1, 0));
    carrier.transform().SetLocalScale(Vec3(2));
    // Scaled by 2: radius 1, height 4, centre 2 above the object's position (10, 1, 0).
    const engine::Bounds b = c.bounds();
    EXPECT_NEAR(glm::length(b.min - Vec3(9, 1, -1)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(b.max - Vec3(11, 5, 1)), 0.0f, 1e-4f);
    Floor();
    c.Move(Vec3(0, -2, 0));
    EXPECT_TRUE(c.isGrounded());
    // Centre 2 up less half height 2 puts the body's bottom at the object's position. The skin
    // stays 0.08 and does not grow with the scale.
    EXPECT_NEAR(c.transform().position().y, kSkin, 0.01f);
}

// Random boxes and moves: a move that starts clear of every solid ends clear of them.
TEST_F(PhysicsControllerTest, NeverEndsAMoveInsideASolid) {
    // A fixed seed repeats the run, but the distributions and the order of argument evaluation are
    // up to the library and compiler, so a failing move number may differ elsewhere.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-6.0f, 6.0f), size(0.3f, 4.0f), angle(0.0f, 360.0f), step(-1.5f, 1.5f);
    std::vector<engine::BoxCollider*> boxes;
    for (int i = 0; i < 25; ++i) {
        auto& b = Box("B", Vec3(pos(rng), pos(rng), pos(rng)), Vec3(size(rng), size(rng), size(rng)));
        b.transform().SetEulerAngles(Vec3(angle(rng), angle(rng), angle(rng)));
        boxes.push_back(&b);
    }
    std::vector<engine::SphereCollider*> balls;
    for (int i = 0; i < 10; ++i) balls.push_back(&Sphere("S", Vec3(pos(rng), pos(rng), pos(rng)), size(rng) * 0.5f));
    auto& c = Controller(Vec3(0, 0, 0));
    auto clear = [&] {
        engine::WorldShape body = c.worldShape();
        // Shrunk by 0.01 so that rounding at a mere touch is not taken for overlap.
        body.radius -= 0.01f;
        for (auto* b : boxes)
            if (engine::Overlaps(body, b->worldShape())) return false;
        for (auto* b : balls)
            if (engine::Overlaps(body, b->worldShape())) return false;
        return true;
    };
    int checked = 0;
    for (int i = 0; i < 600; ++i) {
        const bool before = clear();
        c.Move(Vec3(step(rng), step(rng), step(rng)));
        // The random solids may cover the start, and a move from inside one carries no promise.
        if (!before) continue;
        ++checked;
        ASSERT_TRUE(clear()) << "move " << i;
    }
    // Guards against a run in which so many moves were skipped that little was tested.
    EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace tests
