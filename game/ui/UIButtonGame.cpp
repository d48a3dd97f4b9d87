/*
 * Starts a run through MainScreen when the button's message is StartNewRun; the game-over variant
 * resets the revive state before that.
 */
#include "game/ui/UIButtonGame.h"

#include "game/screens/MainScreen.h"
#include "game/screens/SaveMeManager.h"

namespace game {

void UIButtonGame::Send() {
    if (messageType == GameMessage::StartNewRun) MainScreen::StartGame();
}

void UIGameOverScreenButton::Send() {
    if (messageType != GameMessage::StartNewRun) return;
    SaveMeManager::ResetSaveMeForNewRun();
    MainScreen::StartGame();
}

}  // namespace game
