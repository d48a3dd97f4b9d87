#include "game/screens/MainScreen.h"

#include "engine/input/Input.h"
#include "game/run/Game.h"
#include "game/screens/SaveMeManager.h"
#include "game/ui/UIScreenController.h"

namespace game {

void MainScreen::Update() {
    UIScreenController* ui = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    const bool onTop = ui && ui->GetTopScreenName() == screenName && !ui->isShowingPopup();
    if (!onTop || engine::Input::touchCount() == 0) {
        if (!onTop) touchStartedHere_ = false;
        return;
    }
    const engine::Touch& t = engine::Input::GetTouch(0);
    // Only a touch that began on the front screen counts, so the tap that closed a popup starts nothing.
    if (t.phase == engine::TouchPhase::Began) touchStartedHere_ = true;
    if (t.phase == engine::TouchPhase::Ended && touchStartedHere_) {
        touchStartedHere_ = false;
        TapStartOnClick();
    }
    if (t.phase == engine::TouchPhase::Canceled) touchStartedHere_ = false;
}

bool MainScreen::OnMessage(std::string_view operation) {
    if (operation != "TapStartOnClick") return false;
    TapStartOnClick();
    return true;
}

void MainScreen::StartGame() {
    UIScreenController* ui = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    Game* game = Game::Instance();
    if (!game) {
        if (ui) ui->PushScreen("GameoverUI");
        return;
    }
    game->StartNewRun(false);
    if (ui) ui->PushScreen("IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
}

}  // namespace game
