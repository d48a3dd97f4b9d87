/*
 * Exercises the runner's vertical motion: jumps, jumps pressed too late, a fall off an edge and
 * rolls. The fixture lays a long straight and takes a few steps, so a test begins with the run
 * already under way. Tests then write the character's state directly, call Jump or Roll and
 * advance time with Step, reading the outcome from the transform, the capsule and events collected
 * by lambdas. Cases of one table share the same character, so state left by one case has to be
 * reset before the next depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/profile/Layers.h"
#include "tests/game/run/RunnerFixture.h"

namespace game {
namespace {

using testing::RunnerTest;

class CharacterJumpTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        road = &Straight(0, 20000);
        Start(*road);
        Step(3);
    }
    /// Puts the runner in the air, its capsule's last move touching nothing.
    void Airborne(float height) {
        // Keeps z, so the runner stays over the same stretch of road, and puts x on the centre
        // line. The tiny downward move has to follow the placement, because isGrounded reports on
        // the last move and would otherwise still tell of the road just left. A failed assertion
        // here ends this helper, not the calling test.
        character->transform().SetPosition({0, height, character->transform().position().z});
        character->MoveController({0, -0.01f, 0});
        ASSERT_FALSE(character->characterController->isGrounded());
    }
    float Y() const { return character->transform().position().y; }

    TrackPiece* road = nullptr;
};

// Take-off speed is sqrt(2 * gravity * height), and length is the running speed times the flight
// time 2 * takeOff / gravity. Gravity 200, height 20 and speed 300 give sqrt(8000) = 89.4427, a
// flight of 0.894427 s and a length of 268.328. Doubling gravity raises the take-off speed yet
// shortens the jump, and height 0 gives 0 for both.
TEST_F(CharacterJumpTest, JumpArithmeticFollowsGravityAndHeight) {
    struct Case {
        float gravity, height, speed, takeOff, length;
    };
    for (const Case& c : {Case{200, 20, 300, 89.4427f, 268.328f}, Case{200, 20, 450, 89.4427f, 402.492f},
                          Case{400, 20, 450, 126.491f, 284.605f}, Case{200, 0, 450, 0, 0}}) {
        character->gravity = c.gravity;
        EXPECT_NEAR(character->CalculateJumpVerticalSpeed(c.height), c.takeOff, 1e-3f) << c.gravity << " " << c.height;
        EXPECT_NEAR(character->JumpLength(c.speed, c.height), c.length, 1e-2f) << c.gravity << " " << c.height;
    }
    character->gravity = 200;
    // No row above uses 35, so the equality shows that the overload without an argument reads
    // jumpHeight.
    character->jumpHeight = 35;
    EXPECT_FLOAT_EQ(character->CalculateJumpVerticalSpeed(), character->CalculateJumpVerticalSpeed(35));
}

TEST_F(CharacterJumpTest, AJumpRisesToItsHeightAndLandsAfterTwiceTheRiseTime) {
    struct Case {
        float gravity, height;
    };
    for (const Case& c : {Case{200, 20}, Case{200, 35}, Case{400, 20}}) {
        character->gravity = c.gravity;
        character->jumpHeight = c.height;
        // Gravity and height were changed with the runner still on the road, so it gets two steps
        // under the new values before its ground level is sampled.
        Step(2);
        ASSERT_TRUE(character->ControllerGrounded());
        int jumps = 0, landings = 0;
        // The lambdas hold references to this iteration's counters. Counters are declared before
        // the results of Add, so they are destroyed after them.
        auto j = character->OnJump.Add([&] { ++jumps; });
        auto l = character->OnLanding.Add([&](engine::Transform&) { ++landings; });
        // Rise and landing are measured from here rather than from 0, so a small resting gap
        // between runner and road does not count as jump height.
        const float ground = Y();
        const float takeOff = std::sqrt(2 * c.height * c.gravity);

        character->Jump();
        EXPECT_TRUE(character->IsJumping);
        EXPECT_FALSE(character->IsGrounded.Value());
        EXPECT_FLOAT_EQ(character->verticalSpeed, takeOff);
        float peak = ground;
        int frames = 0;
        // The cap of 600 frames turns a landing that never comes into a failed expectation instead
        // of an endless loop.
        while (character->IsJumping && frames < 600) {
            Step();
            ++frames;
            peak = std::max(peak, Y());
        }
        // Per-frame integration peaks about half a frame's rise below the continuous arc.
        EXPECT_NEAR(peak - ground, c.height, 0.5f * takeOff * kDt + 0.2f) << c.gravity << " " << c.height;
        EXPECT_NEAR(frames * kDt, 2 * takeOff / c.gravity, 2.5f * kDt) << c.gravity << " " << c.height;
        EXPECT_EQ(jumps, 1);
        EXPECT_EQ(landings, 1);
        EXPECT_TRUE(character->IsGrounded.Value());
        EXPECT_NEAR(Y(), ground, 0.05f);
    }
}

// A falling speed above -30 still allows a jump in mid-air: -29.9 jumps at once, while exactly -30
// is already too late and is remembered in inAirJump. An underpass or a cleared canJump drops the
// request altogether, so neither flag is set.
TEST_F(CharacterJumpTest, LateJumpsInsideTheToleranceGoAtOnceLaterOnesWaitForTheGround) {
    struct Case {
        float verticalSpeed;
        bool underpass, canJump;
        bool jumpsNow, buffered;
    };
    const Case cases[] = {{-29.9f, false, true, true, false}, {-30, false, true, false, true},
                          {-60, false, true, false, true},    {-29.9f, true, true, false, false},
                          {-60, true, true, false, false},    {-10, false, false, false, false}};
    for (const Case& c : cases) {
        Airborne(60);
        // Both flags are cleared by hand because Jump sets one of them in several rows, and a
        // leftover would pass for this row's result.
        character->IsJumping = character->inAirJump = false;
        character->verticalSpeed = c.verticalSpeed;
        character->isInsideUnderpass = c.underpass;
        character->canJump = c.canJump;
        int jumps = 0;
        auto j = character->OnJump.Add([&] { ++jumps; });
        character->Jump();
        EXPECT_EQ(character->IsJumping, c.jumpsNow) << c.verticalSpeed;
        EXPECT_EQ(character->inAirJump, c.buffered) << c.verticalSpeed;
        if (c.buffered) {
            // Stops in the step that fires the stored jump, so the height checked below is still
            // close to the take-off point. A jump made in mid-air from 60 would fail the limit of
            // 5.
            for (int i = 0; i < 300 && jumps == 0; ++i) Step();
            EXPECT_EQ(jumps, 1) << "the buffered jump goes on landing";
            EXPECT_TRUE(character->IsJumping);
            EXPECT_FALSE(character->inAirJump);
            EXPECT_LT(Y(), 5.0f) << "it left from the ground";
        }
        // Lifts this row's restrictions and lets the runner come down, including from a jump just
        // begun, so the next row starts after a landing.
        character->isInsideUnderpass = false;
        character->canJump = true;
        for (int i = 0; i < 300 && !character->IsGrounded.Value(); ++i) Step();
    }
}

TEST_F(CharacterJumpTest, WalkingOffAnEdgeStartsOneFallAndLandingEndsIt) {
    scene.Find("Floor")->SetActive(false);
    // The ledge's top lies at y = -2 + 2 = 0 and ends at z = 100 + 150 = 250. The lower box has
    // its top at -40 and starts at z = 900 - 500 = 400, so the runner crosses the gap in the air.
    // Floor is switched off first so that the ledge has a real edge.
    engine::GameObject& ledge = scene.CreateObject("Ledge");
    ledge.transform().SetPosition({0, -2, 100});
    ledge.AddComponent<engine::BoxCollider>().SetSize({200, 4, 300});
    engine::GameObject& below = scene.CreateObject("Below");
    below.transform().SetPosition({0, -42, 900});
    below.AddComponent<engine::BoxCollider>().SetSize({200, 4, 1000});
    // SetUp had already started the runner on the old ground, so it is restarted and settled on
    // the ledge before the run begins again.
    character->Restart();
    character->transform().SetPosition({0, 0.1f, 0});
    Settle();
    Start(*road);
    Step(2);

    int hangtimes = 0, landings = 0;
    auto h = character->OnHangtime.Add([&] { ++hangtimes; });
    auto l = character->OnLanding.Add([&](engine::Transform&) { ++landings; });
    for (int i = 0; i < 200 && landings == 0; ++i) {
        Step();
        // Looks at the state between the two events, where falling and grounded must exclude each
        // other. The counts after the loop then show that the fall was announced once, not again
        // in later steps.
        if (hangtimes == 1 && landings == 0) {
            EXPECT_TRUE(character->IsFalling);
            EXPECT_FALSE(character->IsGrounded.Value());
        }
    }
    EXPECT_EQ(hangtimes, 1);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(character->IsFalling);
    EXPECT_TRUE(character->IsGrounded.Value());
    EXPECT_NEAR(character->lastGroundedY, -40, 0.2f);
    EXPECT_GT(character->transform().position().z, 250.0f);
}

TEST_F(CharacterJumpTest, ATrainUnderAGroundJumpIsReportedBeforeTheLanding) {
    engine::GameObject& train = scene.CreateObject("Train");
    train.tag = "HitTrain";
    train.SetLayer(Layers::Instance().HIT);
    // The top of the train is at -20 + 5 = -15, below the road, and it spans z 0 to 300. The
    // runner can pass over it without touching it, and a start at 600 is well clear of it.
    train.transform().SetPosition({0, -20, 150});
    train.AddComponent<engine::BoxCollider>().SetSize({40, 10, 300});

    struct Case {
        Running::RunPositions position;
        bool overTrain;
        std::vector<std::string> want;
    };
    const Case cases[] = {{Running::RunPositions::ground, true, {"train", "landing"}},
                          {Running::RunPositions::air, true, {"landing"}},
                          {Running::RunPositions::ground, false, {"landing"}}};
    for (const Case& c : cases) {
        character->Restart();
        character->transform().SetPosition({0, 0.1f, c.overTrain ? 0.0f : 600.0f});
        Settle();
        TrackPiece& piece = Straight(c.overTrain ? 0.0f : 600.0f, 20000);
        Start(piece);
        Step(2);
        // Set by hand after the run has begun: with the same train below, the value air must
        // suppress the report.
        running->currentRunPosition = c.position;
        std::vector<std::string> seen;
        auto t = character->OnJumpOverTrain.Add([&] { seen.push_back("train"); });
        auto l = character->OnLanding.Add([&](engine::Transform&) { seen.push_back("landing"); });
        character->Jump();
        // Ends after the first step that reports something. The first row therefore passes only if
        // train and landing come out of the same step, in that order.
        for (int i = 0; i < 120 && seen.empty(); ++i) Step();
        EXPECT_EQ(seen, c.want) << static_cast<int>(c.position) << " " << c.overTrain;
        running->currentRunPosition = Running::RunPositions::ground;
    }
}

TEST_F(CharacterJumpTest, ARollSqueezesTheCapsulesAndDrivesTheRunnerDown) {
    engine::CharacterController& capsule = *character->characterController;
    int rolls = 0;
    auto r = character->OnRoll.Add([&] { ++rolls; });
    Airborne(60);
    character->verticalSpeed = 30;

    character->Roll();
    EXPECT_TRUE(character->IsRolling);
    EXPECT_EQ(rolls, 1);
    // Roll replaces the upward speed of 30 with the take-off speed of a jump turned downwards:
    // -sqrt(2 * 20 * 200) = -89.44.
    EXPECT_NEAR(character->verticalSpeed, -std::sqrt(2 * 20.0f * 200.0f), 1e-3f);
    EXPECT_FLOAT_EQ(capsule.height(), 25);
    // The centre drops to half the squeezed height, 25 / 2, which leaves the bottom of the capsule
    // at the runner's feet.
    EXPECT_FLOAT_EQ(capsule.center().y, 12.5f);

    // A value Roll would not produce itself, so a second Roll that wrote the speed again would
    // show.
    character->verticalSpeed = -5;
    character->Roll();
    EXPECT_EQ(rolls, 1) << "a roll while rolling changes nothing";
    EXPECT_FLOAT_EQ(character->verticalSpeed, -5);

    int hangtimes = 0;
    auto h = character->OnHangtime.Add([&] { ++hangtimes; });
    // The offset changes in the middle of the roll: the capsule has to follow it sideways while
    // its lowered centre and height stay as they are.
    character->NextCharPos.x = 12;
    Step(40);
    EXPECT_EQ(hangtimes, 0) << "a rolling runner does not start a fall";
    EXPECT_NEAR(capsule.center().x, 12, 1e-4f);
    EXPECT_FLOAT_EQ(capsule.center().y, 12.5f);
    EXPECT_FLOAT_EQ(capsule.height(), 25);

    character->EndRoll();
    EXPECT_FALSE(character->IsRolling);
    EXPECT_FALSE(character->squeezeCollider.Value());
    EXPECT_FLOAT_EQ(capsule.height(), 50);
    // The height is back as soon as EndRoll returns, whereas the centre's height is checked after
    // one more step.
    Step();
    EXPECT_FLOAT_EQ(capsule.center().y, 25);
    EXPECT_NEAR(capsule.center().x, 12, 1e-4f);

    // Rolling and getting up keep the capsule on the steering offset at once, before any movement step:
    // back on the path line it met a ramp standing in the middle lane and was thrown along it.
    character->NextCharPos.x = -30;
    character->Roll();
    EXPECT_NEAR(capsule.center().x, -30, 1e-4f);
    character->EndRoll();
    EXPECT_NEAR(capsule.center().x, -30, 1e-4f);

    game->isInMine = true;
    character->Roll();
    EXPECT_FLOAT_EQ(capsule.height(), 50) << "in the mine the capsules keep their size";
    character->EndRoll();
}

TEST_F(CharacterJumpTest, ARollInTheCartComesDownASlopeOntoTheRoadAndRunsOn) {
    // The cart keeps the capsule at full size while rolling; it must still stand on the runner's feet, or
    // the road it meets at the foot of the slope lifts (or shoves back) a runner half sunk into it.
    game->isInMine = true;
    // The path climbs to 30 and comes back to 0 at z = 200. A slope piece turns the capsule off
    // and plain road turns it on again, so the foot of the slope is where it first meets the road.
    TrackPiece& slope = Piece({{0, 0, 0}, {0, 30, 100}, {0, 0, 200}}, {.slope = true});
    Straight(200, 2500, &slope);
    character->transform().SetPosition({0, 0, 0});
    Start(slope);
    character->Roll();
    ASSERT_TRUE(character->IsRolling);
    engine::Vec3 last = character->transform().position();
    int onRoad = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const engine::Vec3 at = character->transform().position();
        ASSERT_GE(at.z, last.z) << "frame " << frame;
        // The height checks start once the slope is left, since on the climb y rises rightly. From
        // there y may not grow from frame to frame, nor sink below the road by more than the
        // tolerance.
        if (character->OnTrackPiece() != &slope) {
            ++onRoad;
            ASSERT_LE(at.y, last.y + 1e-3f) << "lifted off the road, frame " << frame << " at z " << at.z;
            ASSERT_GE(at.y, -Character::kGroundTolerance) << "below the road, frame " << frame << " at z " << at.z;
        }
        last = at;
    }
    // Makes sure the checks inside the branch ran for a good stretch, as they would pass unnoticed
    // if the runner never left the slope.
    EXPECT_GT(onRoad, 60);
    EXPECT_NEAR(last.y, 0, Character::kGroundTolerance);
    EXPECT_TRUE(character->ControllerGrounded());
    EXPECT_TRUE(character->IsRolling);
}

}  // namespace
}  // namespace game
