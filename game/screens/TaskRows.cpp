/*
 * Draws the three task rows and the goal, and skips the work when nothing has changed. Refresh
 * takes the current tasks, compares them with the cached ones, and on a change starts a routine
 * for the check boxes and rewrites each row's texts. The row texts come from the task's template,
 * with a second number that depends on the task's type. ShowGoal is separate, and callers run it
 * themselves.
 */
#include "game/screens/TaskRows.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

// Leaves out which task it is; Refresh compares the set number for that.
bool Same(const TasksManager::TaskInfo& a, const TasksManager::TaskInfo& b) {
    return a.progress == b.progress && a.complete == b.complete;
}

// The arrays are taken by value because the routine runs on after Refresh has returned; references
// to its temporaries would dangle.
engine::Routine SetCheckBoxes(std::array<engine::UIToggle*, 3> boxes, std::array<bool, 3> done, int delayFrames) {
    for (int i = 0; i < delayFrames; ++i) co_yield 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (boxes[i]) boxes[i]->SetValue(done[i]);
}

}  // namespace

std::string TaskRows::Describe(const TasksManager::TaskInfo& info, int second) {
    // An aim of 1 has its own singular wording.
    const LanguageKey key = info.task.aim == 1 ? info.taskTemplate.descriptionSingle : info.taskTemplate.description;
    return KeepBracketTogether(engine::TextFormat::Format(Strings::Get(key), {info.task.aim, second}));
}

std::string TaskRows::KeepBracketTogether(std::string text) {
    // A row wraps at spaces: a no-break space keeps "(10 left)" on one line.
    const std::size_t open = text.rfind('(');
    // No bracket, or one that is never closed, leaves the text as it is.
    if (open == std::string::npos || text.find(')', open) == std::string::npos) return text;
    // The replacement contains no plain space, so searching again from the same place moves on to
    // the next one.
    for (std::size_t at = text.find(' ', open); at != std::string::npos; at = text.find(' ', at))
        text.replace(at, 1, "\u00a0");
    return text;
}

std::string TaskRows::DescribeDone(const TasksManager::TaskInfo& info) {
    const LanguageKey key =
        info.task.aim == 1 ? info.taskTemplate.ultraShortDescriptionSingle : info.taskTemplate.ultraShortDescription;
    return engine::TextFormat::Format(Strings::Get(key), {info.task.aim});
}

int TaskRows::oneOfEach() {
    if (!TasksManager::Instance().inRun()) return 4;
    const GameStats& s = GameStats::Instance();
    int missing = 0;
    // Pickup counts of 0, 2, 1 and 0 give 2 missing.
    for (int picked : {s.doubleMultiplierPickups(), s.coinMagnetsPickups(), s.shieldPickups(), s.sprintPickups()})
        missing += picked == 0 ? 1 : 0;
    return missing;
}

bool TaskRows::Refresh(engine::Component& owner) {
    TasksManager& tasks = TasksManager::Instance();
    _currentTasks = tasks.GetTaskInfo();
    // The set number matters because a new set can start with the same progress as the old one,
    // such as all zeros. Without hasCached the empty first cache could pass for a match.
    if (hasCached && tasks.currentTaskSet() == _cachedTaskSet && Same(_currentTasks[0], _cachedTaskInfo[0]) &&
        Same(_currentTasks[1], _cachedTaskInfo[1]) && Same(_currentTasks[2], _cachedTaskInfo[2]))
        return false;
    if (auto* panel = owner.GetComponent<engine::UIPanel>()) {
        // The check boxes change one frame from now, inside the 3 frames before the panel is made
        // static again.
        panel->SetWidgetsAreStatic(false);
        owner.StartRoutine(SetCheckBoxes(CheckBox, {_currentTasks[0].complete, _currentTasks[1].complete,
                                                    _currentTasks[2].complete},
                                         1),
                           "ChangeTaskCheckboxes");
        if (auto* delayer = owner.GetComponent<UIPanelStaticDelayer>()) delayer->SetStaticDelayed(3, panel);
    }
    // Must come before the row updates, since LabelAndNumberUpdate may clear it again to force a
    // redraw next time.
    hasCached = true;
    for (int i = 0; i < 3; ++i) LabelAndNumberUpdate(i);
    for (std::size_t i = 0; i < 3; ++i)
        if (Label[i]) Label[i]->SetAlpha(_currentTasks[i].complete ? 0.5f : 1.0f);
    _cachedTaskInfo = _currentTasks;
    _cachedTaskSet = tasks.currentTaskSet();
    return true;
}

void TaskRows::LabelAndNumberUpdate(int index) {
    const TasksManager::TaskInfo& info = _currentTasks[static_cast<std::size_t>(index)];
    engine::UILabel* label = Label[static_cast<std::size_t>(index)];
    engine::UILabel* number = Number[static_cast<std::size_t>(index)];
    if (info.complete) {
        if (label) label->SetText(DescribeDone(info));
        // A finished row shows no number, so text left from before is cleared.
        if (number) number->SetText("");
        return;
    }
    // What is still to do: an aim of 50 with progress 40 gives 10.
    int second = info.task.aim - info.progress;
    if (info.task.type == TaskType::TimeDeath) {
        // This type shows the run's time instead, in whole seconds (42.9 becomes 42), and 0
        // anywhere but on the pause screen.
        second = 0;
        const UIScreenController* ui = UIScreenController::Instance();
        if (ui && ui->GetTopScreenName() == "PauseUI") {
            if (const Game* game = Game::Instance()) second = static_cast<int>(game->GetDuration());
            // The run's time moves on: the next refresh draws it again.
            hasCached = false;
        }
    } else if (info.task.type == TaskType::OneOfEachPowerup) {
        second = oneOfEach();
    }
    if (label) label->SetText(Describe(info, second));
    // Rows count from 1 on screen.
    if (number) number->SetText(std::to_string(index + 1));
}

void TaskRows::ShowGoal() {
    const int m = PlayerInfo::Instance().rawMultiplier();
    const bool capped = m >= 30;
    // A multiplier of 5 shows "x6"; from 30 on the text is emptied and the sprite takes its place.
    if (GoalLabel) GoalLabel->SetText(capped ? std::string() : std::string("x").append(std::to_string(m + 1)));
    if (goalLabelLine2) goalLabelLine2->SetText(capped ? "" : Strings::Get(LanguageKey::TASK_POPUP_SCORE));
    if (goalSprite) goalSprite->gameObject().SetActive(capped);
}

}  // namespace game
