// The chasing guard in the game scene: where it follows, how it closes in, falls back and catches, how
// it copies the runner, and the development key that reaches it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterRendering.h"
#include "game/run/FollowingGuard.h"
#include "game/run/GameStats.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

class FollowingGuardTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The guard's clip player advances (queued clips start).
        app.devices().animation = std::make_unique<engine::AnimationSystem>();
        clearTrack = true;
        guard = game->followingGuard;
        ASSERT_NE(guard, nullptr);
        runner = game->GetCharacter();
        Frames(2);
        game->StartNewRun(false);
        FramesUntilRunning();
        ASSERT_EQ(game->GetCharacterState(), static_cast<CharacterState*>(game->GetRunning()));
    }
    bool Shown() const {
        for (const engine::RenderComponent* r : guard->enemyRenderers)
            if (!r->gameObject().activeSelf()) return false;
        return !guard->enemyRenderers.empty();
    }
    bool Sounding() const { return guard->source->isPlaying(); }
    bool Playing(const char* clip) const { return guard->guardAnimation->IsPlaying(clip); }
    /// Seconds of game time until `done` holds (frame by frame, at most `limit`), or -1.
    float SecondsUntil(const std::function<bool()>& done, float limit = 2) {
        const float start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > limit) return -1;
            Frames(1);
        }
        return engine::Time::time() - start;
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    FollowingGuard* guard = nullptr;
    Character* runner = nullptr;
};

// The scene builds the guard, initialises it before enabling it and keeps it out of sight: fallen back 50
// behind the runner's model, on the ground, following its lane.
TEST_F(FollowingGuardTest, TheSceneKeepsTheGuardFallenBackAndHiddenBehindTheRunner) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(guard->closeToCharacter);
    EXPECT_FALSE(Sounding());
    runner->SetNewPos(2);  // steer to the right lane
    Frames(60);
    guard->ShowEnemies(true);  // where it stands once it shows, still fallen back
    Frames(1);
    const engine::Vec3 model = guard->RunnerPosition();
    const engine::Vec3 at = guard->transform().position();
    EXPECT_FLOAT_EQ(guard->distanceToCharacter, 50);
    EXPECT_NEAR(at.z, runner->transform().position().z - 50, 0.01f);
    EXPECT_NEAR(at.x, model.x, 0.5f) << "the smoothed lane";
    EXPECT_NEAR(at.y, runner->lastGroundedY, 0.05f) << "the smoothed ground";
    // The catch clips are on the runner's player, waiting on their own layer.
    engine::Animation* runnerClips = CharacterRendering::Instance()->characterAnimation;
    for (const FollowingGuard::CatchAnimationSet& set : guard->caughtLeft) {
        const engine::AnimationState* state = runnerClips->GetState(set.avatar->name);
        ASSERT_NE(state, nullptr) << set.avatar->name;
        EXPECT_FALSE(state->enabled);
        EXPECT_EQ(state->layer, FollowingGuard::kAvatarCatchLayer);
    }
    for (const char* clip : {FollowingGuard::kRunClip, FollowingGuard::kDeathMovingClip})
        EXPECT_NE(guard->guardAnimation->GetClip(clip), nullptr) << clip;
}

