#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/screens/TaskRows.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class UILabel;
}

namespace game {

class UIButtonOverlayOff;

/// The pause screen's resume button: disabled ("Wait") from an application pause or resume received
/// while it is active until one second of real time after the resume, so a player coming back cannot
/// resume by an accidental tap.
class ResumeButtonHelper final : public engine::Component {
public:
    static constexpr float MAX_WAIT_TIME = 5.0f;
    static constexpr float MIN_WAIT_TIME = 1.0f;

    engine::UILabel* label = nullptr;

    void EnableButton();
    void DisableButton();
    bool isButtonEnabled() const { return buttonEnabled_; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    UIButtonOverlayOff* Overlay();
    engine::Routine WaitThenEnable();

    UIButtonOverlayOff* cachedOverlayHelper_ = nullptr;
    bool buttonEnabled_ = true;
};

/// The screen "PauseUI": showing it pauses the run; it lists the three current tasks with their progress
/// and the next score multiplier to earn. Its resume button leads back to "IngameUI", whose countdown
/// then resumes the run.
class PauseScreen final : public UIBaseScreen {
public:
    engine::UILabel* resumeButtonLabel = nullptr;
    ResumeButtonHelper* resumeBtnHelper = nullptr;
    TaskRows rows;
    /// "NEXT MULTIPLIER:" or, at the cap, "NEXT REWARD:".
    engine::UILabel* rewardLabel = nullptr;

    void Awake() override;
    /// Pauses the run, reports the time spent in one lane, enables the resume button and redraws.
    void Show() override;
    void OnDisable() override;
    void RefreshContents();
    /// The resume button still waits.
    bool IsWaiting() const;
};

}  // namespace game
