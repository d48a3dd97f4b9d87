// The jetpack, the sprint and the spring jump in seeded runs on the cleared road: each takes the runner
// over and hands it back to the running state.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/SpringJump.h"
#include "game/powerups/Sprint.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/track/InAirCoinsManager.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceTypeCategory.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

// Takes seeded runs into the flight, the sprint and the spring jump, and checks what each state
// changes on the runner and what it gives back. A test starts a run from the front screen, starts
// the state through the game, steps frames, then reads the game and the runner directly. States
// are told apart by address, so the helpers compare with the objects the game itself holds. Tests
// that need a second run go back to the main menu first. The prize test at the end does without a
// run and uses a small scene of its own.
class RideStatesRunTest : public testing::CataloguedRunTest {
protected:
    Flypack& Fly() { return *game->GetFlypack(); }
    Sprint& Run() { return *game->GetSprint(); }
    SpringJump& Spring() { return *game->GetSpringJump(); }
    bool In(const CharacterState* state) const { return game->GetCharacterState() == state; }
    bool Collides() const { return runner->characterController->detectCollisions(); }
    bool HitCapsuleOn() const { return runner->characterCollider && runner->characterCollider->enabled(); }
    /// Frames until the runner stands on the road again.
    bool UntilGrounded() {
        // Standing takes both conditions, the grounded flag and a height under 1. The limit of 240
        // frames is 4 seconds at 60 frames a second.
        return Until([&] { return runner->IsGrounded.Value() && runner->HeightAboveRoad() < 1; }, 240);
    }
    // Yields for ever and does nothing. Handed to ChangeState, it keeps a state current without
    // that state's own movement.
    static engine::Routine Idle() {
        for (;;) co_yield 0;
    }
};

TEST_F(RideStatesRunTest, AFlightRisesCruisesAndLandsOnTheRoadGivingBackEveryTrailCoin) {
    StartFromTheFrontScreen();
    InAirCoinsManager* trail = Fly().coinsManager;
    SpawnPool* pool = PoolManager::Pools.Find("Coin");
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(pool, nullptr);
    // Read before the pickup, so the flight speed is measured against the speed the run had on
    // foot: a level speed of 100 must give 200, within 1.
    const float level = game->currentLevelSpeed;
    game->PickupFlypack();
    Frames(1);
    ASSERT_TRUE(In(&Fly()));
    EXPECT_NEAR(Fly().flypackSpeed, 2 * level, 0.01f * level);
    EXPECT_FALSE(Collides());
    EXPECT_FALSE(HitCapsuleOn()) << "off during the rise";

    ASSERT_TRUE(Until([&] { return Fly().phase() == Flypack::Phase::Cruise; }, 120));
    EXPECT_TRUE(HitCapsuleOn()) << "the trail's coins are taken in the cruise";
    Frames(20);
    EXPECT_FLOAT_EQ(runner->transform().position().y, Fly().flyHeight);
    EXPECT_FLOAT_EQ(game->currentSpeed, Fly().flypackSpeed);
    // The trail lies on the road ahead, in its lanes at the flying height.
    int ahead = 0;
    for (const engine::Transform* coin : trail->coins) {
        // In the runner's own frame z is the distance ahead, x the offset across the road and y
        // the height difference. The runner is at flyHeight here, so a y of 0 puts the coin at the
        // flying height too.
        const engine::Vec3 local = runner->transform().InverseTransformPoint(coin->position());
        if (local.z < 0 || local.z > 300) continue;
        ++ahead;
        // The outer lanes lie 30 to either side of the middle; the extra 0.5 is slack.
        EXPECT_LE(std::abs(local.x), 30.5f);
        EXPECT_NEAR(local.y, 0, 1e-3f);
    }
    EXPECT_GE(ahead, 5);

    // Swipes: up is not taken in flight; right moves one whole lane in the lane-change time.
    Give("key Up");
    Give("key Right");
    Frames(2);
    EXPECT_FALSE(runner->IsJumping);
    // Turns the lane-change length into frames at the present speed, rounded up, plus one. A
    // length of 50 at speed 100 takes 0.5 s, so 31 frames are stepped.
    Frames(static_cast<int>(std::ceil(Fly().characterChangeTrackLength / game->currentSpeed * 60)) + 1);
    EXPECT_FLOAT_EQ(runner->NextCharPos.x, 30);
    EXPECT_FLOAT_EQ(runner->transform().position().y, Fly().flyHeight);

    // The trail's list changes during the flight and is empty after it, so the coins are gathered
    // frame by frame. The set holds a coin once, however many frames it stays in the list.
    std::set<engine::Transform*> placed;
    const bool landed = Until(
        [&] {
            placed.insert(trail->coins.begin(), trail->coins.end());
            return Running();
        },
        60 * 40);
    ASSERT_TRUE(landed);
    EXPECT_GT(placed.size(), 50u);
    for (const engine::Transform* coin : placed) {
        // Every trail coin flew at the flying height; none is left handed out (those laid again since are
        // held by a layout of the road).
        if (coin->parent() != &pool->transform()) continue;
        // A coin parented to the pool has been handed back, so it must also be in the pool's list
        // of free coins; otherwise it could not be given out again.
        EXPECT_NE(std::find(pool->despawned.begin(), pool->despawned.end(), coin), pool->despawned.end());
    }
    EXPECT_TRUE(trail->coins.empty());
    EXPECT_FALSE(trail->Placing());
    EXPECT_TRUE(Collides());
    EXPECT_FALSE(Fly().isActive);
    // The running state takes over while the runner is still in the air, so the fall has to be
    // waited out before the road is checked.
    ASSERT_TRUE(UntilGrounded()) << "falls from the flying height onto the road";
    EXPECT_TRUE(Running());
    EXPECT_FLOAT_EQ(game->currentSpeed, game->currentLevelSpeed);
}

