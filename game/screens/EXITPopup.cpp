/*
 * Handles the buttons of two popups, the quit question and the video offer, with OnMessage turning
 * operation names into method calls. The quit question also owns a piece of global state: Show can
 * set the time scale to 0, and Close has to see that the run gets going again.
 */
#include "game/screens/EXITPopup.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"
#include "game/screens/MainScreen.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

void EXITPopup::Show() {
    UIScreenController* ui = UIScreenController::Instance();
    // Only a run under the HUD is frozen; over other screens the time scale is left as it is.
    if (ui && ui->GetTopScreenName() == "IngameUI") engine::Time::SetTimeScale(0);
    UIBaseScreen::Show();
}

void EXITPopup::Hide() {
    StopAllRoutines();
    UIBaseScreen::Hide();
}

void EXITPopup::Init() { UIBaseScreen::Init(); }

void EXITPopup::EXit() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup();
    // Written before the quit is asked for, so nothing the player earned depends on how the process ends.
    PlayerInfo::Instance().SaveIfDirty();
    Achievements::SaveFile();
    engine::Log::Info("EXITPopup: quit");
    engine::Application::RequestQuit();
}

void EXITPopup::Close() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) return;
    ui->ClosePopup();
    // Away from the HUD, Show froze nothing, so there is nothing to hand over or restore. When the
    // pause screen does open, the scale is left untouched here.
    if (ui->GetTopScreenName() != "IngameUI") return;
    ui->PushScreen("PauseUI");
    // Refused (the runner is dead) or with no pause screen yet, the run must not stay frozen.
    if (ui->GetTopScreenName() != "PauseUI" || !ui->GetScreenFromCache("PauseUI")) engine::Time::SetTimeScale(1);
}

bool EXITPopup::OnMessage(std::string_view operation) {
    if (operation == "EXit") EXit();
    else if (operation == "Close") Close();
    else return false;
    return true;
}

void WatchFreeViewPopup::OnFreeViewClick() {
    // Counted before the network and video checks, so a request that ends without a video counts
    // too.
    MainScreen::CountFreeVideoRequest();
    UIScreenController* ui = UIScreenController::Instance();
    if (!UIScreenController::CheckNetwork() && ui) ui->PushPopup("NoNetworkPopup");
    if (QelmoSdk::Instance().HasRewardAd()) {
        // The popup is not closed on this path; only the path without a video closes it below.
        QelmoSdk::Instance().ShowRewardAd(rewardId);
        return;
    }
    if (UISliderInController* slider = UISliderInController::Instance()) slider->OnNetErrorPickedUp();
    if (ui) ui->ClosePopup();
}

bool WatchFreeViewPopup::OnMessage(std::string_view operation) {
    if (operation != "OnFreeViewClick") return false;
    OnFreeViewClick();
    return true;
}

}  // namespace game
