// The collision rules of the runner, on the game scene with the runner in the running state on a track
// cleared of obstacles: what each kind of volume does, in the order of the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Sprint.h"
#include "game/profile/Layers.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

// Counts how often the rules hand it over, in place of a real pickup's effect.
class Pickup final : public IPickup {
public:
    int taken = 0;
    void NotifyPickup(PickupParticles*) override { ++taken; }
};

// Starts a real run, then holds the runner in place and hands volumes straight to its collision
// methods. Deaths, stumbles and critical hits go into the one list seen, so a test checks their
// order as well as their number.
class CharacterCollisionTest : public GameSceneTest {
protected:
    void SetUp() override {
        // The shield lasts its catalogue time.
        Upgrades::LoadFile();
        GameSceneTest::SetUp();
        clearTrack = true;
        Track::Instance()->tutorial = false;
        Frames(1);
        // The tutorial flag and the obstacles are dealt with before the run starts, so nothing on
        // the road can hit the runner while the intro plays out.
        game->StartNewRun(false);
        FramesUntilRunning();
        ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
        // The runner stands still in the running state: only the rules move it (timers still run).
        Hold();
        runner = game->GetCharacter();
        hit = Layers::Instance().HIT;
        // The texts carry enum numbers. For deaths, 0 is HitMoving, 2 is One and 3 is Two. For
        // critical hits, 0 is Scene, 1 Gear, 2 MovingTrain, 3 Fall and 4 None.
        subs += runner->OnDeath.Add([this](Character::DeathAnimationType t, std::string name) {
            seen.push_back("death " + std::to_string(static_cast<int>(t)) + " " + name);
        });
        subs += runner->OnStumble.Add([this](Character::StumbleType, Character::StumbleHorizontalHit,
                                              Character::StumbleVerticalHit, std::string name) {
            seen.push_back("stumble " + name);
        });
        subs += runner->OnCriticalHit.Add([this](Character::CriticalHitType t) {
            seen.push_back("critical " + std::to_string(static_cast<int>(t)));
        });
    }
    /// A box volume far off the road (only handed to the rules, never met by the runner).
    engine::BoxCollider& Volume(const std::string& name, const std::string& tag, int layer, bool trigger,
                                engine::Vec3 center = {0, -3000, 0}, engine::Vec3 size = {10, 10, 10}) {
        engine::GameObject& o = scene.CreateObject(name);
        o.tag = tag;
        o.SetLayer(layer);
        o.transform().SetPosition(center);
        o.transform().SetLocalScale(size);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(trigger);
        return box;
    }
    // The scene is taken down first and the static upgrade table emptied after it, in the reverse
    // order of SetUp.
    void TearDown() override {
        GameSceneTest::TearDown();
        Upgrades::upgrades.clear();
    }
    // The empty Routine gives the state nothing to run from frame to frame, so the runner counts
    // as running but does not move.
    void Hold() { game->ChangeState(static_cast<CharacterState*>(game->GetRunning()), engine::Routine{}); }
    void ShieldOn() { game->attachment->Add(*Shield::Instance()); }
    CharacterAttachment::StopFlag ShieldStop() const { return Shield::Instance()->stop; }

    Character* runner = nullptr;
    int hit = 8;
    std::vector<std::string> seen;
    // Declared last, so it is destroyed before seen, which the handlers write to.
    engine::ConnectionSet subs;
};

