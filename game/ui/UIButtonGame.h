#pragma once
#include "game/ui/UIBasicButton.h"

namespace game {

/// The run start buttons.
class UIButtonGame : public UIBasicButton {
public:
    enum class GameMessage { _notSet = 0, StartNewRun = 1, RestartFromPause = 2 };
    GameMessage messageType = GameMessage::_notSet;

    /// `StartNewRun`: without a run object opens "GameoverUI"; otherwise starts a run, shows "IngameUI"
    /// and sets the revive price back to 1. Nothing for the other types.
    void Send() override;
};

/// The game-over screen's start button: the revive price is reset first.
class UIGameOverScreenButton final : public UIButtonGame {
public:
    void Send() override;
};

}  // namespace game