// Closing in and falling back: the distance follows a smooth step (half way at half the time), the loop
// fades, and each does nothing from the state it leads to.
TEST_F(FollowingGuardTest, CatchUpAndFallBackMoveBetweenTheDistancesAndDoNothingFromTheirEnd) {
    struct Case {
        const char* name;
        bool startClose, catchUp, dead;
        bool closeAtOnce;
        float half, end;  // distance at half the duration and at its end
        bool shownAfter, soundingAfter;
    };
    const Case cases[] = {
        {"catch up", false, true, false, true, 30, 10, true, true},
        {"catch up while close", true, true, false, true, 10, 10, false, false},
        {"fall back", true, false, false, false, 30, 50, false, false},
        {"fall back at a death", true, false, true, false, 30, 50, true, false},
        {"fall back while fallen back", false, false, false, false, 50, 50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guard->MuteProximityLoop();
        guard->Restart(c.startClose);
        // A fall-back that does nothing leaves the models as they are: start it with them shown.
        guard->ShowEnemies(!c.catchUp);
        guard->source->volume = 0.5f;
        const bool wasDead = game->isDead;
        game->isDead = c.dead;
        const float duration = c.catchUp ? guard->catchUpDuration : guard->resetCatchUpDuration;
        if (c.catchUp)
            guard->CatchUp();
        else
            guard->ResetCatchUp();
        EXPECT_EQ(guard->closeToCharacter, c.closeAtOnce);
        Seconds(duration / 2);
        EXPECT_NEAR(guard->distanceToCharacter, c.half, 0.05f);
        Seconds(duration / 2);
        EXPECT_NEAR(guard->distanceToCharacter, c.end, 0.01f);
        if (c.catchUp && c.soundingAfter) {
            EXPECT_TRUE(Sounding());
            EXPECT_NEAR(guard->source->volume, guard->guardProximityLoopVolume, 1e-4f);
            EXPECT_TRUE(Playing(FollowingGuard::kRunClip)) << "the catch-up clip gives way to the run";
        }
        // The loop fades out over twice the fall-back's time and only then is stopped.
        if (!c.catchUp && !c.startClose) {
            EXPECT_FLOAT_EQ(guard->source->volume, 0.5f) << "no fade";
        }
        Seconds(duration + 0.05f);
        EXPECT_EQ(Shown(), c.shownAfter);
        EXPECT_EQ(Sounding(), c.soundingAfter);
        game->isDead = wasDead;
    }
}

// The guard copies a jump (and the runner's drive down into a roll) after the time it needs to reach the
// runner's spot: distance / speed.
TEST_F(FollowingGuardTest, JumpsAndRollsAreCopiedAfterTheDistanceAtTheSpeed) {
    struct Case {
        bool close;
        bool roll;
        float seconds;
    };
    for (const Case& c : {Case{true, false, 0.05f}, Case{false, false, 0.25f}, Case{true, true, 0.05f}, Case{false, true, 0.25f}}) {
        SCOPED_TRACE(std::string(c.roll ? "roll" : "jump") + (c.close ? " at 10" : " at 50"));
        guard->Restart(c.close);
        guard->guardAnimation->Stop();
        guard->verticalSpeed = 0;
        game->currentSpeed = 200;
        const float takeOff = runner->CalculateJumpVerticalSpeed();
        if (c.roll) {
            runner->NotifyOnRoll();
            EXPECT_NEAR(SecondsUntil([&] { return guard->verticalSpeed <= -takeOff + 1e-3f; }), c.seconds, 1e-3f);
        } else {
            runner->NotifyOnJump();
            EXPECT_NEAR(SecondsUntil([&] { return Playing("Guard_Jump"); }), c.seconds, 1e-3f);
            Frames(2);
            EXPECT_GT(guard->y, guard->lastGroundedSmooth) << "in the air";
        }
        Seconds(1);
    }
}

// A lane change plays the dodge of its side at the game's normalised speed and queues the run; in the air
// it plays nothing and queues nothing; a caught guard copies none.
TEST_F(FollowingGuardTest, LaneChangesAreCopiedOnTheGroundOnly) {
    using Dir = Character::OnChangeTrackDirection;
    struct Case {
        const char* name;
        Dir dir;
        bool inAir, caught;
        const char* dodge;  // none: nothing plays
    };
    const Case cases[] = {
        {"left", Dir::Left, false, false, "Guard_DodgeLeft"},
        {"right", Dir::Right, false, false, "Guard_DodgeRight"},
        {"in the air", Dir::Left, true, false, nullptr},
        {"caught", Dir::Right, false, true, nullptr},
    };
    guard->ShowEnemies(true);  // a hidden guard's clips stand still
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(SecondsUntil([&] { return runner->ControllerGrounded() && !runner->IsJumping; }), -1);
        if (c.inAir) {
            runner->Jump();
            Frames(6);
            ASSERT_TRUE(runner->IsJumping && !runner->ControllerGrounded());
        }
        // Nothing of the guard's own plays or waits (the runner's jump was copied too).
        guard->StopAllRoutines();
        guard->guardAnimation->Stop();
        guard->caught = c.caught;
        runner->NotifyOnChangeTrack(c.dir);
        if (c.dodge) {
            EXPECT_TRUE(Playing(c.dodge));
            EXPECT_FLOAT_EQ(guard->guardAnimation->GetState(c.dodge)->speed, game->NormalizedGameSpeed());
        }
        EXPECT_FALSE(Playing(FollowingGuard::kRunClip));
        Seconds(0.5f);
        EXPECT_EQ(Playing(FollowingGuard::kRunClip), c.dodge != nullptr) << "the run is queued behind the dodge";
        guard->caught = false;
        Seconds(1);
    }
}

