/*
 * Counts what the player does towards the three tasks of the current set and moves on when all are
 * done. Reports enter through `PlayerDidThis`, which updates progress and calls `Complete`; when
 * the set is finished, `Complete` switches sets and reports that in turn, so the two call each
 * other. Lasting progress sits in the store, while `runProgress_` holds the counters of one run
 * and is dropped by `SetInRun(false)`. A slot is complete when its stored value has reached the
 * aim.
 */
#include "game/progression/TasksManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Transform.h"
#include "game/profile/Saturating.h"
#include "game/profile/Strings.h"
#include "game/progression/RewardManager.h"
#include "game/ui/UIScreenController.h"

namespace game {

std::function<float()> TasksManager::secondsInSameLane;

int MemoryTaskProgress::GetCurrentTaskProgress(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < progress_.size() ? progress_[static_cast<std::size_t>(slot)]
                                                                          : 0;
}

void MemoryTaskProgress::SetCurrentTaskProgress(int slot, int value) {
    if (slot < 0) return;
    // Grows on demand with zeros: writing slot 4 into an empty store gives five entries.
    if (static_cast<std::size_t>(slot) >= progress_.size()) progress_.resize(static_cast<std::size_t>(slot) + 1, 0);
    progress_[static_cast<std::size_t>(slot)] = value;
}

void MemoryTaskProgress::InitCurrentTaskSet(int set, int taskCount, bool reset) {
    // Starting the set that is already current keeps its progress, even with `reset`.
    if (reset && set != set_) progress_.assign(static_cast<std::size_t>(std::max(taskCount, 0)), 0);
    set_ = set;
}

TasksManager::TasksManager() {
    if (store_->currentTaskSet() == -1) store_->InitCurrentTaskSet(0, 3, true);
}

TasksManager& TasksManager::Instance() { return engine::Services::Get<TasksManager>(); }

void TasksManager::SetProgressStore(TaskProgressStore& store) {
    store_ = &store;
    // A set of -1 means that none was started yet; any other value is kept, so a store with
    // progress is not reset when it is attached.
    if (store_->currentTaskSet() == -1) store_->InitCurrentTaskSet(0, 3, true);
}

const std::vector<TasksData::TaskSet>& TasksManager::tasks() {
    // Built at the first call, storyline sets first and repeatable ones after them, and then kept.
    // The catalogues must be loaded before that, and the order is what lets an index tell the two
    // kinds apart.
    if (!tasks_) {
        tasks_.emplace(TasksData::singleuseTasks);
        tasks_->insert(tasks_->end(), TasksData::repeatableTasks.begin(), TasksData::repeatableTasks.end());
    }
    return *tasks_;
}

int TasksManager::taskSetCount() { return static_cast<int>(tasks().size()); }

int TasksManager::taskSetStoryCount() { return taskSetCount() - static_cast<int>(TasksData::repeatableTasks.size()); }

const TasksData::TaskSet* TasksManager::CombinedArray() {
    const int set = currentTaskSet();
    if (set < 0 || set >= taskSetCount()) return nullptr;
    return &tasks()[static_cast<std::size_t>(set)];
}

// All or nothing: one task type without a template gives none for the whole set. The pointers
// refer into `taskTemplates`, so they hold only until the templates are loaded again.
std::optional<std::array<const TaskTemplate*, 3>> TasksManager::Templates() {
    const TasksData::TaskSet* set = CombinedArray();
    if (!set) return std::nullopt;
    std::array<const TaskTemplate*, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto it = TasksData::taskTemplates.find((*set)[i].type);
        if (it == TasksData::taskTemplates.end()) return std::nullopt;
        out[i] = &it->second;
    }
    return out;
}

void TasksManager::SetRunProgress(int slot, int value, TaskTarget target) {
    if (runProgress_) {
        (*runProgress_)[static_cast<std::size_t>(slot)] = value;
        return;
    }
    LogError("_currentRunProgress is null - PlayerDidThis called outside a run for a singleRun task with TaskTarget: " +
             std::string(EnumName(target)));
}

