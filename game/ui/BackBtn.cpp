/*
 * Turns the Escape key into one action for the screen or popup that claims it. The button's type
 * gives a message name; the two revive and currency closings are handled here, and the other names
 * are broadcast to the target.
 */
#include "game/ui/BackBtn.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/run/Game.h"
#include "game/screens/SaveMeManager.h"
#include "game/ui/UIBasicButton.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/UIScreenController.h"

namespace game {

std::function<void()> BackBtn::closeSaveMe;

std::string_view BackBtn::MessageOf(ScreenChangeType type) {
    switch (type) {
        case ScreenChangeType::PushScreen:
        case ScreenChangeType::SwitchScreen:
        case ScreenChangeType::BackToPrevious:
        case ScreenChangeType::QueuePopup:
        case ScreenChangeType::ClosePopup:
            // The first five are the change-screen buttons' own, by number.
            return UIButtonChangeScreen::MessageOf(static_cast<UIButtonChangeScreen::ScreenChangeType>(type));
        case ScreenChangeType::ExitGame: return "ExitGame";
        case ScreenChangeType::SaveMePopup: return "CloseSaveMe";
        case ScreenChangeType::NotEnoughCurrency: return "CloseNotEnoughCurrency";
    }
    // Reached only by a value outside the enum, which gives an empty message.
    return {};
}

void BackBtn::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    UIScreenController* ui = UIScreenController::Instance();
    if (ui && ui->ClaimBackKey(*this)) Send();
}

void BackBtn::Send() {
    UIScreenController* ui = UIScreenController::Instance();
    // The celebration popup swallows the key, before `functionName` is touched.
    if (ui && ui->GetCurrentPopupName() == "CelebrationPopup") return;
    // Derived from the type at each send, so a value stored in this field beforehand is
    // overwritten.
    functionName = std::string(MessageOf(screenChangeType));
    if (!isActiveAndEnabled()) return;
    if (functionName == "CloseSaveMe") {
        if (closeSaveMe) closeSaveMe();
        return;
    }
    if (functionName == "CloseNotEnoughCurrency") {
        if (ui) ui->ClosePopup();
        // During a run, closing this popup also gives up the revive; elsewhere it only closes.
        if (Game* g = Game::Instance(); g && g->IsInGame.Value()) {
            SaveMeManager::SendSkipRevive();
            SaveMeManager::ResetSaveMeForNewRun();
        }
        return;
    }
    UIBasicButton::Broadcast(target, functionName, gameObject());
}

}  // namespace game