// The rules in their order: named volumes and caves whatever else, then (in game) the collision switch,
// pickups, the default layer, sprint, then the trigger and solid obstacles with the shield in between.
TEST_F(CharacterCollisionTest, TheEnterRulesApplyInTheirOrder) {
    // hitLayer chooses between the obstacle layer and layer 0, the default one. want lists each
    // event in the order it must be raised; an empty list means that none may be.
    struct Case {
        const char* what;
        std::string name, tag;
        bool hitLayer, trigger, shield, sprint, stopColliding;
        std::vector<std::string> want;
        /// Absorbed: stopped with its effect; a death stops it without.
        CharacterAttachment::StopFlag shieldStop = CharacterAttachment::NONE;
    };
    const auto absorbed = CharacterAttachment::STOP, died = CharacterAttachment::STOP_NO_EFFECTS;
    // A named fall sets its own death type, 1, while the critical type still comes from the tag:
    // FallCliff gives 3, and the untagged mine fall gives 4. The shield does not help against a
    // fall and is itself ended by the death, hence STOP_NO_EFFECTS. The same fall in sprint, or
    // with collisions switched off, raises nothing, so both of those are tested before the named
    // volumes.
    const std::vector<Case> cases{
        {"a fall kills whatever the shield", "fall", "FallCliff", true, true, true, false, false,
         {"death 1 fall", "critical 3"}, died},
        {"falling into water too", "fallIntoWater", "FallSide", true, true, true, false, false,
         {"death 1 fallIntoWater", "critical 3"}, died},
        {"a mine fall too", "fallInMine", "Untagged", true, true, true, false, false, {"death 1 fallInMine", "critical 4"},
         died},
        {"a shield takes a stumble trigger", "Hay", "Stumble", true, true, true, false, false, {}, absorbed},
        {"a shield takes fire", "fire", "Untagged", true, true, true, false, false, {}, absorbed},
        {"fire kills", "fire", "Untagged", true, true, false, false, false, {"death 1 fire", "critical 4"}},
        {"a stumble trigger stumbles", "Hay", "Stumble", true, true, false, false, false, {"stumble Hay"}},
        {"another trigger does nothing", "Zone", "HitOne", true, true, false, false, false, {}},
        {"a solid obstacle kills by its tag", "Bar", "HitThree", true, false, false, false, false,
         {"death 3 Bar", "critical 1"}},
        {"a moving train", "Anchor", "HitMovingTrain", true, false, false, false, false,
         {"death 0 Anchor", "critical 2"}},
        {"scenery", "Wall", "HitReal", true, false, false, false, false, {"death 3 Wall", "critical 0"}},
        {"DeathOne", "Thing", "DeathOne", true, false, false, false, false, {"death 2 Thing", "critical 4"}},
        {"a shield takes a solid obstacle", "Bar", "HitThree", true, false, true, false, false, {}, absorbed},
        {"in sprint no obstacle counts", "Bar", "HitThree", true, false, false, true, false, {}},
        {"in sprint not even a fall", "fall", "FallCliff", true, true, false, true, false, {}},
        {"while not colliding nothing counts", "fall", "FallCliff", true, true, false, false, true, {}},
        {"the default layer is no obstacle", "Box", "HitOne", false, false, false, false, false, {}},
        {"nor a default trigger", "Zone", "Stumble", false, true, false, false, false, {}},
    };
    for (const Case& c : cases) {
        seen.clear();
        // The shield is one shared instance, so a STOP left by the case before would be read as
        // the result of this one.
        Shield::Instance()->stop = CharacterAttachment::NONE;
        if (c.shield) ShieldOn();
        if (c.sprint) game->ChangeState(static_cast<CharacterState*>(game->GetSprint()), engine::Routine{});
        runner->stopColliding = c.stopColliding;
        runner->IsStumbling = false;
        // Set to true so that the check below can see a fall turn it to false.
        runner->IsOverGround = true;
        game->attachment->Update();
        engine::BoxCollider& box = Volume(c.name, c.tag, c.hitLayer ? hit : 0, c.trigger);
        runner->OnCharacterColliderEnter(box);
        EXPECT_EQ(seen, c.want) << c.what;
        EXPECT_EQ(ShieldStop(), c.shieldStop) << c.what;
        if (c.name == "fall" && !c.want.empty()) {
            EXPECT_FALSE(runner->IsOverGround) << c.what;
        }
        // Back to a running runner for the next case (a death ended the running state).
        runner->stopColliding = false;
        // A death leaves these flags set and the running state ended. Without the steps from here
        // on, the next case would start with a dead runner or with the shield still attached.
        game->isDead = game->canRevive = false;
        Hold();
        game->attachment->Stop();
        game->attachment->Update();
        scene.Destroy(box.gameObject());
    }
}

