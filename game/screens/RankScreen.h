#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UISliderInController.h"

namespace engine {
class GameObject;
class TweenAlpha;
class UILabel;
class UIToggle;
}  // namespace engine

namespace game {

class BackBtn;
class MyMedalView;
class TopRunScrollView;

/// The leaderboard screen "RankScreen": the weekly board (the own-rank cell over up to 20 rows in three
/// tiers, the time left in the week) and the player's medals, in two tabs. It asks for the board through
/// the week bookkeeping, shows "RankLoadingPopup" for at most 30 s while it waits, keeps a received board
/// in the profile and reuses it for 120 s.
class RankScreen final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "RankScreen";
    /// Seconds the loading popup waits for the reply.
    static constexpr float kLoadingSeconds = 30;
    /// Seconds a received board is reused before it is asked for again.
    static constexpr float kReuseSeconds = 120;

    enum class RankPopupType { HighScore = 0, Medal = 1, None = 2 };
    enum class PullListResult { NetError = 0, NoData = 1, DataError = 2, ServerError = 3, Success = 4, None = 5 };

    RankPopupType type = RankPopupType::None;
    TopRunScrollView* highScore = nullptr;
    MyMedalView* medal = nullptr;
    engine::UIToggle* toggleScore = nullptr;
    PullListResult result = PullListResult::None;
    float pullListTime = 0;
    /// Set from the loading popup: this screen shows no more notices.
    bool cancleShow = false;

    void Show() override;
    void Hide() override;
    bool OnMessage(std::string_view operation) override;

    void ChangeState(RankPopupType t);
    /// The tab toggle's change: the board when it is on, else the medals.
    void ToggleGroupChange(bool on);
    /// A notice of that type, unless `cancleShow`.
    void SliderIn(UISliderInController::SlideInType slideType, const std::string& message);
    /// The board's reply (see `TopRunManager::PullList`); at most the own entry and 20 rows are kept.
    void PullListListener(const std::string& reply);
    /// The wait is over: the loading popup closes unless the board came.
    void CloseLoadingPopup();
    void SetCancelShow() { cancleShow = true; }

private:
    void ShowBoard();
};

/// The popup "RankLoadingPopup" over the leaderboard while it waits: a tip shows for 3 s; a tap on the
/// background, the back key or the home key closes it, and the leaderboard then shows no notices.
class RankLoadingPopup final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "RankLoadingPopup";

    engine::GameObject* bgBtn = nullptr;
    engine::UILabel* tipLbl = nullptr;
    engine::TweenAlpha* ta = nullptr;
    /// The popup's back key, switched off: it only claims the frame's back press for the popup, so the
    /// screen below does not take the same press.
    BackBtn* backKey = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Update() override;
    void OnPress(bool pressed);

private:
    engine::Routine ShowTip();
};

}  // namespace game
