#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
}

namespace game {

/// The screen "IngameUI": the heads-up display of a run. It redraws the score each frame, runs the resume
/// countdown after a pause and the revive countdown, and holds the double-skill charge that the run
/// reads and writes.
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
    engine::GameObject* leanTip = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* skillEffect = nullptr;

    // ---- labels ----
    std::string scoreLabel;
    std::string countdownLabel;
    std::string countdownStartingLabel;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;

    /// Ends a running double skill at once: hides its effect, clears `inSkillTime` and restores the skill
    /// time.
    void EndDoubleShield();
    /// After a revive, while the game is paused and the application has focus: starts the 3-second
    /// countdown (wall clock) whose end resumes the game.
    void ReviveInit();
    void ShowLeanTip();
    void CloseLeanTipNow();
    void SetPauseButtonVisibility(bool isActive);

    bool countingDown() const { return countingDown_; }
    bool isRevive() const { return isRevive_; }
    /// The score label's text: six digits with leading zeros up to 99999, plain digits above.
    static std::string FormatScore(int score);

private:
    void UpdateCountdowns();
    void FinishCountdown();
    float UpdateRealTimeDelta();

    float skillTime_ = 3;
    int score_ = -1;
    float countdownSeconds_ = 0;
    bool countingDown_ = false;
    bool isRevive_ = false;
    std::int64_t reviveTime_ = 0;
    double mActual_ = 0;
    float mTimeStart_ = 0;
    bool mTimeStarted_ = false;
};

}  // namespace game
