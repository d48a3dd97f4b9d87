#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/powerups/SpringJump.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/profile/Variable.h"
#include "game/run/SwipeDir.h"
#include "game/services/QelmoSdk.h"

namespace engine {
class Animation;
}

namespace game {

class Character;
class CharacterAttachmentCollection;
class CharacterRendering;
class CharacterState;
class Flypack;
class FollowingGuard;
class GameCamera;
class Revive;
class GameStats;
class Running;
class Sky;
class Sprint;
class TopMenuAnimations;
class Track;
class TrackPiece;
enum class DoubleSkillType;

/// Drives a run: holds the current character state (or none) and the current step routine, which it
/// advances exactly once per frame; computes the level speed, reads input for the states, steps the
/// worn power-ups, ticks the power-up timers, pauses and resumes, and raises the run's events.
class Game final : public engine::Component {
public:
    struct SwipeInfo {
        float distanceMin = 0.1f;
        float doubleTapDuration = 0.3f;
    };
    struct SpeedInfo {
        float min = 450;
        float max = 700;
        float rampUpDuration = 200;
    };

    Game();
    ~Game() override;

    /// The scene's game, found on first use; none (with a warning) when the scene has none.
    static Game* Instance();
    /// The same game, or none without a warning while no game scene is loaded (the autopilot asks from
    /// the first frame of the boot).
    static Game* InstanceIfLoaded();

    // ---- fields, in declared order ----
    TrackPiece* rootTrack = nullptr;
    bool isDead = false;
    bool ingameTouchDetection = true;
    bool canRevive = false;
    float reviveWaitTime = 3;
    float currentSpeed = 0;
    float currentLevelSpeed = 30;
    float distancePerMeter = 8;
    SwipeInfo swipe;
    SpeedInfo speed;
    SpeedInfo highSpeedInfo{600, 850, 200};
    float highSpeedFOV = 10;
    SpeedInfo hotrodSpeedInfo{520, 780, 200};
    float speedFOV = 5;
    float trasitionTime = 1;
    float backToCheckpointDelayTime = 0.7f;
    float backToCheckpointZoomTime = 1;
    CharacterAttachmentCollection* attachment = nullptr;
    Character* character = nullptr;
    Track* track = nullptr;
    std::string startCharacterName;
    int startCharacterTheme = 0;
    Running* running = nullptr;
    engine::Event<void(bool)> OnPauseChange;
    engine::Event<void()> OnStageMenuSequence;
    engine::Event<void()> OnIntroRun;
    Variable<bool> IsInGame{false};
    Variable<bool> IsInTopMenu{false};
    std::vector<AudioClipInfo> DieSound;
    bool awakeDone = false;
    bool isReadyForSlideinPowerups = false;
    bool wasButtonClicked = false;
    float runStartTime = 0;
    bool _paused = false;
    bool _unHandlable = false;
    Sky* sky = nullptr;
    /// The chasing guard the scene holds (none in scenes without one): reached only by the development
    /// key, and sent back out of sight when a run starts or the game returns to the menu.
    FollowingGuard* followingGuard = nullptr;
    engine::Animation* characterAnimation = nullptr;
    GameCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    CharacterRendering* characterRendering = nullptr;
    CharacterState* characterState = nullptr;
    SpeedInfo currentSpeedInfo{450, 700, 200};
    std::optional<Swipe> currentSwipe;
    float elapsedGameTime = 0;
    bool goingBackToCheckpoint = false;
    static bool HasLoaded;
    float internalStartTime = 0;
    Flypack* flypack = nullptr;
    Sprint* sprint = nullptr;
    float lastTapTime = std::numeric_limits<float>::lowest();
    static engine::Event<void()> OnGameEnded;
    static engine::Event<void()> OnGameStarted;
    SpeedInfo* originalSpeed = nullptr;
    SpringJump* springJump = nullptr;
    float selectedHelmSpeedFOV = 0;
    SpeedInfo selectedHelmSpeedInfo;
    float startTime = 0;
    GameStats* stats = nullptr;
    float waitTimeBeforeScreen = 3;
    TopMenuAnimations* topMenu = nullptr;
    engine::Event<void(float)> OnSpeedChanged;
    engine::Event<void()> OnTurboHeadstartInput;
    static bool IsTestChar;
    static int preCharacter;
    static int preCharacterSkin;
    bool isInMine = false;
    DoubleSkillType CurrentSkillType;
    bool isRunSide = false, isLeftSide = false, isRightSide = false, checkSideFall = false, isRunHua = false;
    std::int64_t newRunTime = 0;
    int Rewardid = 0;
    bool reward = false;
    bool rewardclose = false;
    DieType dieType = DieType::None;
    bool userSideAnimation = false;

    // ---- engine callbacks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Coming back from the background pays a finished video's reward by its id and resumes the game.
    void OnApplicationPause(bool paused) override;

