/*
 * Drives the runner over hand-built track pieces and compares the camera's place, aim and framing
 * targets with values worked out from the rows in GameCamera::Defaults. The fixture puts the
 * runner on a long straight and resets the camera. Some tests then step whole frames and judge the
 * settled follow, while others set the state by hand and call OnLateUpdate once to read the
 * targets before any smoothing. The animated rig is the exception: its intro pan is checked by
 * sampling the clip directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "game/run/FollowMath.h"
#include "game/track/TrackPieceData.h"
#include "tests/game/run/RunnerFixture.h"

namespace game {
namespace {

using testing::RunnerTest;
using Mode = GameCamera::Defaults::Mode;

class GameCameraTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // The arguments are the first and last z. The runner starts at z = 0, so 1000 of road lies
        // behind it for the trailing camera.
        road = &Straight(-1000, 30000);
        Begin();
    }
    // Puts runner and camera back to one known start. The camera is reset last, once the runner
    // stands on its piece and runs. The shake test calls this again before each pass so that the
    // end positions can be compared.
    void Begin() {
        character->Restart();
        character->transform().SetPosition({0, 0.1f, 0});
        Settle();
        Start(*road);
        camera->StartReset();
    }
    engine::Vec3 CameraPosition() const { return camera->transform().position(); }
    engine::Vec3 Runner() const { return character->transform().position(); }

    TrackPiece* road = nullptr;
};

TEST_F(GameCameraTest, AnglesAreSignedAboutTheAxisAndYawWrapsIntoHalfOpenRange) {
    struct Wrap {
        float in, want;
    };
    // The result lies in [-180, 180), so both 180 and -180 give -180. Examples: 190 - 360 = -170,
    // and 540 - 2 * 360 = -180.
    for (const Wrap& w : {Wrap{190, -170}, Wrap{-190, 170}, Wrap{180, -180}, Wrap{-180, -180}, Wrap{540, -180},
                          Wrap{0, 0}, Wrap{359, -1}})
        EXPECT_NEAR(FollowMath::WrapDegrees(w.in), w.want, 1e-4f) << w.in;
    struct Angle {
        engine::Vec3 b;
        float want;
    };
    // Measured from +z about the up axis, a turn towards +x is positive. The exact opposite gives
    // +180, unlike the wrap above, and {1, 0, 1} shows that the vectors need not have unit length.
    for (const Angle& a : {Angle{{1, 0, 0}, 90}, Angle{{-1, 0, 0}, -90}, Angle{{0, 0, 1}, 0}, Angle{{0, 0, -1}, 180},
                           Angle{{1, 0, 1}, 45}})
        EXPECT_NEAR(GameCamera::AngleDegree({0, 0, 1}, a.b, {0, 1, 0}), a.want, 1e-3f) << a.want;
}

TEST_F(GameCameraTest, TheCameraSettlesBehindAndAboveTheRunnerLookingAtTheFocus) {
    Step(240);
    const Mode run = GameCamera::Defaults::run;
    // The followers trail a target moving at v per frame by v (1 - k) / k, k = 12 / 60.
    const float lag = kSpeed * kDt * (1 - 12 * kDt) / (12 * kDt);
    // With k = 0.2 the lag is 0.8 / 0.2 = 4 frames of travel. It is taken from z alone because the
    // runner moves along +z. Heights add up because the camera hangs above the focus, which itself
    // lies above the runner.
    const engine::Vec3 want(0, run.focusHeight + run.followHeight, run.focusDistance - run.followDistance - lag);
    const engine::Vec3 rel = CameraPosition() - Runner();
    EXPECT_NEAR(rel.x, want.x, 0.05f);
    EXPECT_NEAR(rel.y, want.y, 0.5f);
    EXPECT_NEAR(rel.z, want.z, 0.5f);
    const engine::Vec3 toFocus = glm::normalize(camera->NewObjFocus->position() - CameraPosition());
    EXPECT_GT(glm::dot(camera->transform().forward(), toFocus), 0.9999f) << "the camera looks at its focus";
    EXPECT_GT(camera->NewObjFocus->position().z, Runner().z) << "the focus lies ahead of the runner";
    EXPECT_FLOAT_EQ(camera->Camera()->fieldOfView, camera->fieldOfView);
}

TEST_F(GameCameraTest, SteeringIsFollowedSmoothlyWithoutOvershoot) {
    Step(200);
    const float x0 = CameraPosition().x;
    ASSERT_NEAR(x0, 0, 0.05f);
    // Sets the sideways target directly, so the smoothing sees a single jump of 30 without any
    // lane logic.
    character->NextCharPos.x = 30;
    float last = x0;
    for (int i = 0; i < 120; ++i) {
        Step();
        const float xNow = CameraPosition().x;
        // Never moving back and never passing 30 on any frame together rule out both overshoot and
        // wobble. A check of the final value alone would miss them.
        EXPECT_GE(xNow, last - 1e-4f) << "frame " << i;
        EXPECT_LE(xNow, 30 + 1e-3f) << "frame " << i;
        last = xNow;
    }
    EXPECT_NEAR(last, 30, 0.05f);
    EXPECT_GT(
        glm::dot(camera->transform().forward(), glm::normalize(camera->NewObjFocus->position() - CameraPosition())),
        0.9999f);
}

TEST_F(GameCameraTest, TheMovementModePicksTheFramingRow) {
    struct Case {
        const char* name;
        bool jumping, rolling, useJump;
        CharacterState* state;
        Mode row;
    };
    // The mixed rows fix the order of choice: the jetpack wins although the runner counts as
    // jumping, a jump with its row switched off falls back to the run row, and a null state takes
    // the springJump row.
    const Case cases[] = {
        {"run", false, false, true, running, GameCamera::Defaults::run},
        {"jump", true, false, true, running, GameCamera::Defaults::jump},
        {"jump row off", true, false, false, running, GameCamera::Defaults::run},
        {"roll", false, true, true, running, GameCamera::Defaults::roll},
        {"jetpack", true, false, true, game->flypack, GameCamera::Defaults::fly},
        {"no state", false, false, true, nullptr, GameCamera::Defaults::springJump},
    };
    for (const Case& c : cases) {
        character->IsJumping = c.jumping;
        character->IsRolling = c.rolling;
        camera->useJumpParameters = c.useJump;
        game->characterState = c.state;
        camera->OnLateUpdate(false);
        // The targets are the polar form of the row's height and distance. A height of 3 and a
        // distance of 4 would give distance 5 and pitch 36.87 degrees.
        EXPECT_NEAR(camera->mTargetDistance, std::hypot(c.row.followHeight, c.row.followDistance), 1e-3f) << c.name;
        EXPECT_NEAR(camera->mTargetPitch, glm::degrees(std::atan2(c.row.followHeight, c.row.followDistance)), 1e-3f)
            << c.name;
        EXPECT_FLOAT_EQ(camera->SmoothZoomSpeed, c.row.zoomSpeed) << c.name;
        // Snaps the current values onto the targets, so they can be compared at once without
        // stepping through the smoothing.
        camera->BetweenReset();
        EXPECT_FLOAT_EQ(camera->mCurrentDistance, camera->mTargetDistance) << c.name;
        EXPECT_FLOAT_EQ(camera->mCurrentPitch, camera->mTargetPitch) << c.name;
        EXPECT_FLOAT_EQ(camera->mCurrentFocusHeight, c.row.focusHeight) << c.name;
    }
}

TEST_F(GameCameraTest, PieceOffsetsBendTheFramingAlongThePathLocations) {
    TrackPiece& piece = Straight(0, 200);
    TrackPieceData& data = piece.gameObject().AddComponent<TrackPieceData>();
    engine::Transform& a = scene.CreateObject("a").transform();
    engine::Transform& b = scene.CreateObject("b").transform();
    b.SetPosition({0, 0, 200});
    data.PathLocations = {&a, &b};
    // One offset per path location: y is added to the follow height and z to the follow distance.
    data.CameraPositionOffsets = {{0, 0, 0}, {0, 40, 20}};
    piece.PathLocations = data.PathLocations;
    const Mode run = GameCamera::Defaults::run;
    struct Case {
        float runnerZ, height, distance;
    };
    // Offsets are blended by how far the runner is along the path. At z = 150 of 200 the share is
    // 0.75, giving 40 * 0.75 = 30 in height and 20 * 0.75 = 15 in distance.
    for (const Case& c : {Case{0, 0, 0}, Case{100, 20, 10}, Case{200, 40, 20}, Case{150, 30, 15}}) {
        piece.pieceData = &data;
        character->ChooseNextTrackPiece(&piece);
        character->transform().SetPosition({0, 0, c.runnerZ});
        camera->OnLateUpdate(false);
        EXPECT_NEAR(camera->currentPositionOffset.y, c.height, 1e-3f) << c.runnerZ;
        EXPECT_NEAR(camera->mTargetDistance, std::hypot(run.followHeight + c.height, run.followDistance + c.distance),
                    1e-3f)
            << c.runnerZ;
        // Without piece data the last offsets stay.
        piece.pieceData = nullptr;
        // Back at z = 0 a fresh blend would give 0, so an unchanged height shows that the old
        // offset was kept. The next case sets the piece data again.
        character->transform().SetPosition({0, 0, 0});
        camera->OnLateUpdate(false);
        EXPECT_NEAR(camera->currentPositionOffset.y, c.height, 1e-3f) << c.runnerZ;
    }
}

// Trailing the runner's heading, the camera would swing out over the hedge on the outside of a curve.
TEST_F(GameCameraTest, ThroughACurveTheCameraStaysOverTheRoadBetweenItsHedges) {
    for (int turn : {-1, 1}) {
        TrackPiece& before = Straight(-600, 0);
        std::vector<engine::Vec3> arc;
        for (int deg = 0; deg <= 90; deg += 5) {
            const float a = glm::radians(static_cast<float>(deg));
            // A quarter circle of radius 100 centred at x = turn * 100. It leaves (0, 0, 0)
            // heading along +z, in line with the piece before, and ends at (turn * 100, 0, 100)
            // heading along x, in line with the piece after.
            arc.push_back({static_cast<float>(turn) * 100 * (1 - std::cos(a)), 0, 100 * std::sin(a)});
        }
        Kind kind;
        (turn < 0 ? kind.left : kind.right) = true;
        TrackPiece& curve = Piece(arc, kind, &before);
        TrackPiece& after = Piece({arc.back(), arc.back() + engine::Vec3(turn * 1500.0f, 0, 0)}, {}, &curve);
        character->Restart();
        character->transform().SetPosition({0, 0.1f, -500});
        Settle();
        Start(before);
        camera->StartReset();
        Step(60);
        float widest = 0;
        for (int i = 0; i < 150; ++i) {
            Step();
            const engine::Vec3 c = CameraPosition();
            // Becomes the distance to the nearest segment of all three pieces, since camera and
            // runner may be on different pieces around the bend.
            float side = std::numeric_limits<float>::max();
            for (const TrackPiece* piece : {&before, &curve, &after}) {
                const auto& path = piece->GeneratedPath;
                for (std::size_t k = 0; k + 1 < path.size(); ++k) {
                    const glm::vec2 a(path[k].x, path[k].z), ab = glm::vec2(path[k + 1].x, path[k + 1].z) - a;
                    // Projects the camera onto the segment in the ground plane, clamped to its
                    // ends. For a segment from z = 0 to 100 and a camera at x = 3, z = 50, t is
                    // 0.5 and the distance 3. Neighbouring path points must differ, or the divisor
                    // is zero.
                    const float t = std::clamp(glm::dot(glm::vec2(c.x, c.z) - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
                    side = std::min(side, glm::length(glm::vec2(c.x, c.z) - (a + ab * t)));
                }
            }
            widest = std::max(widest, side);
        }
        EXPECT_LE(widest, 36.01f) << "turn " << turn << ": the hedges stand 52 to the side";
        // Proves that the runner really got through the bend; otherwise the width limit could hold
        // on the straight alone.
        EXPECT_EQ(character->currentTrackPiece, &after) << turn;
        EXPECT_GT(glm::dot(camera->transform().forward(), glm::normalize(camera->NewObjFocus->position() - CameraPosition())),
                  0.9999f) << "it still looks at its focus";
        road = &after;
    }
}

TEST_F(GameCameraTest, AShakeRecordsOnlyWithMagnitudeAndDurationAndLeavesNoTrace) {
    camera->Shake(0.5f, 0, 1, 0);
    camera->Shake(0, 0.3f, 1, 0);
    EXPECT_FALSE(camera->IsCameraShaking);
    EXPECT_FALSE(camera->ShakeAfterDelay);
    // The first call passed a magnitude of 0.5, so the 0 here shows that a call without a duration
    // stores nothing.
    EXPECT_EQ(camera->CameraShakeMagnitude, 0);

    // Plays the same 120 frames from the same start with or without a shake, and returns the final
    // camera position and the largest offset seen.
    auto run = [&](bool shake) {
        Begin();
        Step(60);
        if (shake) camera->Shake(0.15f, 0.3f, 1, 0);
        float largest = 0;
        for (int i = 0; i < 60; ++i) {
            Step();
            largest = std::max(largest, glm::length(camera->shakeOffset()));
            // By now 31 frames, about 0.52 s, have passed since the shake began, well beyond its
            // 0.3 s.
            if (i == 30) {
                EXPECT_FALSE(camera->IsCameraShaking) << "over after 0.3 s";
                EXPECT_EQ(glm::length(camera->shakeOffset()), 0);
            }
        }
        return std::make_pair(CameraPosition(), largest);
    };
    const auto [calm, none] = run(false);
    camera->Shake(0.15f, 0.3f, 1, 0);
    EXPECT_TRUE(camera->IsCameraShaking);
    EXPECT_FLOAT_EQ(camera->CameraShakeDamperRate, 0.5f);
    const auto [shaken, largest] = run(true);
    EXPECT_EQ(none, 0);
    EXPECT_GT(largest, 1.0f) << "the shake is visible";
    EXPECT_LE(largest, 0.15f * camera->shakeScale * 1.2f);
    EXPECT_NEAR(glm::distance(calm, shaken), 0, 1e-3f) << "the shake does not disturb the follow";

    Begin();
    camera->Shake(0.15f, 0.3f, 1, 0.5f);
    EXPECT_TRUE(camera->ShakeAfterDelay);
    EXPECT_FALSE(camera->IsCameraShaking);
    // 29 frames are about 0.483 s, just short of the 0.5 s delay; two more make about 0.517 s,
    // just past it.
    Step(29);
    EXPECT_FALSE(camera->IsCameraShaking);
    Step(2);
    EXPECT_TRUE(camera->IsCameraShaking) << "the delayed shake starts after its delay";
}

TEST_F(GameCameraTest, DuringTheIntroPanTheAnimationOwnsTheCameraAndTheRigRidesWithTheRunner) {
    Step(60);
    game->IsInGame.SetValue(true);
    camera->PlayClip("startPan", 1.6f);
    ASSERT_TRUE(camera->Animation()->IsPlaying("startPan"));
    EXPECT_EQ(camera->currentClip(), "startPan");
    EXPECT_FLOAT_EQ(camera->Animation()->GetState("startPan")->speed, 1.6f);
    const engine::Vec3 local = camera->transform().localPosition();
    Step(10);
    EXPECT_EQ(camera->transform().localPosition(), local) << "the follow leaves the camera to the animation";
    // The rig sits on the runner without the follow's lag, so the clip's local poses are relative
    // to the runner.
    EXPECT_LT(glm::distance(camera->animatedTransform().position(), Runner()), 1e-4f);
    EXPECT_GT(camera->mTargetDistance, 0) << "the targets are still computed";

    // Stopping the clip is enough to hand the camera back; IsInGame is still true here.
    camera->Animation()->Stop();
    Step(1);
    EXPECT_NE(camera->transform().localPosition(), local) << "the follow takes over again";
    game->IsInGame.SetValue(false);
}

TEST_F(GameCameraTest, TheIntroPanGoesFromTheMenuPoseToTheRunFraming) {
    const auto clip = camera->Animation()->GetClip("startPan");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), GameCamera::Defaults::startPanLength);
    EXPECT_NE(camera->Animation()->GetClip("menuIdle"), nullptr);
    engine::GameObject& rig = camera->animatedTransform().gameObject();

    camera->SetCamReset(true);
    const engine::Vec3 menuPosition = camera->transform().localPosition();
    EXPECT_EQ(menuPosition, engine::Vec3(0, 161, -120));
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 21.5f, 1e-3f);
    // Poses the rig at a chosen clip time without running frames, so only the clip's own keys
    // decide the result.
    clip->SampleAnimation(rig, 0);
    EXPECT_LT(glm::distance(camera->transform().localPosition(), menuPosition), 1e-3f) << "the pan starts at the menu";

    clip->SampleAnimation(rig, clip->length());
    const Mode run = GameCamera::Defaults::run;
    const engine::Vec3 focus(0, run.focusHeight, run.focusDistance);
    // The same framing as in the settled follow but without the lag term, because the pose is
    // local to a rig that rides on the runner.
    const engine::Vec3 want = focus + engine::Vec3(0, run.followHeight, -run.followDistance);
    EXPECT_LT(glm::distance(camera->transform().localPosition(), want), 1e-3f);
    EXPECT_GT(glm::dot(camera->transform().localRotation() * engine::Vec3(0, 0, 1), glm::normalize(focus - want)),
              0.9999f);
}

TEST_F(GameCameraTest, WhileTheRunnerIsDeadTheCameraStandsAtItsFixedPoint) {
    Step(30);
    game->isDead = true;
    camera->OnLateUpdate(false);
    // Compared exactly after a single update: the camera jumps to the fixed point instead of
    // easing towards it.
    EXPECT_EQ(CameraPosition(), character->CamFixedPos->position());
    game->isDead = false;
}

}  // namespace
}  // namespace game
