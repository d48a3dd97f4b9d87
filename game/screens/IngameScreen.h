#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class Animation;
class GameObject;
class UIAnchor;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class PaticlesHelper;
class SlideinPowerupHelper;

/// The screen "IngameUI": the heads-up display of a run. Each frame it scores the run (the only caller
/// of the score calculation, so the score grows while it shows) and writes the score, the multiplier
/// (counting up when the score booster raises it) and, on each change, the run's coins; it runs the
/// resume countdown after a pause (3, 2, 1 at 1.75 times real time) and the revive countdown (wall
/// clock), shows the slide-in power-up buttons at the start of a run, and holds the double-skill meter:
/// coins charge it, a double tap on a full meter fires the skill chosen before the run.
class IngameScreen final : public UIBaseScreen {
public:
    /// What the screen needs from the run; wired by the run core.
    struct Hooks {
        /// A run object (`Game`) exists.
        std::function<bool()> gameExists;
        /// `Game::isPaused`.
        std::function<bool()> isGamePaused;
        /// Ends a countdown: `Game::TriggerPause(false, false)` and the runner's same-lane time stamp.
        std::function<void()> resumeGame;
        /// `GameStats::CalculateScore`, answering `GameStats::score`.
        std::function<int()> calculateScore;
    };
    static Hooks hooks;

    /// The screen while it exists.
    static IngameScreen* instance;

    static const engine::Vec4 SCOREBOOSTER_ACTIVE_COLOR;
    static const engine::Vec4 MULTIPLIER_LABEL_ORIGINAL_COLOR;
    static const engine::Vec4 SCOREBOOSTER_ELECTRICBLUE;
    static const engine::Vec4 SCOREBOOSTER_WHITE;

    // ---- read and written by the run ----
    /// The last finished touch was a tap, not a swipe.
    bool isClick = true;
    /// The double-skill charge, in coins.
    float collectionCoins = 0;
    /// The skill is charged and can be fired.
    bool canUserSkill = false;
    /// A double skill is running.
    bool inSkillTime = false;
    /// Duration of the running double skill, in seconds.
    float SkillTime = 3;
    float ShieldSkillTime = 15;

    // ---- scene references ----
    engine::UILabel* scoreLabel = nullptr;
    engine::UILabel* multiplierLabel = nullptr;
    engine::UILabel* coinLabel = nullptr;
    /// The double-skill meter (a filled sprite) and the chosen skill's icon.
    engine::UISprite* PowerCenter = nullptr;
    engine::UISprite* SkillIcon = nullptr;
    engine::GameObject* leanTip = nullptr;
    SlideinPowerupHelper* slideinPowerupHelper = nullptr;
    engine::UILabel* countdownStartingLabel = nullptr;
    engine::UILabel* countdownLabel = nullptr;
    engine::GameObject* pauseButton = nullptr;
    /// Shown and hidden with the pause button (it lies beside it, not under it).
    engine::GameObject* pauseButtonShadow = nullptr;
    /// Shown only until the tutorial is completed.
    engine::GameObject* bottonRight = nullptr;
    /// The top corners, kept below the banner advert.
    engine::UIAnchor* topLeft = nullptr;
    engine::UIAnchor* topRight = nullptr;
    PaticlesHelper* SkillEffect = nullptr;
    engine::Animation* EffectAnimation = nullptr;
    /// Blink in the last 3 s of a skill.
    engine::GameObject* TwinkleObj1 = nullptr;
    engine::GameObject* TwinkleObj2 = nullptr;
    AudioClipInfo CanUserSkillSound;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    /// Subscribes to the multiplier, the coins and the run start; writes the labels; places the corners.
    void Init() override;
    void Show() override;
    void Hide() override;
    /// Test hooks for scripts and screen captures (`button NAME` in an input script): "DebugPowerup:KIND"
    /// starts the timer of a power-up kind (its slot shows; nothing else of the power-up starts),
    /// "DebugRunCoins:N" sets the run's coins to N, "DebugSkillCharge" fills the double-skill meter.
    bool OnMessageWith(std::string_view operation, const engine::MessageArg& argument) override;

    void OnCoinsChanged();
    /// Hides the slide-in buttons at once when the run is not ready for them.
    void OnGameStarted();
    /// "x" and the multiplier, or one step of the score booster's count-up.
    void resetMultiplierLabel();
    /// The booster colour while the booster is on, else the normal colour.
    void ResetMultiplierLabelColour();
    /// Ends a running double skill at once.
    void EndDoubleShield();
    /// After a revive, while the game is paused and the application has focus: starts the 3-second
    /// countdown (wall clock) whose end resumes the game.
    void ReviveInit();
    void ShowLeanTip();
    void CloseLeanTipNow();
    void SetPauseButtonVisibility(bool isActive);
    /// The HUD's hoverboard button: starts a board while running on foot with one owned.
    void ThemeBtnClick();

    /// The coins that fill the meter (the upgrades catalogue's `ChargeEnergy` duration at the player's
    /// tier); 0 when the catalogue has none, and then no skill charges.
    static float ChargeThreshold();
    /// Performs the chosen skill and starts its end (the double tap's effect).
    void FireSkill();

    bool countingDown() const { return countingDown_; }
    bool isRevive() const { return isRevive_; }
    /// The score label's text: six digits with leading zeros up to 99999, plain digits above.
    static std::string FormatScore(int score);

private:
    void UpdateMultiplierLable();
    void UpdateMultiplierCountUp();
    void UpdateCountdowns();
    void ShowCountdown(int digit);
    void FinishCountdown();
    float UpdateRealTimeDelta();
    void SetScoreLabel();
    void UpdateSkill();
    void HandleDoubleTap();
    void UpdateTwinkle();
    void SetSkillIcon();
    void StopSkillEffect();
    engine::Routine EndDoubleSkill();

    float skillTime_ = 3;
    int score_ = -1;
    float countdownSeconds_ = 0;
    bool countingDown_ = false;
    engine::Vec3 cachedCountdownLabelScale_{0.0f};
    bool isMultiplierLabelUpdated_ = false;
    bool doLastIteration_ = false;
    float lerpFactor_ = 0;
    bool isRevive_ = false;
    std::int64_t reviveTime_ = 0;
    double mActual_ = 0;
    float mTimeDelta_ = 0;
    float mTimeStart_ = 0;
    bool mTimeStarted_ = false;
    bool canPlaySound_ = true;
    float t1_ = 0, t2_ = 0;
    float shake_ = 0;
    bool thresholdWarned_ = false;
    engine::ConnectionSet subscriptions_;
};

}  // namespace game