// A catch: the set asked for, its guard clip, the event with the runner's clip, the catch time (frames at
// 25 per second) and the wait; the loop stops and the models close on the runner over the catch time.
TEST_F(FollowingGuardTest, ACatchRaisesTheSetsClipAndTimeAndBringsTheModelsToTheRunner) {
    struct Case {
        int set;
        const char* avatar;
        const char* guardClip;
        float catchTime, wait;
    };
    for (const Case& c : {Case{0, "caught_grab", "Guard_catch_grab", 0.4f, 1.5f},
                          Case{1, "caught_tackle", "Guard_catch_tackle", 0.6f, 2.0f}}) {
        SCOPED_TRACE(c.avatar);
        guard->Restart(false);
        guard->ResetModelRootPosition();
        guard->ShowEnemies(true);
        guard->debugCatchAnimationToPlay = c.set;
        std::string name;
        float time = -1, wait = -1;
        engine::Connection listen = guard->OnCatchPlayer.Add([&](const std::string& n, float t, float w) {
            name = n;
            time = t;
            wait = w;
        });
        guard->CatchPlayer(0);
        EXPECT_TRUE(guard->caught);
        EXPECT_FALSE(Sounding());
        EXPECT_EQ(name, c.avatar);
        EXPECT_NEAR(time, c.catchTime, 1e-6f);
        EXPECT_FLOAT_EQ(wait, c.wait);
        EXPECT_TRUE(Playing(c.guardClip));
        Seconds(c.catchTime);
        for (const engine::Transform* model : guard->enemies)
            EXPECT_LT(glm::length(model->position() - guard->RunnerPosition()), 12.0f) << model->gameObject().name;
    }
}

// Struck by a train: the run's counter at once, the knocked-down clip after the models reach the runner
// (0.2 s), a pause (0.4 s) and the start of the runner's drop (0.2 s).
TEST_F(FollowingGuardTest, TheTrainSequenceCountsThenKnocksTheGuardDown) {
    guard->ShowEnemies(true);
    const int before = GameStats::Instance().guardHitScreen();
    guard->HitByTrainSequence();
    EXPECT_EQ(GameStats::Instance().guardHitScreen(), before + 1);
    EXPECT_NEAR(SecondsUntil([&] { return Playing(FollowingGuard::kDeathMovingClip); }), 0.8f, 0.02f);
}

// Disabling and enabling again leaves one subscription of each handler on the runner's events.
TEST_F(FollowingGuardTest, EnablingAgainSubscribesEachHandlerOnce) {
    auto counts = [&] {
        return std::vector<std::size_t>{runner->OnJump.Count(), runner->OnRollGuard.Count(), runner->OnRoll.Count(),
                                        runner->OnChangeTrack.Count()};
    };
    guard->SetEnabled(false);
    std::vector<std::size_t> expected = counts();
    for (std::size_t& n : expected) ++n;
    for (int i = 0; i < 2; ++i) {
        guard->SetEnabled(true);
        EXPECT_EQ(counts(), expected) << "enabled " << i + 1 << " times";
        guard->SetEnabled(false);
    }
    guard->SetEnabled(true);
}

// A pause holds a sounding loop and the resume brings it back; a resume never starts a silent one.
TEST_F(FollowingGuardTest, APauseHoldsTheLoopAndAResumeStartsNoneThatWasSilent) {
    for (const bool sounding : {true, false}) {
        SCOPED_TRACE(sounding ? "sounding" : "silent");
        guard->Restart(false);
        if (sounding) guard->CatchUp();
        Frames(2);
        game->OnPauseChange.Raise(true);
        EXPECT_FALSE(Sounding());
        game->OnPauseChange.Raise(false);
        EXPECT_EQ(Sounding(), sounding);
        guard->MuteProximityLoop();
    }
}

// The development key R closes the guard in and sends it back; a new run starts with it fallen back,
// hidden and silent (even while a fall-back is still fading).
class FollowingGuardKeyTest : public testing::FrontScreenRunTest {};

TEST_F(FollowingGuardKeyTest, TheKeyTogglesTheGuardAndANewRunSendsItBack) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    track->tutorial = false;
    clearTrack = true;
    StartFromTheFrontScreen();
    FollowingGuard* guard = game->followingGuard;
    ASSERT_NE(guard, nullptr);
    Give("key R");
    Frames(60);
    EXPECT_TRUE(guard->closeToCharacter);
    EXPECT_FLOAT_EQ(guard->distanceToCharacter, guard->distanceToCharacterMin);
    EXPECT_TRUE(guard->isShowing);
    EXPECT_TRUE(guard->source->isPlaying());
    Give("key R");
    Frames(2);
    EXPECT_FALSE(guard->closeToCharacter) << "falling back";
    ASSERT_TRUE(guard->isShowing) << "until the loop has faded";
    game->StartNewRun(false);
    EXPECT_FALSE(guard->isShowing);
    EXPECT_FALSE(guard->closeToCharacter);
    EXPECT_FALSE(guard->source->isPlaying());
}

}  // namespace
}  // namespace game
