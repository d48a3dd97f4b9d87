/*
 * Keeps the menu's labels in step with the profile and decides on each show which offer, if any,
 * to open. While enabled, the screen listens for coin and key changes and redraws all labels on
 * either. Show tries the offers in a fixed order, and some of them end it early, which also skips
 * the badge update and the show count. Starting a run hands over to the game object and the HUD.
 */
#include "game/screens/MainScreen.h"

#include "engine/core/TextFormat.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/profile/DateTime.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/screens/DailyLandingPopup.h"
#include "game/screens/NotificationSystem.h"
#include "game/screens/SaveMeManager.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

// With no function set, Show falls back to DailyLandingPopup::CanOpen.
MainScreen::Hooks MainScreen::hooks;

namespace {

/// At least one whole day lies between the date of `from` and today's UTC date.
bool WholeDaySince(const DateTime& from) {
    // Dates are compared, not elapsed time: from 23:50 to 00:10 the next day is twenty minutes,
    // yet the dates lie 86400 seconds apart and this holds.
    return DateTime::UtcNow().Date() - from.Date() >= 24.0 * 3600.0;
}

}  // namespace

// Hidden until OnEnable has asked the profile about the tutorial.
void MainScreen::Awake() {
    for (engine::GameObject* o : objectsToTween)
        if (o) o->SetActive(false);
}

void MainScreen::OnEnable() {
    triggerTween(PlayerInfo::Instance().tutorialCompleted());
    Achievements::SaveFile();
    PlayerInfo& profile = PlayerInfo::Instance();
    coins_ = profile.onCoinsChanged.Add([this] { RefreshLabels(); });
    keys_ = profile.onKeysChanged.Add([this] { RefreshLabels(); });
    // Changes made while the screen was disabled reached no listener, so the labels are redrawn
    // here.
    RefreshLabels();
}

// The callbacks capture this screen, so they must not outlast its enabled time.
void MainScreen::OnDisable() {
    coins_.Reset();
    keys_.Reset();
}

void MainScreen::triggerTween(bool active) {
    for (engine::GameObject* o : objectsToTween)
        if (o) o->SetActive(active);
}

void MainScreen::RefreshLabels() {
    const PlayerInfo& p = PlayerInfo::Instance();
    if (highScoreLabel)
        highScoreLabel->SetText(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE) + "  " +
                                engine::TextFormat::Format("{0:#,###0}", {p.highestScore()}));
    if (coinsLabel) coinsLabel->SetText(engine::TextFormat::Format("{0:#,###0}", {p.amountOfCoins()}));
    if (keysLabel) keysLabel->SetText(engine::TextFormat::Format("{0:#,###0}", {p.amountOfKeys()}));
    // Saved copies that cannot be read keep the game from saving (see the log): the player must know that
    // this session's progress will not be kept.
    if (taglineLabel && !p.savesAllowed()) {
        taglineLabel->SetText("Progress is not saved: see the log");
        taglineLabel->SetColor(engine::Vec4(1.0f, 0.45f, 0.35f, 1.0f));
    }
}

void MainScreen::Show() {
    UIBaseScreen::Show();
    QelmoSdk::Instance().CloseBanner();
    if (GameCamera* cam = GameCamera::Instance()) cam->SetCamReset(true);
    RefreshLabels();
    UIScreenController* ui = UIScreenController::Instance();
    PlayerInfo& profile = PlayerInfo::Instance();
    const bool tutorial = profile.tutorialCompleted();

    if (firstShow_) {
        // Cleared before the checks, so the login bonus gets one chance per screen object, even
        // when it is not due or cannot open.
        firstShow_ = false;
        const bool bonusDue = hooks.canOpenDailyLanding ? hooks.canOpenDailyLanding() : DailyLandingPopup::CanOpen();
        if (ui && tutorial && bonusDue &&
            ui->CanOpen("DailyChallengePopup", true)) {
            ui->QueuePopup("DailyChallengePopup");
            // Leaving here keeps showTimes_ at 0, so the next show does not offer the video
            // either.
            return;
        }
    }
    if (ui && tutorial) {
        // No video or task popup appears on the UTC date of the first install.
        if (WholeDaySince(profile.firstInstallDate())) {
            if (WholeDaySince(profile.lastShowWatchVideoPopupDate()) && showTimes_ >= 1 &&
                QelmoSdk::Instance().HasRewardAd() && ui->CanOpen("WatchVideoPopup", true)) {
                ui->QueuePopup("WatchVideoPopup");
                // Stamped when the popup is queued, not when a video is watched, so the offer
                // rests until the UTC date changes. This branch does not return: the character
                // screen may still open below.
                profile.SetLastShowWatchVideoPopupDate(DateTime::UtcNow());
            } else if (profile.shouldShowTask1Popup() && !profile.hasShownTask1Popup() && ui->CanOpen("Task_Popup", true)) {
                ui->QueuePopup("Task_Popup");
                // Both flags change together, so the reminder appears once and a later request for
                // it is ignored.
                profile.SetHasShownTask1Popup(true);
                profile.SetShouldShowTask1Popup(false);
                return;
            }
        }
        if (profile.shouldShowPlayerMenuPopup() && !profile.hasShownPlayerMenuPopup() &&
            ui->CanOpen("CharacterScreen", false)) {
            ui->PushScreen("CharacterScreen");
            profile.SetHasShownPlayerMenuPopup(true);
            profile.SetShouldShowPlayerMenuPopup(false);
        }
    }
    // A profile with exactly two runs forces the badges on, whatever the player can afford.
    NotificationSystem::Instance().SetNotificationIconsForThisPage(screenName, this, profile.numberOfRuns() == 2);
    ++showTimes_;
    engine::Resources::UnloadUnusedAssets();
}

void MainScreen::StartGame() {
    UIScreenController* ui = UIScreenController::Instance();
    Game* game = Game::Instance();
    if (!game) {
        if (ui) ui->PushScreen("GameoverUI");
        return;
    }
    // The run starts even without a screen controller; only the switch to the HUD is skipped.
    game->StartNewRun(false);
    if (ui) ui->PushScreen("IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
}

void MainScreen::CountFreeVideoRequest() {
    AchievesManager& a = AchievesManager::Instance();
    a.DidAchivements(AchieveType::Audience, 1);
    a.DidAchivements(AchieveType::Fans, 1);
    for (AchieveType t : {AchieveType::GetFreeReward1, AchieveType::GetFreeReward2, AchieveType::GetFreeReward3})
        a.DidWeeklyTasks(t, 1);
}

// The request is counted before availability is checked, so a press with no video ready still
// advances the achievements and weekly tasks.
void MainScreen::FreeViewOnClick() {
    CountFreeVideoRequest();
    if (QelmoSdk::Instance().HasRewardAd())
        QelmoSdk::Instance().ShowRewardAd(0);
    else if (UISliderInController* slider = UISliderInController::Instance())
        slider->OnNetErrorPickedUp();
}

// False tells the caller that this screen does not know the operation.
bool MainScreen::OnMessage(std::string_view operation) {
    if (operation != "TapStartOnClick") return false;
    TapStartOnClick();
    return true;
}

}  // namespace game
