#pragma once
#include <array>

#include "game/screens/RewardVideoRequest.h"
#include "game/screens/TaskRows.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

namespace game {

/// The missions popup "Task_Popup": the three tasks of the current set with their texts and check marks,
/// how much of the set is done, the set number, what completing the set brings (the next score
/// multiplier, or a super mystery box at the cap of 30), and once a day a skip of one unfinished task
/// for a rewarded video.
class TaskPopup final : public UIBaseScreen {
public:
    TaskRows rows;
    engine::UIProgressBar* progressSlider = nullptr;
    engine::UILabel* progressLabel = nullptr;
    engine::UILabel* SetLabel = nullptr;
    engine::UILabel* RewardExplanationLine1 = nullptr;
    engine::UILabel* RewardExplanationLine2 = nullptr;
    engine::UILabel* popupMainTitleLabel = nullptr;
    engine::UILabel* rewardLabel = nullptr;
    std::array<engine::UISprite*, 3> skip{};

    /// Writes the fixed captions.
    void Awake() override;
    void Show() override;
    void RefreshContents();
    /// A skip button: asks for a rewarded video (reward id 6); the skip is granted once it is watched.
    void OnClickSkip(int slot);
    /// The slot's task is reported done; the day's skip is used up only when that completed it.
    bool GrantSkip(int slot);
    void OnClickSkip1() { OnClickSkip(0); }
    void OnClickSkip2() { OnClickSkip(1); }
    void OnClickSkip3() { OnClickSkip(2); }

    /// "Monday" .. "Sunday" for today (local time).
    static std::string TodayName();

private:
    VideoRewardWait skipVideo_;
};

}  // namespace game