TEST_F(RideStatesRunTest, AFlightOrALeapLeftForTheMenuStillCollidesInTheNextRun) {
    for (const bool spring : {false, true}) {
        SCOPED_TRACE(spring ? "spring jump" : "jetpack");
        StartFromTheFrontScreen();
        if (spring)
            game->StartSpringJump();
        else
            game->PickupFlypack();
        // Leaves the run 40 frames in, while the state still holds the runner and has not reached
        // its own hand-back. What it switched off must therefore be restored by leaving or by the
        // next start.
        Frames(40);
        ASSERT_TRUE(spring ? In(&Spring()) : In(&Fly()));
        ASSERT_FALSE(Collides());
        UIScreenController::Instance()->GoToMainMenuFromGame();
        StartFromTheFrontScreen();
        EXPECT_TRUE(Collides());
        EXPECT_TRUE(HitCapsuleOn());
        EXPECT_TRUE(Fly().coinsManager->coins.empty());
        EXPECT_TRUE(Spring().coinsManager->coins.empty());
        EXPECT_FALSE(Spring().mysteryBox->activeSelf());
        // Half a second gives a routine left over from the old run time to show itself by changing
        // the state or the collisions again.
        Frames(30);
        EXPECT_TRUE(Running());
        EXPECT_TRUE(Collides());
        UIScreenController::Instance()->GoToMainMenuFromGame();
    }
}

