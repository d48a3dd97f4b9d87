/*
 * Holds the run while the pause screen is up and guards its resume button against taps made while
 * returning to the app. Show pauses the game, settles the lane-time task and redraws the rows;
 * OnDisable takes back the pause mark used by the settings. The button helper works on its own
 * from application pause and focus events, and IsWaiting reports its state.
 */
#include "game/screens/PauseScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/TasksManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/SettingsPopup.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/GlobalColors.h"
#include "game/ui/UIButtonOverlayOff.h"

namespace game {

// ---- the resume button ----

UIButtonOverlayOff* ResumeButtonHelper::Overlay() {
    // Looked up on first need; a missing overlay is searched for again on the next call.
    if (!cachedOverlayHelper_) cachedOverlayHelper_ = GetComponent<UIButtonOverlayOff>();
    return cachedOverlayHelper_;
}

void ResumeButtonHelper::DisableButton() {
    // Repeated calls change nothing, so a focus loss and a pause arriving together are harmless.
    if (!buttonEnabled_) return;
    if (UIButtonOverlayOff* o = Overlay()) {
        if (engine::UIWidget* fill = o->fillSprite()) fill->SetColor(GlobalColors::FOOTER_BIG_WAIT_COLOR.ToVec4());
        o->GoToNotAvailableState();
    }
    buttonEnabled_ = false;
    if (label) label->SetText(Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_WAIT));
}

void ResumeButtonHelper::EnableButton() {
    if (buttonEnabled_) return;
    if (UIButtonOverlayOff* o = Overlay()) {
        if (engine::UIWidget* fill = o->fillSprite()) fill->SetColor(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR.ToVec4());
        o->GoToNormalState();
    }
    buttonEnabled_ = true;
    if (label) label->SetText(Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_RESUME));
}

void ResumeButtonHelper::OnApplicationPause(bool paused) {
    if (!gameObject().activeInHierarchy()) return;
    DisableButton();
    if (!paused) {
        // A second resume restarts the wait, so the full second counts from the latest one.
        StopRoutine("WaitThenEnable");
        StartRoutine(WaitThenEnable(), "WaitThenEnable");
    }
}

void ResumeButtonHelper::OnApplicationFocus(bool focused) {
    // A window losing and regaining the focus is this platform's pause and resume.
    OnApplicationPause(!focused);
}

engine::Routine ResumeButtonHelper::WaitThenEnable() {
    // Real time keeps running even when the paused game's clock stands still.
    const float start = engine::Time::realtimeSinceStartup();
    while (true) {
        co_await engine::WaitEndOfFrame{};
        if (engine::Time::realtimeSinceStartup() - start >= MIN_WAIT_TIME) break;
        co_yield 0;
    }
    EnableButton();
}

// ---- the screen ----

void PauseScreen::Awake() {
    if (resumeButtonLabel) resumeButtonLabel->SetText(Strings::Get(LanguageKey::PAUSE_UI_RESUME));
}

void PauseScreen::Show() {
    UIBaseScreen::Show();
    SettingsPopup::IsInPause = true;
    if (Game* game = Game::Instance()) {
        game->TriggerPause(true, false);
        if (Character* runner = Character::Instance()) {
            const float now = engine::Time::time();
            TasksManager::Instance().PlayerDidThis(TaskTarget::StayInOneLane,
                                                   static_cast<int>(now - runner->sameLaneTimeStamp));
            // Moving the stamp keeps a second pause in the same lane from reporting the same
            // seconds again.
            runner->sameLaneTimeStamp = now;
        }
    }
    // Each show starts with a usable button, even if an earlier wait never finished.
    if (resumeBtnHelper) resumeBtnHelper->EnableButton();
    RefreshContents();
}

void PauseScreen::OnDisable() {
    SettingsPopup::IsInPause = false;
    QelmoSdk::Instance().CloseBanner();
}

void PauseScreen::RefreshContents() {
    if (!rows.Refresh(*this)) return;
    // From a raw multiplier of 30 on, completed tasks no longer promise a higher one, so the label
    // changes.
    const bool capped = PlayerInfo::Instance().rawMultiplier() >= 30;
    if (rewardLabel) rewardLabel->SetText(capped ? "NEXT REWARD:" : "NEXT MULTIPLIER:");
    rows.ShowGoal();
}

// A missing helper is logged and counts as not waiting, so it cannot block the resume.
bool PauseScreen::IsWaiting() const {
    if (!resumeBtnHelper) {
        engine::Log::Warning("Resume button Helper not set in Pause Screen.", &gameObject());
        return false;
    }
    return !resumeBtnHelper->isButtonEnabled();
}

}  // namespace game
