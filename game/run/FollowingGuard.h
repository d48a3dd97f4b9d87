#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/profile/SmoothDampFloat.h"
#include "game/run/Character.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioSource;
class CharacterController;
class RenderComponent;
}  // namespace engine

namespace game {

class CharacterRendering;
class Game;

/// The chaser: a guard and a dog under one object that run behind the runner at a distance that closes
/// in (`CatchUp`) and falls back (`ResetCatchUp`), copy the runner's jumps, rolls and lane changes with
/// the delay their distance takes at the game's speed, can catch the runner with a paired clip and can
/// be struck by a train in a short sequence.
///
/// It only reads the runner, the game and the character rendering, except for what its entry points do
/// when called: the catch clips it adds to the runner's clip player, the runner's drop in the train
/// sequence and the statistics' `guardHitScreen`. Nothing in the run calls its entry points; the scene's
/// owner calls `Initialize` once before first enabling it.
///
/// Placement is in the frame of the runner's heading: on a stretch running along +z that is the world
/// position (runner x smoothed, smoothed ground height, runner z - distance); after a corner the guard
/// stays behind the runner instead of keeping to the world's z axis.
class FollowingGuard final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Clips = std::vector<Clip>;

    /// The clip lists of the guard and the dog (scene values); only the guard lists are played.
    struct DefaultAnimations {
        Clips introGuard, introDog, runGuard, runDog, jumpGuard, jumpDog, dodgeLeftGuard, dodgeLeftDog,
            dodgeRigthGuard, dodgeRightDog, rollGuard, rollDog, catchupGuard;
    };
    /// One way of catching the runner: the runner's clip, the guard's and the dog's.
    struct CatchAnimationSet {
        Clip avatar, guard, dog;
        /// Frames at 25 frames per second until the runner's clip takes over.
        float catchAvatarAnimationPlayOffset = 0;
        float waitTimeBeforeScreen = 0;
    };
    /// The runner's catch clip name, the catch time and the wait before the screen.
    using OnCatchPlayerDelegate = engine::Event<void(const std::string&, float, float)>;

    /// Clip names the guard's player must hold (queued after a catch-up, played in the train sequence).
    static constexpr const char* kRunClip = "Guard_Run";
    static constexpr const char* kDeathMovingClip = "Guard_death_moving";
    /// Layer of the catch clips on the runner's player.
    static constexpr int kAvatarCatchLayer = 4;
    static constexpr float kCatchFrameRate = 25;

    FollowingGuard();
    ~FollowingGuard() override;

    /// The scene's guard, found on first use.
    static FollowingGuard* Instance();

    // ---- settings ----
    float distanceToCharacterMin = 10;
    float distanceToCharacterMax = 50;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    float lastGroundedSmoothTime = 0.3f;
    float xSmoothTime = 0.1f;
    float gravity = 200;
    float guardProximityLoopVolume = 0.9f;
    /// Index of the catch set to use; out of range (-1) draws one.
    int debugCatchAnimationToPlay = -1;

    // ---- scene references ----
    engine::Animation* guardAnimation = nullptr;
    /// The guard's and the dog's model roots.
    std::vector<engine::Transform*> enemies;
    DefaultAnimations defaultAnimations;
    std::vector<CatchAnimationSet> caughtLeft;
    /// The proximity loop (on the guard's own object).
    engine::AudioSource* source = nullptr;

    // ---- run-time state ----
    bool isShowing = false;
    bool caught = false;
    bool closeToCharacter = false;
    float distanceToCharacter = 0;
    std::vector<engine::Vec3> enemiesStartPos;
    std::vector<engine::RenderComponent*> enemyRenderers;
    /// Sideways place across the runner's heading (world x on a stretch along +z).
    std::unique_ptr<SmoothDampFloat> x;
    float y = 0;
    float verticalSpeed = 0;
    float lastGroundedSmooth = 0;
    float lastGroundedVelocity = 0;
    bool isPaused = true;
    Game* game = nullptr;
    Character* character = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterRendering* characterRendering = nullptr;
    engine::Transform* characterTransform = nullptr;

    OnCatchPlayerDelegate OnCatchPlayer;

    // ---- engine callbacks ----
    void OnEnable() override;
    void OnDisable() override;
    /// The placement, after the frame's other updates have moved the runner.
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- entry points ----
    /// Binds to the game, the runner and the character rendering, records the models and prepares the
    /// clips. Call once, before the component is first enabled.
    void Initialize();
    void CatchUp();
    /// Closes in to `distanceToCharacterMin` over `duration` with the models shown and the loop fading
    /// in; nothing while already close.
    void CatchUp(float duration);
    void ResetCatchUp();
    /// Falls back to `distanceToCharacterMax` over `duration` while the loop fades out over twice that;
    /// then hides the models unless the runner is dead. Nothing while already fallen back.
    void ResetCatchUp(float duration);
    /// Catches the runner with a catch set and raises `OnCatchPlayer` (`pos` is not used).
    void CatchPlayer(float pos = 0);
    void HitByTrainSequence();
    void PlayIntro();
    void Restart(bool close);
    void ResetModelRootPosition();
    void ShowEnemies(bool visible);
    void MuteProximityLoop();
    /// The guard's copy of a jump, `delay` seconds from now.
    void Jump(float delay);
    void JumpAnimation();
    void HandleOnPauseChange(bool pause);

    // ---- the runner's events ----
    void OnJump();
    void OnRoll();
    void OnRollNoAnimation();
    void OnChangeTrack(Character::OnChangeTrackDirection direction);

    /// Seconds the guard needs to reach the runner's spot at the game's speed (0 when standing still).
    float Delay() const;
    /// The name of a random clip of the list ("" for an empty list).
    std::string RandomClipName(const Clips& clips);
    /// Where the runner's model stands (its carrier, or the runner itself).
    engine::Vec3 RunnerPosition() const;

private:
    engine::Routine FallBack(float duration);
    engine::Routine DelayedJump(float delay);
    engine::Routine DelayedRollDown(float delay);
    engine::Routine TrainSequence();
    /// Every frame of `duration`, each model moves toward the runner by the tween's factor.
    engine::Routine MoveModelsToRunner(float duration);
    void PrepareClips();
    void PlayCrossFade(const std::string& clip, float fade);
    void QueueRun(float fade);
    void PlayProximityLoop();
    void SetVolume(float volume);
    /// The runner's heading on the ground plane and its right hand.
    void Heading(engine::Vec3& forward, engine::Vec3& right) const;

    engine::ConnectionSet runnerConnections_;
    engine::Connection pauseConnection_;
    bool initialized_ = false;
    /// Its own draws: the guard must not disturb the shared sequence the track is laid from.
    engine::Random random_{0x47554152u};
    static FollowingGuard* instance;
};

}  // namespace game
