/*
 * Checks how the runner moves along track pieces and across lanes. Pieces are chained through
 * their predecessor, Start puts the runner on the first, and Step advances it while z is compared
 * with the distance a frame should cover. Sideways motion exists in two forms: a steering offset
 * in NextCharPos, which moves model and capsule, and lane changes that run through trackIndex and
 * x. The remaining tests cover what entering a piece switches and where a revive places the
 * runner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "game/profile/pMath.h"
#include "tests/game/run/RunnerFixture.h"

namespace game {
namespace {

using testing::RunnerTest;

/// Distance in the ground plane from p to the polyline.
float DistanceToPath(const std::vector<engine::Vec3>& path, const engine::Vec3& p) {
    // A path of fewer than two points has no segment, so this start value is returned and fails a
    // closeness check. The loop compares i + 1 with the size, because size() - 1 would wrap around
    // on an empty path.
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vec2 a(path[i].x, path[i].z), b(path[i + 1].x, path[i + 1].z), q(p.x, p.z);
        const engine::Vec2 ab = b - a;
        // t is the position of q's foot on the segment, as a fraction of its length. Clamping
        // keeps it between the ends: for a segment from (0, 0) to (0, 100) and q = (3, 150), t is
        // cut from 1.5 to 1 and the distance is taken to the end point.
        const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::length(q - (a + ab * t)));
    }
    return best;
}

using CharacterMovementTest = RunnerTest;

TEST_F(CharacterMovementTest, TheRunnerFollowsThePathCentreLineAndZGrowsBySpeedAcrossPieceEnds) {
    // A straight, a gentle bend to the right and a straight on from its end.
    TrackPiece& a = Straight(0, 200);
    std::vector<engine::Vec3> bend{{0, 0, 200}};
    // Six legs of 40 units, with the heading growing from 6° to 36°. The path therefore turns by
    // 6° at a joint, which is the angle the z tolerance below allows for.
    for (int i = 1; i <= 6; ++i) {
        const float yaw = glm::radians(6.0f * i);
        bend.push_back(bend.back() + engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * 40.0f);
    }
    TrackPiece& b = Piece(bend, {}, &a);
    const engine::Vec3 end = bend.back();
    // The last straight continues in the direction of the bend's last leg, so there is no further
    // turn where the two pieces meet.
    const engine::Vec3 dir = glm::normalize(bend.back() - bend[bend.size() - 2]);
    TrackPiece& c = Piece({end, end + dir * 400.0f, end + dir * 800.0f}, {}, &b);
    std::vector<engine::Vec3> all{a.GeneratedPath};
    all.insert(all.end(), bend.begin(), bend.end());
    all.insert(all.end(), c.GeneratedPath.begin(), c.GeneratedPath.end());

    std::vector<std::pair<TrackPiece*, TrackPiece*>> changes;
    // Registered before Start, because the first expected change, from no piece to a, is made
    // there.
    auto ch = character->OnChangeOnTrackPiece.Add([&](TrackPiece* o, TrackPiece* n) { changes.emplace_back(o, n); });
    Start(a);
    float lastZ = character->z;
    for (int i = 0; i < 120; ++i) {
        Step();
        const engine::Vec3 p = character->transform().position();
        EXPECT_LT(DistanceToPath(all, p), 0.05f) << "frame " << i;
        // At a bend the step's overshoot is measured along the new segment: at most 6° off here.
        EXPECT_NEAR(character->z - lastZ, kSpeed * kDt, 0.05f) << "frame " << i;
        // The segment index is held by both the piece and the character, and the two have to agree
        // after a step.
        EXPECT_EQ(character->currentTrackPiece->CurrentSegment(), character->CurrentSegment);
        lastZ = character->z;
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(static_cast<TrackPiece*>(nullptr), &a));
    EXPECT_EQ(changes[1], std::make_pair(&a, &b));
    EXPECT_EQ(changes[2], std::make_pair(&b, &c));
    EXPECT_GT(glm::dot(character->transform().forward(), dir), 0.999f) << "the facing turned with the path";
}

TEST_F(CharacterMovementTest, AtTheEndOfTheChainTheRunnerWaitsAndGoesOnOnceAPieceIsLaid) {
    TrackPiece& a = Straight(0, 100);
    Start(a);
    Step(30);
    const float stopped = character->z;
    // The runner may halt anywhere within the last step's length before the end of the path, but
    // not beyond it.
    EXPECT_LE(stopped, 100.0f);
    EXPECT_GT(stopped, 100.0f - kSpeed * kDt);
    Step(5);
    EXPECT_FLOAT_EQ(character->z, stopped);

    TrackPiece& b = Straight(100, 400, &a);
    Step();
    EXPECT_EQ(character->currentTrackPiece, &b);
    // It moves on by one ordinary step from where it stood; the five steps spent waiting are not
    // made up for.
    EXPECT_NEAR(character->z, stopped + kSpeed * kDt, 0.01f);
}

TEST_F(CharacterMovementTest, RunningBackEntersThePreviousPieceAtItsLastSegment) {
    TrackPiece& a = Straight(0, 100);
    TrackPiece& b = Straight(100, 300, &a);
    Start(a);
    Step(30);
    ASSERT_EQ(character->currentTrackPiece, &b);
    // Running back is tested with the capsule switched off, and z must now shrink by the same
    // amount per step by which it grew.
    character->moveBack = true;
    character->SetControllerEnabled(false);
    float lastZ = character->z;
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_NEAR(character->z - lastZ, -kSpeed * kDt, 0.01f) << "frame " << i;
        lastZ = character->z;
    }
    EXPECT_EQ(character->currentTrackPiece, &a);
    // Segments count from 0, so 1 is the second and last one of the straight. Entering at index 0
    // would put the runner at the wrong end of the piece.
    EXPECT_EQ(character->CurrentSegment, 1);
    EXPECT_NEAR(character->transform().position().x, 0, 1e-4f);
}

TEST_F(CharacterMovementTest, SteeringMovesTheModelAndCapsuleNotTheRunnerAndStaysWithinForty) {
    Start(Straight(0, 20000));
    struct Case {
        int movement, frames;
        bool paused;
        float want, tolerance;
    };
    // Distance steered in one frame at 100 units per second. A held direction stops before the
    // step that would bring the offset to 40, so it ends between 40 - 2 * step and 40.
    constexpr float step = 100 * kDt;
    const Case cases[] = {
        {+1, 6, false, 6 * step, 1e-3f},  // 100 units per second
        {-1, 6, false, -6 * step, 1e-3f},
        {+1, 120, false, 40 - step, step},  // held: the last step whose length stays below 40
        {-1, 120, false, -(40 - step), step},
        {+1, 30, true, 0, 1e-6f},  // nothing while paused
    };
    for (const Case& c : cases) {
        // Takes the offset back to the middle, as the previous case may have left it near the
        // limit.
        character->SetNewPos(0);
        game->_paused = c.paused;
        for (int i = 0; i < c.frames; ++i) {
            character->ChangeTrack(c.movement, 30 / kSpeed);
            Step();
            EXPECT_LT(std::abs(character->NextCharPos.x), 40.0f);
        }
        // The pause is lifted before the 60 steps below, which give the carrier time to catch up.
        // The capsule is compared before them because it has to be on the offset already.
        game->_paused = false;
        EXPECT_NEAR(character->NextCharPos.x, c.want, c.tolerance) << c.movement << " " << c.frames;
        EXPECT_FLOAT_EQ(character->characterController->center().x, character->NextCharPos.x);
        EXPECT_NEAR(character->transform().position().x, 0, 1e-4f) << "the runner stays on the path line";
        Step(60);
        EXPECT_NEAR(character->transform().Find("NewPar")->localPosition().x, character->NextCharPos.x, 0.01f)
            << "the carrier follows the offset";
    }
}

TEST_F(CharacterMovementTest, SetNewPosPutsTheOffsetAtThirtyPerLaneAtOnce) {
    // Lane 0 is the middle here and lane 2 gives 60, so placing the runner directly is not held to
    // the limit of 40 that applies to steering.
    for (int lane : {-1, 0, 1, 2}) {
        character->SetNewPos(lane);
        const float want = 30.0f * static_cast<float>(lane);
        EXPECT_FLOAT_EQ(character->NextCharPos.x, want);
        EXPECT_FLOAT_EQ(character->characterController->center().x, want);
        EXPECT_FLOAT_EQ(character->characterController->center().y, 25);
        EXPECT_FLOAT_EQ(character->transform().Find("NewPar")->localPosition().x, want);
    }
}

TEST_F(CharacterMovementTest, ALaneChangeLastsItsLengthOverTheSpeedAndYawsTheModelByTheBell) {
    Start(Straight(0, 20000));
    engine::Transform& model = *character->characterRoot;
    struct Case {
        int from, move;
        float speed;
    };
    for (const Case& c : {Case{1, +1, 450}, Case{1, -1, 700}, Case{0, +1, 600}}) {
        // Index, target, position and x describe the same lane and are set together. In this
        // scheme x is 30 times the index: 0, 30 and 60, with the middle lane at 30.
        character->trackIndex = character->trackIndexTarget = c.from;
        character->trackIndexPosition = static_cast<float>(c.from);
        character->x = 30.0f * static_cast<float>(c.from);
        game->currentSpeed = c.speed;
        std::vector<Character::OnChangeTrackDirection> seen;
        auto e = character->OnChangeTrack.Add([&](Character::OnChangeTrackDirection d) { seen.push_back(d); });
        const float duration = running->characterChangeTrackLength / game->currentSpeed;
        const int to = c.from + c.move;

        character->ForceChangeTrack(c.move, duration);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0],
                  c.move > 0 ? Character::OnChangeTrackDirection::Right : Character::OnChangeTrackDirection::Left);
        EXPECT_EQ(character->trackIndexTarget, to);
        // Counting starts at 1 because ForceChangeTrack has already made the first frame's
        // progress by the time it returns.
        int frames = 1;
        while (character->trackIndex != to && frames < 100) {
            const float progress = std::min(1.0f, static_cast<float>(frames) * kDt / duration);
            // With from = 1, move = -1 and progress 0.5, x should be 30 * 0.5 = 15. The yaw
            // follows the bell of the same progress, negative to the left.
            EXPECT_NEAR(character->x, 30.0f * (c.from + c.move * progress), 1e-3f);
            EXPECT_NEAR(character->characterRotation, c.move * 45.0f * pMath::Bell(progress), 1e-3f);
            // Twice the angle between y and w gives the yaw of a quaternion that turns about the y
            // axis alone, as the model's does here.
            const float yaw = glm::degrees(2 * std::atan2(model.localRotation().y, model.localRotation().w));
            EXPECT_NEAR(yaw, character->characterRotation, 1e-3f);
            Step();
            ++frames;
        }
        // The routine ends one step after its progress reaches 1.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(duration / kDt - 1e-4f)) + 1) << c.speed;
        EXPECT_EQ(character->trackMovement, 0);
        EXPECT_FLOAT_EQ(character->x, 30.0f * static_cast<float>(to));
        EXPECT_FLOAT_EQ(character->characterRotation, 0);
    }
}

TEST_F(CharacterMovementTest, LaneChangesOffTheTrackOrOfNoStepEndAtOnce) {
    Start(Straight(0, 20000));
    std::vector<Character::OnChangeTrackDirection> seen;
    auto e = character->OnChangeTrack.Add([&](Character::OnChangeTrackDirection d) { seen.push_back(d); });

    character->trackIndex = character->trackIndexTarget = 2;
    character->ForceChangeTrack(+1, 0.1f);
    EXPECT_TRUE(seen.empty()) << "no lane beyond the last";
    EXPECT_EQ(character->trackMovement, 1) << "the refused step stays recorded";
    Step();
    EXPECT_EQ(character->trackIndex, 2);

    character->trackIndex = character->trackIndexTarget = 1;
    // Clears the step recorded by the refused change, so that the second half starts from a runner
    // at rest in lane 1.
    character->trackMovement = 0;
    character->trackIndexPosition = 1;
    character->x = 17;
    // The test steps this routine itself. Index and target are equal, so the first step places x
    // on the lane, from 17 to 30, and a second one is needed to finish.
    engine::Routine toMiddle = character->ChangeTrackForCar(0.1f);
    toMiddle.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Character::OnChangeTrackDirection::Right);
    EXPECT_FLOAT_EQ(character->x, 30) << "no distance to go: at the lane at once";
    EXPECT_FALSE(toMiddle.Done());
    toMiddle.Step();
    EXPECT_TRUE(toMiddle.Done());
}

TEST_F(CharacterMovementTest, ThePieceKindSetsTheCapsuleAndTheCameraSmoothing) {
    struct Case {
        Kind kind;
        bool sprinting, capsuleBefore, capsuleAfter;
        float rotationSpeed;
    };
    // A slope switches the capsule off and other pieces switch it on, except while sprinting,
    // where a capsule that was off stays off. Where a change is expected, the starting state is
    // the opposite of the result. Square pieces raise the smoothing speed from 4 to 15.
    const Case cases[] = {{{.slope = true}, false, true, false, 4},
                          {{}, false, false, true, 4},
                          {{.square = true, .left = true}, false, true, true, 15},
                          {{.slope = true}, true, true, false, 4},
                          {{}, true, false, false, 4}};
    for (const Case& c : cases) {
        character->SetControllerEnabled(c.capsuleBefore);
        // The cast gives both branches of the conditional a common type, since sprint and running
        // are pointers to different states.
        game->characterState = c.sprinting ? static_cast<CharacterState*>(game->sprint) : running;
        character->ChooseNextTrackPiece(&Piece({{0, 0, 0}, {0, 0, 10}}, c.kind));
        EXPECT_EQ(character->ControllerEnabled(), c.capsuleAfter) << c.kind.slope << c.sprinting;
        EXPECT_FLOAT_EQ(camera->SmoothRotationSpeed, c.rotationSpeed);
    }
}

TEST_F(CharacterMovementTest, ARevivePutsTheRunnerAtTheNextCheckpointOnItsLane) {
    struct Case {
        int lane;
        float want;
    };
    for (const Case& c : {Case{0, -30}, Case{1, 0}, Case{2, 30}}) {
        character->Restart();
        TrackPiece& a = Straight(0, 300);
        // The checkpoint at 40 already lies behind the runner and 250 is one too far. Both name
        // lane 1, so choosing either by mistake gives the wrong offset for lanes 0 and 2.
        a.CheckPoints = {{1, 40}, {c.lane, 150}, {1, 250}};
        Start(a);
        Step(15);  // past the first checkpoint
        character->MoveCharacterToRevivePosition();
        EXPECT_FLOAT_EQ(character->NextCharPos.x, c.want);
        // The lane is reached through the offset, (lane - 1) * 30, while the lane index stays in
        // the middle.
        EXPECT_EQ(character->trackIndex, 1);
        const engine::Vec3 p = character->transform().position();
        EXPECT_NEAR(p.z, 150, 1e-3f);
        EXPECT_NEAR(p.y, 3, 1e-3f);
        EXPECT_NEAR(character->z, 150, 1e-3f);
        Step();
        EXPECT_NEAR(character->z, 150 + kSpeed * kDt, 0.01f) << "the run goes on from the checkpoint";
    }
}

}  // namespace
}  // namespace game
