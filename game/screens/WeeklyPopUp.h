#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/profile/DateTime.h"
#include "game/progression/Achieves.h"
#include "game/screens/AchieveRow.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

namespace game {

/// The weekly tasks popup "WeeklyPopUp": the player's three weekly tasks (drawn from the weekly catalogue
/// once a week, the week starting on Monday), their progress and rewards, the time left in the week; a
/// reached task's coins or gems are claimed here, and the open tasks can be drawn again for a rewarded
/// video.
class WeeklyPopUp final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "WeeklyPopUp";

    std::array<AchieveRow, 3> slots{};
    engine::UILabel* timeLbl = nullptr;
    engine::GameObject* refreshButton = nullptr;

    /// Draws the week's tasks when they are due, then the states and texts.
    void OnEnable() override;
    /// The time left in the leaderboard week; before its server time has come, in the local week.
    void LateUpdate() override;

    /// Asks for a rewarded video (reward id 6); once it has been watched, the open tasks are drawn again.
    void OnClickRefresh();
    /// Pays the slot's (1 to 3) reached task and marks it claimed.
    void OnClickGetTaskReward(int slot);
    void OnClickGetTask1Reward() { OnClickGetTaskReward(1); }
    void OnClickGetTask2Reward() { OnClickGetTaskReward(2); }
    void OnClickGetTask3Reward() { OnClickGetTaskReward(3); }

    /// The weekly tasks are due: none drawn yet, a list that is not three long, or a week (Monday to
    /// Sunday, local time) other than the one they were drawn in.
    static bool DrawDue();
    /// Draws the week's tasks: a reached task not yet claimed keeps its slot, the others are drawn anew.
    void InitWeeklyTasks();
    void CheckWeeklyTaskComplete();
    void InitWeeklyTasksInfo();
    /// The profile's list is not empty and its first task has the type of task.
    static bool CheckWeeklyRepeat(const Achieves& task);
    /// The Monday of the week of that local date, as "yyyy-MM-dd".
    static std::string WeekOf(const DateTime& local);
    /// A copy of a catalogue entry, any of them, whose type is not the type of `first` (up to 64 tries).
    static Achieves DrawFromCatalogue(const Achieves* first);
    /// The refresh granted: each open task is drawn again unless the draw repeats the first task's type.
    void GrantRefresh();

private:
    void LimitRefreshes();
    VideoRewardWait refreshVideo_;
};

}  // namespace game