TEST_F(RideStatesRunTest, AFlightOfNoTimeOrLessStillLands) {
    for (const float seconds : {0.0f, -5.0f}) {
        SCOPED_TRACE(seconds);
        // Replaces the flight's durations with a single one of 0 or -5 seconds. It is set before
        // the pickup, which plans the flight from it.
        Upgrades::upgrades.at(PropType::flypack).durations = {seconds};
        StartFromTheFrontScreen();
        game->PickupFlypack();
        Frames(1);
        ASSERT_TRUE(In(&Fly()));
        // A negative time must not reach the flight as it stands: -5 has to come out as 0 or more.
        EXPECT_GE(Fly().flyingDuration, 0.0f);
        // The rise, then at most the stretch laid ahead at the time.
        EXPECT_TRUE(Until([&] { return Running(); }, 60 * 6));
        // A plan made from no flying time must still be a number, neither infinite nor NaN.
        EXPECT_TRUE(std::isfinite(Fly().extendedFlyDuration));
        EXPECT_TRUE(Fly().coinsManager->coins.empty());
        EXPECT_FALSE(Fly().coinsManager->Placing());
        EXPECT_TRUE(Collides());
        UIScreenController::Instance()->GoToMainMenuFromGame();
    }
}

TEST_F(RideStatesRunTest, AJunctionEnteredInFlightPicksTheSideFromTheSeededGenerator) {
    StartFromTheFrontScreen();
    TrackPiece* junction = nullptr;
    // Keeps the last junction found that is not a square; which one it is does not matter to the
    // test.
    for (TrackPiece* p : scene.FindObjectsOfType<TrackPiece>(true))
        if (p->IsJunction() && !p->IsSquare()) junction = p;
    ASSERT_NE(junction, nullptr);
    // Makes the flight the current state, which the junction choice depends on, while the idle
    // routine keeps the runner from being flown along.
    game->ChangeState(&Fly(), Idle());
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // Back to the middle lane for each seed, since the choice below changes the target lane
        // and a side lane takes no draw.
        runner->trackIndex = runner->trackIndexTarget = 1;
        runner->trackMovement = 0;
        engine::Random::InitState(seed);
        // A copy made right after seeding gives the same next number as the shared generator
        // without using it up. The expected lane can so be worked out before the runner draws.
        engine::Random copy = engine::Random::Shared();
        // A draw of 59 sends the runner to lane 0, a draw of 60 to lane 2.
        const int want = copy.Range(0, 100) < 60 ? 0 : 2;
        runner->ChooseNextTrackPiece(junction);
        EXPECT_EQ(runner->trackIndexTarget, want);
        // Ends the routines on the runner, so that a lane change begun for one seed does not run
        // on into the next.
        runner->StopAllRoutines();
    }
    // Out of the middle lane nothing is drawn.
    runner->trackIndex = runner->trackIndexTarget = 2;
    runner->ChooseNextTrackPiece(junction);
    EXPECT_EQ(runner->trackIndexTarget, 2);
}

TEST_F(RideStatesRunTest, ARunwayRelaidAfterABranchEndsInItsLandingPiece) {
    StartFromTheFrontScreen();
    game->PickupFlypack();
    Frames(10);
    ASSERT_TRUE(In(&Fly()));
    const float planned = Fly().extendedFlyDuration;
    // Lays the runway again 10 frames into the flight. The time already flown must not be added to
    // the plan, which may move by half a second at most.
    Fly().ResetDistance();
    ASSERT_FALSE(track->QueueList.empty());
    // The back of the queue is the piece laid last, so the relaid road has to close with a landing
    // piece.
    const PieceTypeDefine* last = TrackDatas::FindDefineByType(track->QueueList.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->TrackCategory, TrackPieceTypeCategory::kTrackPieceCategoryJetpackLanding);
    // Measured from the same take-off: the plan stays what it was.
    EXPECT_NEAR(Fly().extendedFlyDuration, planned, 0.5f);
    EXPECT_TRUE(Until([&] { return Running(); }, 60 * 40));
}

