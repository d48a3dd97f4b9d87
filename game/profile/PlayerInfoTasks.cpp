// Score multiplier and the progress of the current task set.
#include <algorithm>
#include <limits>
#include <tuple>

#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksData.h"
#include "game/run/GameStats.h"

namespace game {

int PlayerInfo::rawMultiplier() const {
    // Widened: a stored set number of INT_MAX must not overflow the + 1.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(currentTaskSet_) + 1, 1, 30));
}

int PlayerInfo::scoreMultiplier() const {
    const GameStats& run = GameStats::Instance();
    int multiplier = rawMultiplier();
    if (run.characterDayEventActivated()) multiplier += 5;
    if (run.scoreBoosterActivated()) multiplier += 5;
    return doubleScore_ ? multiplier * 2 : multiplier;
}

void PlayerInfo::SetDoubleScore(bool value) {
    if (doubleScore_ == value) return;
    doubleScore_ = value;
    onScoreMultiplierChanged.Raise();
}

void PlayerInfo::TriggerOnScoreMultiplierChanged() { onScoreMultiplierChanged.Raise(); }

static_assert(std::tuple_size_v<TasksData::TaskSet> == PlayerInfo::kTasksPerSet);

void PlayerInfo::InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress) {
    if (taskSet == currentTaskSet_) return;
    currentTaskSet_ = taskSet;
    if (resetProgress)
        currentTaskProgress_ = std::vector<int>(static_cast<std::size_t>(std::clamp(taskCount, 0, kTasksPerSet)), 0);
    dirty_ = true;
    onScoreMultiplierChanged.Raise();
}

int PlayerInfo::GetCurrentTaskProgress(int task) const {
    if (!currentTaskProgress_ || task < 0 || static_cast<std::size_t>(task) >= currentTaskProgress_->size()) return 0;
    return (*currentTaskProgress_)[static_cast<std::size_t>(task)];
}

void PlayerInfo::SetCurrentTaskProgress(int task, int progress) {
    const auto slot = static_cast<std::size_t>(task);
    // A set has its few tasks: any other index is a caller's fault, and growing the list to it could make
    // the profile too large to save.
    const std::size_t known = currentTaskProgress_ ? currentTaskProgress_->size() : 0;
    if (task < 0 || slot >= std::max<std::size_t>(known, kTasksPerSet)) {
        LogWarning("PlayerInfo: progress for task " + std::to_string(task) + " is refused.");
        return;
    }
    // A set without a (long enough) progress list, from an older save, still keeps what is reported.
    if (!currentTaskProgress_) currentTaskProgress_.emplace();
    if (slot >= currentTaskProgress_->size()) {
        if (progress == 0) return;
        currentTaskProgress_->resize(slot + 1, 0);
    }
    Change((*currentTaskProgress_)[slot], progress);
}

bool PlayerInfo::IncrementCurrentTaskProgress(int task, int target) {
    const int progress = GetCurrentTaskProgress(task);
    if (progress >= target) return false;
    SetCurrentTaskProgress(task, progress + 1);
    dirty_ = true;
    return progress + 1 == target;
}

int PlayerInfo::taskCompletedSum() {
    if (taskCompletedSum_ == 0)
        taskCompletedSum_ = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(currentTaskSet_) + 1, 0, std::numeric_limits<int>::max()));
    return taskCompletedSum_;
}

}  // namespace game