void TasksManager::PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore, bool isWatchComplete) {
    const auto templates = Templates();
    if (!templates) {
        LogMissingTemplates();
        return;
    }
    // `Templates` succeeded, which means a current set exists and the pointer is not null.
    const TasksData::TaskSet set = *CombinedArray();
    const int reportedSet = currentTaskSet();
    for (int i = 0; i < 3; ++i) {
        // A completion may have moved the player to the next set: this report belonged to the old one.
        if (currentTaskSet() != reportedSet) return;
        const TaskTemplate& t = *(*templates)[static_cast<std::size_t>(i)];
        const int aim = set[static_cast<std::size_t>(i)].aim;
        if (i == taskToIgnore) continue;
        // Outside a run, single-run tasks ignore reports unless `isWatchComplete` is set.
        if (!isWatchComplete && t.singleRun && !inRun()) continue;
        if (t.taskTarget != myTask) continue;

        int base = Stored(i);
        // An unfinished single-run task counts from the run's own counter; a finished one keeps
        // its stored aim as the base. With aim 5, 3 counted in this run and a report of 2, `p` is
        // 5 and the task completes.
        if (t.singleRun && inRun() && base < aim) base = (*runProgress_)[static_cast<std::size_t>(i)];
        const int p = SaturatingAdd(base, magnitude);

        if (t.completeIfLess) {
            if (p <= aim) {
                if (t.singleRun && inRun()) (*runProgress_)[static_cast<std::size_t>(i)] = p;
                // The aim is stored rather than the smaller `p`, because every later check reads a
                // stored value at or above the aim as complete.
                Store(i, aim);
                Complete(i, 1.0f);
            } else if (!t.singleRun) {
                Store(i, p);
            } else {
                SetRunProgress(i, p, myTask);
            }
        } else if (t.completeIfEqual) {
            // `GetExactlyAmountOfCoins` compares the reported amount by itself, other targets the
            // sum. A miss stores nothing.
            const int compared = myTask == TaskTarget::GetExactlyAmountOfCoins ? magnitude : p;
            if (compared == aim) {
                Store(i, aim);
                Complete(i, 1.0f);
            }
        } else if (p >= aim) {
            Store(i, aim);
            // Completes only on the step that crosses the aim. With aim 20 and base 18, a report
            // of 5 stores 20 and completes; the next report starts from base 20 and just stores 20
            // again.
            if (base < aim) Complete(i, 1.0f);
        } else if (!t.singleRun) {
            if (inRun()) (*runProgress_)[static_cast<std::size_t>(i)] = p;
            Store(i, p);
        } else {
            SetRunProgress(i, p, myTask);
        }
    }
}

// The caller must store the aim first, since the set check below reads the stored values. A factor
// other than exactly 1 does nothing.
void TasksManager::Complete(int task, float completedFactor, bool) {
    if (completedFactor != 1.0f || task < 0 || task > 2) return;
    const TasksData::TaskSet* setPtr = CombinedArray();
    const auto templates = Templates();
    if (!setPtr || !templates) return;
    const TasksData::TaskSet set = *setPtr;
    const Task& done = set[static_cast<std::size_t>(task)];

    if (!onTaskComplete.Empty()) {
        const TaskTemplate& t = *(*templates)[static_cast<std::size_t>(task)];
        std::string text = Strings::Get(done.aim == 1 ? t.ultraShortDescriptionSingle : t.ultraShortDescription);
        for (std::size_t at; (at = text.find("{0}")) != std::string::npos;)
            text.replace(at, 3, std::to_string(done.aim));
        onTaskComplete.Raise(text);
    }
    // Counted before the set check, so each completed task adds one and not just the last of a
    // set.
    store_->CountTaskCompleted();
    for (int i = 0; i < 3; ++i)
        if (Stored(i) < set[static_cast<std::size_t>(i)].aim) return;

    // Reported while the finished set is still current, so it is matched against the old set's
    // templates.
    PlayerDidThis(TaskTarget::TaskSet, 1);
    // The counters are cleared so that single-run tasks of the next set do not inherit progress
    // made in this run.
    if (runProgress_) runProgress_->fill(0);
    const int current = currentTaskSet();
    // Repeatable sets lie at or past the storyline count and earn a box; storyline sets do not.
    if (current >= taskSetStoryCount()) {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
        if (!inRun() && UIScreenController::isInstanced()) UIScreenController::Instance()->QueueChest();
    }
    const int count = taskSetCount();
    // After the last set the index goes back to the first repeatable one: with 30 sets, 10 of them
    // repeatable, set 29 leads to 29 - 10 + 1 = 20. Without repeatable sets the result is 30, past
    // the end, and the store is started with no tasks.
    const int next =
        current >= count - 1 ? current - static_cast<int>(TasksData::repeatableTasks.size()) + 1 : current + 1;
    store_->IncreaseTaskCompletedSum();
    store_->InitCurrentTaskSet(next, next >= 0 && next < count ? 3 : 0, true);
    onTaskSetComplete.Raise();
    // Comes after the switch, so it counts towards the new set and can complete a task there.
    PlayerDidThis(TaskTarget::ReachTaskSet, 1);
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
    const auto templates = Templates();
    if (!templates) {
        LogMissingTemplates();
        return;
    }
    const TasksData::TaskSet set = *CombinedArray();
    for (int i = 0; i < 3; ++i) {
        if ((*templates)[static_cast<std::size_t>(i)]->taskTarget != myTask) continue;
        // Finished tasks are passed over, otherwise a reset would undo a completion.
        if (Stored(i) >= set[static_cast<std::size_t>(i)].aim) continue;
        ResetProgressForTaskIndex(i);
    }
}