TEST_F(RideStatesRunTest, ASprintRampsHoldsCoolsDownAndHandsBack) {
    struct Case {
        const char* name;
        bool headStart;
    };
    for (const Case c : {Case{"sprint", false}, Case{"mega headstart", true}}) {
        SCOPED_TRACE(c.name);
        StartFromTheFrontScreen();
        const float start = game->currentSpeed;
        if (c.headStart)
            game->Megaheadstart();
        else
            game->PickupSprint();
        Frames(1);
        ASSERT_TRUE(In(&Run()));
        // The head start holds for its own duration plus the field-of-view transition, the sprint
        // for its duration alone. With 5 s and a transition of 1 s these are 6 s and 5 s.
        const float hold = c.headStart ? PlayerInfo::Instance().GetPowerupDuration(PropType::headstart2000) + Run().fovTransition
                                       : PlayerInfo::Instance().GetPowerupDuration(PropType::sprint);
        ASSERT_GT(hold, Run().fovTransition);
        EXPECT_FLOAT_EQ(Run().duration(), hold);
        const float target = Run().targetSpeed();
        EXPECT_GT(target, start);
        EXPECT_FALSE(runner->ControllerEnabled());
        // With the frame already stepped this makes 30, half of a ramp of one second. From 100 to
        // 200 the speed should then be near 150, give or take 6.
        Frames(29);
        EXPECT_NEAR(game->currentSpeed, start + (target - start) * 0.5f, 0.03f * target) << "half way up the ramp";
        Frames(60);
        EXPECT_FLOAT_EQ(game->currentSpeed, target);
        // Lean steering only: a swipe sideways takes no corner and changes no lane.
        const float x = runner->NextCharPos.x;
        Give("key Left");
        Frames(2);
        EXPECT_FLOAT_EQ(runner->NextCharPos.x, x);
        // The frames stepped since the pickup so far: 1 + 29 + 60 + 2.
        int frames = 92;
        // The bound of 1200 frames ends the loop even if the sprint does not hand back.
        while (In(&Run()) && frames < 60 * 20) {
            // Checked before each step, so the cool-down must begin on one exact frame. With a
            // hold of 5 s the flag is off at frame 300 and on at 301.
            EXPECT_EQ(Run().inColding, frames >= static_cast<int>(std::round(hold * 60)) + 1) << frames;
            Frames(1);
            ++frames;
        }
        // Hold and cool-down together, within two frames: 5 s and 1 s give 360.
        EXPECT_NEAR(frames, (hold + Run().coldDown) * 60, 2);
        EXPECT_TRUE(Running());
        EXPECT_TRUE(runner->ControllerEnabled());
        EXPECT_FALSE(Run().isActive);
        EXPECT_FALSE(Run().headStart);
        // The speed is compared one frame after the hand-back, once the running state has had a
        // step of its own.
        Frames(1);
        EXPECT_FLOAT_EQ(game->currentSpeed, game->currentLevelSpeed);
        UIScreenController::Instance()->GoToMainMenuFromGame();
    }
}