    // ---- state control ----
    /// Sets the current state; a state also installs its `Begin` routine. With none, only the state is
    /// cleared and the routine that was current goes on being advanced.
    void ChangeState(CharacterState* state);
    void ChangeState(CharacterState* state, engine::Routine routine);
    CharacterState* GetCharacterState() const { return characterState; }
    Running* GetRunning() const { return running; }
    Flypack* GetFlypack() const { return flypack; }
    Sprint* GetSprint() const { return sprint; }
    SpringJump* GetSpringJump() const { return springJump; }
    Character* GetCharacter() const { return character; }
    CharacterAttachmentCollection* Attachment() const { return attachment; }
    bool isPaused() const { return _paused; }
    float ElapsedGameTime() const { return elapsedGameTime; }
    bool IsInFlypackMode() const;
    bool IsInSprintMode() const;
    /// True while no character state is current, and during a spring jump: both carry the runner
    /// through the air with the spring jump's framing, timers and collision rules.
    bool IsInSpringJumpMode() const {
        return !characterState || (springJump && characterState == static_cast<CharacterState*>(springJump));
    }
    float GetDuration() const;

    // ---- run control ----
    void StartNewRun(bool duel = false);
    void StartTopMenu();
    void TriggerPause(bool pauseGame, bool ad);
    void HandlePause(bool unhandlale) { _unHandlable = unhandlale; }
    void PlayStartClip();

    // ---- power-up entry points ----
    void StartFlypack();
    void PickupFlypack() { StartFlypack(); }
    void StartSpringJump();
    void ActivateJetpack();
    void StartSprint();
    void PickupSprint();
    void Megaheadstart();
    void OnSprintStart() { OnInvincibleShowChange(true, false); }
    void OnSprintEnd() { OnInvincibleShowChange(false, false); }
    void OnInvincibleShowChange(bool enable, bool force);

    void UpdateMeters();

    // ---- input ----
    void HandleControls();
    SwipeDir AnalyzeSwipe(Swipe& swipe);
    bool HandleTap();
    void HandleDebugControls();

    // ---- speed ----
    float Speed(float t, const SpeedInfo& speedInfo) const;
    void ChangeCurrentSpeed(float timeOffset) { internalStartTime -= timeOffset; }
    float NormalizedGameSpeed() const;
    float RunNormalizedGameSpeed() const { return 1; }
    float HighSpeedFOV() const { return highSpeedFOV; }
    float SpeedFOV() const { return speedFOV; }
    void ActivateHighSpeed(const std::string& type);
    void DeactivateHighSpeed();

    // ---- death and revive ----
    void OnCriticalHit(int criticalHitType);
    void Die();
    void Revive();
    engine::Routine SkipRevive();
    void OnStumble();
    void OnCatchPlayer(const std::string& currentCharacterCaught, float catchUpTime, float waitTime);

    // ---- rewarded videos ----
    void UM_OnRunDuration() {}
    /// The ad event: notes the reward id of every event, a finished video and a closed one.
    void OnFreeReward(QelmoSdk::AdEventType adtype, int adid, const std::string& tag);

    /// Length of the runner's "introRun" clip, which the run intro waits for (0 when the model has none).
    float IntroClipLength() const;
    /// The routine installed as current (for inspection); advanced once per frame.
    bool HasCurrentThread() const { return currentThread.Valid(); }
    /// Installs the routine that the frame step advances from the next frame on.
    void SetCurrentThread(engine::Routine routine);
    /// Names the sequence that is current ("GameIntro", "TopMenu", "Intro", the state's name, ...).
    const std::string& currentThreadName() const { return currentThreadName_; }
    /// Track z the run has reached: meters count forward progress only.
    float furthestZ() const { return furthestZ_; }

private:
    friend class ::game::Revive;
    engine::Routine GameIntro();
    engine::Routine TopMenu();
    engine::Routine Intro();
    engine::Routine SwitchToDieStateWhenGrounded();
    engine::Routine DieSequence();
    engine::Routine DelayGameOverScreen();
    engine::Routine PauseGame();
    engine::Routine InvincibleShow();
    engine::Routine BackToCheckPointSequence();
    engine::Routine StumbleDeathSequence();
    engine::Routine SpeedBlend(bool activate, float startFov, float endFov);
    void StageMenuSequence();
    void SetThread(engine::Routine routine, std::string name);
    /// Advances the current routine once; a routine it installed takes over afterwards.
    void StepCurrentThread();
    /// The run clock and the ramp stand still during a revive paid in keys and on the tutorial track.
    bool FrozenRunClock() const;
    void OnBackKey();
    std::string CurrentCharacterModelName() const;
    int CurrentCharacterTheme() const;
    void DebugProfileAndPowerupKeys();
    /// The keys that start each kind of power-up (mystery box F1, shield S, magnet M, double score B,
    /// jetpack F, spring jump P, hoverboard V, super shoes U, mine cart C).
    void DebugStartPowerupKeys();
    /// R: the guard closes in, or falls back when it is close.
    void DebugGuardKey();
    /// The guard fallen back, hidden and silent.
    void SendGuardBack();
    void ReportDistanceAchievements(int tensOfMeters);

    std::unique_ptr<CharacterAttachmentCollection> attachmentOwned_;

    engine::Routine currentThread;
    std::optional<engine::Routine> pendingThread_;
    std::string currentThreadName_;
    std::string pendingThreadName_;
    bool steppingThread_ = false;
    engine::Connection criticalHitConnection_;
    engine::Connection sprintStartConnection_;
    engine::Connection sprintEndConnection_;
    engine::Connection adEventConnection_;
    float furthestZ_ = 0;
    /// The crash that led to the current death (for the log).
    int lastCrashType_ = 4;
    /// A revive was asked for during this death (the missing offer then declines nothing).
    bool reviveStarted_ = false;
    static Game* instance;
};

}  // namespace game