TEST_F(CharacterCollisionTest, PickupsAreTakenEvenInSprintAndCavesAreKeptByTag) {
    Pickup* pickup = nullptr;
    // A trigger on the default layer would do nothing as an obstacle, so the count of 1 shows that
    // pickups are handled before both the layer rule and the sprint rule.
    engine::BoxCollider& box = Volume("Coin", "Untagged", 0, true);
    pickup = &box.gameObject().AddComponent<Pickup>();
    game->ChangeState(static_cast<CharacterState*>(game->GetSprint()), engine::Routine{});
    runner->OnCharacterColliderEnter(box);
    EXPECT_EQ(pickup->taken, 1);
    Hold();

    engine::BoxCollider& cave = Volume("Tunnel", "Cave", 0, true, {0, -3000, 0}, {10, 40, 10});
    runner->OnCharacterColliderEnter(cave);
    EXPECT_TRUE(runner->isInsideCave);
    // The volume is 40 high around -3000, so its top is at -2980 and the kept height is -2983.
    EXPECT_FLOAT_EQ(runner->caveMaxY, -3000 + 20 - 3) << "the top of the volume minus 3";
    runner->OnCharacterColliderExit(cave);
    EXPECT_FALSE(runner->isInsideCave);
    engine::BoxCollider& underpass = Volume("Low", "Underpass", 0, true);
    runner->OnCharacterColliderEnter(underpass);
    EXPECT_TRUE(runner->isInsideUnderpass);
    // A volume that goes away without the runner leaving it is forgotten.
    scene.Destroy(underpass.gameObject());
    Frames(1);
    // The held runner has no routine that would move it, so the test calls the movement step
    // itself. That step notices that the volume is gone, as no exit was ever reported.
    runner->MoveForwardMixture();
    EXPECT_FALSE(runner->isInsideUnderpass);
}

TEST_F(CharacterCollisionTest, ASecondStumbleWithinItsTimeKillsAndOneAfterItStumblesAgain) {
    engine::BoxCollider& hay = Volume("Hay", "Stumble", hit, true);
    runner->OnCharacterColliderEnter(hay);
    EXPECT_TRUE(runner->IsStumbling);
    int stops = 0;
    subs += runner->OnStopStumble.Add([&] { ++stops; });
    // At 60 frames a second and a decay time of 5 s this runs 302 frames. The two extra frames
    // cover rounding at the end.
    Frames(static_cast<int>(runner->stumbleDecayTime * 60) + 2);
    EXPECT_FALSE(runner->IsStumbling);
    EXPECT_EQ(stops, 1) << "a stumble ends by itself";
    runner->OnCharacterColliderEnter(hay);
    ASSERT_TRUE(runner->IsStumbling);
    // Only 1 s passes, so the runner is still stumbling when it meets the volume again. That hit
    // raises a death in place of a third stumble event.
    Frames(60);
    runner->OnCharacterColliderEnter(hay);
    EXPECT_EQ(seen, (std::vector<std::string>{"stumble Hay", "stumble Hay", "death 2 ", "critical 4"}))
        << "the second within 5 s kills with type One, no name; the tag gives no critical type";
}

TEST_F(CharacterCollisionTest, PassedObstaclesAndRollGuardsAreRaisedOnLeaving) {
    std::vector<Character::ObstacleType> passed;
    int guards = 0;
    subs += runner->OnPassedObstacle.Add([&](Character::ObstacleType t) { passed.push_back(t); });
    subs += runner->OnRollGuard.Add([&] { ++guards; });
    engine::BoxCollider& zone = Volume("Zone", "RollBarrier", 0, true);
    runner->OnCharacterColliderEnter(zone);
    runner->OnCharacterColliderExit(zone);
    EXPECT_EQ(passed, std::vector<Character::ObstacleType>{Character::ObstacleType::RollBarrier});
    EXPECT_EQ(guards, 1);
    engine::BoxCollider& other = Volume("Zone2", "RollBarrier", 0, true);
    // The second zone was never entered and the runner is now on another lane. The pass count must
    // stay at 1, while the roll guard is raised from the tag on leaving alone.
    runner->trackIndex = 2;
    runner->OnCharacterColliderExit(other);
    EXPECT_EQ(guards, 2) << "a roll guard even without the entry";
    EXPECT_EQ(passed.size(), 1u) << "another lane is no pass";
    runner->trackIndex = 1;
}

