#pragma once
#include "game/ui/UIBaseScreen.h"

namespace game {

class DailyChallengeScreen;
class TaskPopup;

/// The tasks-and-daily popup "T_DPopup": one card with two panels, the current task set and the daily
/// challenge, switched by its tabs. It opens on the daily challenge.
class T_DPopup final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "T_DPopup";

    TaskPopup* task = nullptr;
    DailyChallengeScreen* dailyChallenge = nullptr;
    /// -1 the daily challenge shown, 1 the tasks, 0 neither chosen yet.
    int state = -1;

    void Init() override;
    void Show() override;
    void Hide() override;
    /// The tab toggle: on shows the tasks, off the daily challenge.
    void OnToggerChange(bool on) { ChangeState(on ? 1 : -1); }
    void ChangeState(int newState);
};

}  // namespace game
