#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/progression/TaskTarget.h"
#include "game/progression/TasksData.h"

namespace engine {
class Transform;
}

namespace game {

/// Where the current task set and its progress are kept between runs: the profile provides it; until it
/// does, the manager keeps them in memory.
class TaskProgressStore {
public:
    virtual ~TaskProgressStore() = default;
    /// The current set index; -1 when no set was ever started.
    virtual int currentTaskSet() const = 0;
    /// 0 for a slot without an entry.
    virtual int GetCurrentTaskProgress(int slot) const = 0;
    virtual void SetCurrentTaskProgress(int slot, int value) = 0;
    /// Makes set the current one; with reset, a set that is not current already starts with fresh
    /// progress (taskCount zeros). Raises the score multiplier's change.
    virtual void InitCurrentTaskSet(int set, int taskCount, bool reset) = 0;
    /// Adds 1 to the statistic of completed tasks.
    virtual void CountTaskCompleted() = 0;
    /// Adds 1 to the set number shown to the player.
    virtual void IncreaseTaskCompletedSum() = 0;
};

/// The in-memory store used until the profile installs its own.
class MemoryTaskProgress final : public TaskProgressStore {
public:
    int currentTaskSet() const override { return set_; }
    int GetCurrentTaskProgress(int slot) const override;
    void SetCurrentTaskProgress(int slot, int value) override;
    void InitCurrentTaskSet(int set, int taskCount, bool reset) override;
    void CountTaskCompleted() override { ++tasksCompleted; }
    void IncreaseTaskCompletedSum() override { ++taskCompletedSum; }

    int tasksCompleted = 0;
    int taskCompletedSum = 0;

private:
    int set_ = -1;
    std::vector<int> progress_;
};

/// The missions: the player works on one set of three tasks; reports of what the player did advance
/// the matching tasks, a set whose three tasks are complete is followed by the next one. One per
/// application.
class TasksManager {
public:
    /// What a screen shows of one task.
    struct TaskInfo {
        Task task;
        TaskTemplate taskTemplate;
        int progress = 0;
        bool complete = false;
    };

    /// Seconds the runner has stayed in one lane (now minus `Character::sameLaneTimeStamp`); wired by the
    /// run. Unwired, the end of a run reports nothing for `StayInOneLane`.
    static std::function<float()> secondsInSameLane;

    /// Raised with the short text of a task that completes.
    engine::Event<void(const std::string&)> onTaskComplete;
    /// Raised after a set is completed and the next one started.
    engine::Event<void()> onTaskSetComplete;

    TasksManager();
    static TasksManager& Instance();

    /// Keeps the progress in store from now on (the profile's); a store that never started a set starts
    /// set 0. The store must outlive the manager or be replaced first.
    void SetProgressStore(TaskProgressStore& store);
    TaskProgressStore& progressStore() { return *store_; }

    /// Reports what the player did: advances every task of the current set whose target is myTask.
    /// taskToIgnore is a slot to leave out (-1 for none); isWatchComplete marks a skip paid by a video.
    void PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore = -1, bool isWatchComplete = false);
    /// Completion of one slot; acts only when completedFactor is exactly 1.
    void Complete(int task, float completedFactor, bool sendEvenIfInRun = false);
    /// Resets the stored and run progress of every incomplete task with that target.
    void RemoveProgressForThis(TaskTarget myTask);
    void ResetProgressForTaskIndex(int questIndex);
    /// The first task of the current set with that target exists and its progress is below its aim.
    bool IsTaskTargetActive(TaskTarget target);
    /// Listener of the runner's landing: resets the in-air coin task unless the runner is 1 or more high.
    void OnChangeIsCharacterOnGround(const engine::Transform& runner);

    TaskInfo GetTaskInfo(int taskNumber);
    std::array<TaskInfo, 3> GetTaskInfo();

    int currentTaskSet() const { return store_->currentTaskSet(); }
    /// Starts another set (clamped to the existing ones); the current one again does nothing.
    void SetCurrentTaskSet(int value);
    int taskSetCount();
    int taskSetStoryCount();
    const std::vector<TasksData::TaskSet>& tasks();

    /// True while a run is in progress.
    bool inRun() const { return runProgress_.has_value(); }
    /// True starts a run's own progress; false ends it (see the run end rules).
    void SetInRun(bool value);

    /// Writes msg to the log at error level.
    static void LogError(const std::string& msg);
    /// "currentTemplates == null", once: the run reports to the task manager many times a frame, and a
    /// missing catalogue would otherwise fill the log with the line.
    void LogMissingTemplates();

private:
    /// The current set's tasks; none when the set index names no set.
    const TasksData::TaskSet* CombinedArray();
    /// The templates of the current set's tasks; none when a set or a template is missing.
    std::optional<std::array<const TaskTemplate*, 3>> Templates();
    int Stored(int slot) const { return store_->GetCurrentTaskProgress(slot); }
    void Store(int slot, int value) { store_->SetCurrentTaskProgress(slot, value); }
    void SetRunProgress(int slot, int value, TaskTarget target);

    MemoryTaskProgress memory_;
    TaskProgressStore* store_ = &memory_;
    bool missingTemplatesLogged_ = false;
    std::optional<std::vector<TasksData::TaskSet>> tasks_;
    std::optional<std::array<int, 3>> runProgress_;
};

}  // namespace game