// The shield's three answers to a solid obstacle, by the obstacle's bottom and top against the runner.
TEST_F(CharacterCollisionTest, AShieldedRunnerRollsUnderJumpsOverOrClearsTheWay) {
    struct Case {
        const char* what;
        float bottom, top;  // above the runner's feet
        const char* tag;
        bool rolls, jumps, disabled;
    };
    // The heights straddle the limit between jumping and clearing: a top of 59 is jumped over and
    // 60 is not. With its bottom at 6.5 the first obstacle leaves room to roll under, whatever its
    // top. Rolling and jumping switch that one collider off; when the way is cleared, the collider
    // itself stays enabled.
    for (const Case& c : {Case{"overhead", 6.5f, 30, "HitThree", true, false, true},
                          Case{"low: over it", 0, 59, "HitOne", false, true, true},
                          Case{"tall: the way is cleared", 0, 60, "HitTwo", false, false, false}}) {
        const float y = runner->transform().position().y;
        // A roll or jump from the case before would otherwise still be on and hide whether this
        // obstacle started one.
        runner->IsRolling = runner->IsJumping = false;
        runner->squeezeCollider.Clear();
        ShieldOn();
        game->attachment->Update();
        // A box is placed by its centre, so bottom and top become a midpoint and a height: 6.5 and
        // 30 give a centre 18.25 above the feet and a height of 23.5.
        const float mid = y + (c.bottom + c.top) / 2;
        engine::BoxCollider& box =
            Volume("Obstacle", c.tag, hit, false, {0, mid, -3000}, {20, c.top - c.bottom, 4});
        int jumps = 0;
        engine::Connection j = runner->OnJump.Add([&] { ++jumps; });
        runner->OnCharacterColliderEnter(box);
        EXPECT_EQ(ShieldStop(), CharacterAttachment::STOP) << c.what;
        EXPECT_EQ(runner->IsRolling, c.rolls) << c.what;
        EXPECT_EQ(jumps, c.jumps ? 1 : 0) << c.what;
        EXPECT_EQ(box.enabled(), !c.disabled) << c.what;
        if (c.jumps) {
            // From v² = 2gh, the speed that just reaches height h. The 74 is the obstacle's top of
            // 59 plus 15.
            EXPECT_NEAR(runner->verticalSpeed, std::sqrt(2 * 74 * runner->gravity), 1e-2f)
                << "top 59 above: a take-off of a 74-high jump";
        }
        EXPECT_TRUE(seen.empty()) << c.what << ": no death";
        game->attachment->Update();
        if (runner->IsRolling) runner->EndRoll();
    }
}

// These lookups are static and need no scene. Each reads the tag on its own, so a tag may be known
// to one and fall to the default in another: FallCliff has a crash type but the default death Two,
// and DeathOne has a death type but the crash type None. An empty tag gives all three defaults:
// None, Two and None.
TEST(CharacterCollisionTypes, TagsNameTheObstacleCrashAndDeathTypes) {
    using C = Character::CriticalHitType;
    using D = Character::DeathAnimationType;
    using O = Character::ObstacleType;
    struct Case {
        const char* tag;
        C crash;
        D death;
        O obstacle;
    };
    for (const Case& c : {Case{"HitReal", C::Scene, D::Two, O::None}, Case{"HitOne", C::Gear, D::Two, O::None},
                          Case{"HitTwo", C::Gear, D::Two, O::None}, Case{"HitThree", C::Gear, D::Two, O::None},
                          Case{"HitMovingTrain", C::MovingTrain, D::HitMoving, O::None},
                          Case{"FallCliff", C::Fall, D::Two, O::None}, Case{"FallSide", C::Fall, D::Two, O::None},
                          Case{"DeathOne", C::None, D::One, O::None}, Case{"DeathThree", C::None, D::Three, O::None},
                          Case{"RollBarrier", C::None, D::Two, O::RollBarrier},
                          Case{"JumpBarrier", C::None, D::Two, O::JumpBarrier},
                          Case{"JumpTrain", C::None, D::Two, O::JumpTrain}, Case{"", C::None, D::Two, O::None}}) {
        EXPECT_EQ(Character::CriticalHitTypeByTag(c.tag), c.crash) << c.tag;
        EXPECT_EQ(Character::DeathTypeByTag(c.tag), c.death) << c.tag;
        EXPECT_EQ(Character::ObstacleTypeByTag(c.tag), c.obstacle) << c.tag;
    }
}

}  // namespace
}  // namespace game