void TasksManager::ResetProgressForTaskIndex(int questIndex) {
    if (questIndex < 0 || questIndex > 2) return;
    Store(questIndex, 0);
    if (runProgress_) (*runProgress_)[static_cast<std::size_t>(questIndex)] = 0;
}

bool TasksManager::IsTaskTargetActive(TaskTarget target) {
    const auto templates = Templates();
    if (!templates) return false;
    const TasksData::TaskSet set = *CombinedArray();
    // The first slot with this target decides; a later slot with the same target is not looked at.
    for (int i = 0; i < 3; ++i)
        if ((*templates)[static_cast<std::size_t>(i)]->taskTarget == target)
            return Stored(i) < set[static_cast<std::size_t>(i)].aim;
    return false;
}

void TasksManager::OnChangeIsCharacterOnGround(const engine::Transform& runner) {
    // Height below 1 counts as touching the ground and restarts the coins collected in the air.
    if (runner.localPosition().y < 1.0f) RemoveProgressForThis(TaskTarget::EarnCoinWithoutTouchingGround);
}

TasksManager::TaskInfo TasksManager::GetTaskInfo(int taskNumber) {
    TaskInfo info;
    const TasksData::TaskSet* set = CombinedArray();
    const auto templates = Templates();
    if (!set || !templates || taskNumber < 0 || taskNumber > 2) return info;
    const auto slot = static_cast<std::size_t>(taskNumber);
    info.task = (*set)[slot];
    info.taskTemplate = *(*templates)[slot];
    info.progress = Stored(taskNumber);
    // Completion is judged by the stored value before the run's counter replaces the progress
    // shown, so a finished single-run task still shows its aim.
    info.complete = info.progress >= info.task.aim;
    if (!info.complete && info.taskTemplate.singleRun && runProgress_) info.progress = (*runProgress_)[slot];
    return info;
}

std::array<TasksManager::TaskInfo, 3> TasksManager::GetTaskInfo() {
    return {GetTaskInfo(0), GetTaskInfo(1), GetTaskInfo(2)};
}

void TasksManager::SetCurrentTaskSet(int value) {
    if (value == currentTaskSet()) return;
    const int count = taskSetCount();
    if (count <= 0) return;
    // Values outside the list go to the nearest end: with 30 sets, 99 becomes 29 and -5 becomes 0.
    const int set = std::clamp(value, 0, count - 1);
    store_->InitCurrentTaskSet(set, 3, true);
}

void TasksManager::SetInRun(bool value) {
    if (value) {
        runProgress_.emplace(std::array<int, 3>{0, 0, 0});
        return;
    }
    if (!runProgress_) return;
    const bool paused =
        UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "PauseUI";
    // With the pause screen on top, tasks that reward a low count are not settled. Otherwise a
    // counter still at 0, because nothing was reported in the run, completes such a task here.
    if (!paused) {
        if (const TasksData::TaskSet* setPtr = CombinedArray()) {
            const TasksData::TaskSet set = *setPtr;
            if (const auto templates = Templates()) {
                for (int i = 0; i < 3; ++i) {
                    const TaskTemplate& t = *(*templates)[static_cast<std::size_t>(i)];
                    const int aim = set[static_cast<std::size_t>(i)].aim;
                    // `Complete` calls out to listeners, so `runProgress_` is tested again on each
                    // pass before it is read.
                    if (!runProgress_ || !t.singleRun || !t.completeIfLess) continue;
                    if ((*runProgress_)[static_cast<std::size_t>(i)] >= aim) continue;
                    Store(i, aim);
                    Complete(i, 1.0f);
                }
            }
        }
    }
    // Must come before the reset of `runProgress_`, because a single-run task accepts reports only
    // during a run. The time is cut to whole seconds, 12.9 giving 12; unfinished lane progress is
    // then cleared so that it does not carry over.
    if (secondsInSameLane) PlayerDidThis(TaskTarget::StayInOneLane, static_cast<int>(secondsInSameLane()));
    RemoveProgressForThis(TaskTarget::StayInOneLane);
    runProgress_.reset();
}

void TasksManager::LogError(const std::string& msg) { engine::Log::Error(msg); }

void TasksManager::LogMissingTemplates() {
    // Logged once per manager, as every report would otherwise repeat the same error.
    if (missingTemplatesLogged_) return;
    missingTemplatesLogged_ = true;
    LogError("currentTemplates == null");
}

}  // namespace game
