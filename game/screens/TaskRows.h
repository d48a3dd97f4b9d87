#pragma once
#include <array>

#include "game/progression/TasksManager.h"

namespace engine {
class Component;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace engine

namespace game {

/// The three task rows of the current set as the pause screen and the task popup draw them: a check box,
/// the task's text and its number per row, and the next multiplier to earn (or the mystery box at the
/// cap). The rows keep what they drew and redraw only when progress, completion or the set changed.
struct TaskRows {
    std::array<engine::UIToggle*, 3> CheckBox{};
    std::array<engine::UILabel*, 3> Label{};
    std::array<engine::UILabel*, 3> Number{};
    engine::UILabel* GoalLabel = nullptr;
    engine::UILabel* goalLabelLine2 = nullptr;
    engine::UISprite* goalSprite = nullptr;

    std::array<TasksManager::TaskInfo, 3> _cachedTaskInfo{};
    int _cachedTaskSet = -1;
    std::array<TasksManager::TaskInfo, 3> _currentTasks{};
    bool hasCached = false;

    /// Takes the current tasks and, when they changed, redraws the rows (the check boxes a frame later,
    /// a routine on owner; the owner's panel unfrozen and frozen again 3 frames later) and answers true.
    bool Refresh(engine::Component& owner);
    /// The texts of one row.
    void LabelAndNumberUpdate(int index);
    /// The next multiplier "x" m + 1 with its caption, or the mystery box at the cap of 30.
    void ShowGoal();
    /// How many of the four power-ups (double multiplier, coin magnet, shield, sprint) the run has not
    /// picked up yet; 4 outside a run.
    static int oneOfEach();
    /// The list text of a task: its template's format with the aim as {0} and the second number as {1}.
    static std::string Describe(const TasksManager::TaskInfo& info, int second);
    /// The text with the spaces of its last bracket made no-break ones, so that a wrapped row keeps
    /// "(10 left)" whole.
    static std::string KeepBracketTogether(std::string text);
    /// The short text of a completed task.
    static std::string DescribeDone(const TasksManager::TaskInfo& info);
};

}  // namespace game
