/*
 * Shows one of two panels according to state and swaps them when the tab changes.
 */
#include "game/screens/T_DPopup.h"

#include "game/screens/DailyChallengeScreen.h"
#include "game/screens/TaskPopup.h"

namespace game {

void T_DPopup::Init() {
    UIBaseScreen::Init();
    if (dailyChallenge) dailyChallenge->Init();
}

void T_DPopup::Show() {
    UIBaseScreen::Show();
    if (state == -1) {
        if (task) task->Hide();
        if (dailyChallenge) dailyChallenge->Show();
    } else {
        // Any value other than -1 opens on the tasks, so 0 becomes 1 here.
        state = 1;
        if (dailyChallenge) dailyChallenge->Hide();
        if (task) task->Show();
    }
}

// Leaves state alone, so the next Show opens the panel last chosen.
void T_DPopup::Hide() { UIBaseScreen::Hide(); }

void T_DPopup::ChangeState(int newState) {
    if (state == -1 && newState == 1) {
        if (task) task->Show();
        if (dailyChallenge) dailyChallenge->Hide();
    } else if (state == 1 && newState == -1) {
        if (task) task->Hide();
        if (dailyChallenge) dailyChallenge->Show();
    } else if (state == 0 && newState == -1) {
        if (dailyChallenge) dailyChallenge->Show();
    } else if (state == 0 && newState == 1) {
        if (task) task->Show();
    }
    // Asking for the current state matches no branch and changes no panel.
    state = newState;
}

}  // namespace game