TEST_F(RideStatesRunTest, ASpringJumpLeapsOverItsRowsAndHandsBackOnLandingOrOnASwipeDown) {
    for (const bool swipeDown : {false, true}) {
        SCOPED_TRACE(swipeDown ? "swipe down" : "whole leap");
        StartFromTheFrontScreen();
        // Round the corners after the landing.
        engine::Input::SetSource(std::make_unique<Autopilot>(5, 0.0f));
        SpringJump& spring = Spring();
        const float z0 = runner->z;
        game->StartSpringJump();
        Frames(1);
        ASSERT_TRUE(In(&spring));
        EXPECT_FALSE(Collides());
        ASSERT_EQ(spring.springs().size(), 2u) << "one under each foot";
        EXPECT_TRUE(spring.springs()[0]->activeInHierarchy());
        // Rows at 1..4 fifths of the leap, three lanes each; the box shows one prize.
        EXPECT_EQ(spring.coinsManager->coins.size(), 12u);
        ASSERT_NE(spring.mysteryBox, nullptr);
        EXPECT_TRUE(spring.mysteryBox->activeSelf());
        int prizes = 0;
        // A prize counts when it is both shown and open to be taken. The sum over the list must be
        // 1, so the others are hidden or closed.
        for (const IPickup* p : spring.list) prizes += p->gameObject().activeSelf() && p->canPickup;
        EXPECT_EQ(prizes, 1);

        float top = 0;
        if (swipeDown) {
            Frames(30);
            // Given straight to the state, past the input source, which is the autopilot in this
            // test.
            spring.HandleSwipe(SwipeDir::Down);
            Frames(1);
            EXPECT_TRUE(Running());
            EXPECT_TRUE(runner->IsRolling);
        } else {
            ASSERT_TRUE(Until(
                [&] {
                    // Taken before the state is tested, so the height of the last frame counts as
                    // well.
                    top = std::max(top, runner->HeightAboveRoad());
                    return !In(&spring);
                },
                60 * 5));
            EXPECT_NEAR(top, spring.jumpHeight, 2);
            // The leap may carry the runner further than planned but must not end short of it.
            EXPECT_GE(runner->z - z0, spring.jumpDistance);
            EXPECT_TRUE(Running());
        }
        EXPECT_TRUE(Collides());
        EXPECT_FALSE(spring.isActive);
        EXPECT_FALSE(spring.springs()[1]->activeSelf());
        // The rows and the box go once the runner is 100 past the planned landing.
        ASSERT_TRUE(Until([&] { return runner->z > z0 + spring.jumpDistance + 100; }, 60 * 5));
        Frames(1);
        EXPECT_TRUE(spring.coinsManager->coins.empty());
        EXPECT_FALSE(spring.mysteryBox->activeSelf());
        EXPECT_TRUE(UntilGrounded());
        EXPECT_FALSE(game->isDead);
        UIScreenController::Instance()->GoToMainMenuFromGame();
        // A scripted source takes the autopilot's place, so the autopilot does not steer the start
        // of the next pass.
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*engine::ScriptedInput::Parse(""))));
    }
}

TEST(SpringJumpPrizes, WeightsAreRunningTotalsOfAnySizeAndAnUnknownNameIsAPrizeOfNothing) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    Upgrades::upgrades[PropType::shield].spawnProbability = 2;
    Upgrades::upgrades[PropType::coinmagnet].spawnProbability = 3;
    SpringJump& spring = scene.CreateObject("Spring").AddComponent<SpringJump>();
    IPickup& shield = scene.CreateObject("ShieldPickup").AddComponent<IPickup>();
    spring.list = {&shield};
    // Entries are matched to the pickups by object name. The second name has no object in the
    // list, yet it keeps its place and its weight.
    spring.weightList = {{"ShieldPickup", PropType::shield}, {"NoSuchPickup", PropType::coinmagnet}};
    spring.BuildWeightedList();
    // Prizes and totals share their indexes, so the unknown name stays as a null entry; dropping
    // it would shift the draw's result.
    EXPECT_EQ(spring.prizes, (std::vector<IPickup*>{&shield, nullptr}));
    // Running totals of 2 and 3: the first entry ends at 2, the second at 2 + 3 = 5.
    EXPECT_EQ(spring.prizeWeights.totals(), (std::vector<std::int64_t>{2, 5}));
    // The largest weight content can give costs no more than a small one (it once made a list of 2^31).
    Upgrades::upgrades[PropType::shield].spawnProbability = std::numeric_limits<int>::max();
    spring.BuildWeightedList();
    // 2147483647 + 3 no longer fits a 32-bit int, which is why the totals are 64 bits wide.
    EXPECT_EQ(spring.prizeWeights.totals(), (std::vector<std::int64_t>{2147483647, 2147483650}));
    engine::Random random(5);
    int shields = 0;
    // Draw returns the index of an entry, and 0 is the shield. The other entry has 3 parts in
    // 2147483650, so nearly all of the 1000 draws must be shields.
    for (int i = 0; i < 1000; ++i) shields += spring.prizeWeights.Draw(random) == 0;
    EXPECT_GT(shields, 990);
    // The upgrades are shared between tests and the scene is a local object. Both are cleared
    // here, and the current scene is unset so that it does not point to a scene that is gone.
    Upgrades::upgrades.clear();
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
