/*
 * Runs the timed revive offer. Enabling it starts the clock, hides the pause button and lays out
 * the buttons according to the price and whether a video is ready. The clock routine drains the
 * sprite and, on running out, declines through `SaveMeCancelButton::CloseSaveMe`, the same path as
 * the cancel button and the back key. Because the clock counts game time, the focus handlers can
 * halt it through the time scale.
 */
#include "game/screens/SaveMePopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Strings.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeButton.h"
#include "game/screens/SaveMeManager.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIScreenController.h"

namespace game {

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    if (!clockSprite) {
        engine::Log::Error("ClockSprite == NULL");
        return;
    }
    clockSprite->SetFillAmount(amount);
}

void SaveMePopup::Awake() { BackBtn::closeSaveMe = &SaveMeCancelButton::CloseSaveMe; }

void SaveMePopup::Init() {
    UIBaseScreen::Init();
    if (saveMeButtonLabel) saveMeButtonLabel->SetText(Strings::Get(LanguageKey::SAVE_ME_POPUP_BUTTON_LABEL));
    RememberButtonPlaces();
}

// Must read the places before `OnEnable` moves anything: later the video button may stand at x =
// 0, and reading again would lose its template place.
void SaveMePopup::RememberButtonPlaces() {
    // The first enable comes with the creation, before `Init`: the places are those of the template.
    if (placesKnown_) return;
    placesKnown_ = true;
    if (WatchVideoBtn) watchVideoOriginePos_ = WatchVideoBtn->transform().localPosition();
    if (UseKeysBtn) useKeyOriginePos_ = UseKeysBtn->transform().localPosition();
}

void SaveMePopup::OnEnable() {
    RememberButtonPlaces();
    StartRoutine(AnimateClock(), "AnimateClock");
    UIScreenController* ui = UIScreenController::Instance();
    if (auto* hud = ui ? dynamic_cast<IngameScreen*>(ui->GetScreenFromCache(ui->GetTopScreenName())) : nullptr)
        hud->SetPauseButtonVisibility(false);
    else
        engine::Log::Error("IngameScreen == NULL");
    // At the starting price of 1 with a video ready, the video button stands alone in the middle.
    // From a price of 2, or with no video ready, both buttons show at their own places.
    const bool videoAlone = QelmoSdk::Instance().HasRewardAd() && SaveMeManager::GetNumberOfKeysToSaveMe() == 1;
    if (UseKeysBtn) UseKeysBtn->SetActive(!videoAlone);
    if (WatchVideoBtn) {
        WatchVideoBtn->SetActive(true);
        WatchVideoBtn->transform().SetLocalPosition(videoAlone ? engine::Vec3(0, watchVideoOriginePos_.y, 0)
                                                               : watchVideoOriginePos_);
    }
    if (UseKeysBtn) UseKeysBtn->transform().SetLocalPosition(useKeyOriginePos_);
    // The price may have changed since the buttons were last enabled, so their labels are
    // rewritten here. `SaveMeButton::OnEnable` only sets the text, so running it twice does no
    // harm.
    std::vector<SaveMeButton*> buttons;
    gameObject().GetComponentsInChildren<SaveMeButton>(buttons, false);
    for (SaveMeButton* b : buttons) b->OnEnable();
}

engine::Routine SaveMePopup::AnimateClock() {
    timeLeft = ANIMATION_DURATION;
    // The sprite is empty at 0, but the offer stays 0.2 s longer; the clamp keeps the fill from
    // going negative in that time. With 2.5 s left the fill is 0.25.
    while (timeLeft > -0.2f) {
        if (saveMeAnimateClock) saveMeAnimateClock->FillSpriteAmount(std::clamp(timeLeft / ANIMATION_DURATION, 0.0f, 1.0f));
        // Game time: the clock stands still while another popup in front holds the time scale at 0.
        timeLeft -= engine::Time::deltaTime();
        co_yield 0;
    }
    engine::Log::Info("SaveMePopup: the offer ran out");
    SaveMeCancelButton::CloseSaveMe();
}

void SaveMePopup::LooseFocus() { engine::Time::SetTimeScale(0); }
void SaveMePopup::GainFocus() { engine::Time::SetTimeScale(1); }

}  // namespace game
