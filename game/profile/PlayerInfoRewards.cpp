// Pending rewards, weekly tasks, double skills, achievement counters and leaderboard data.
#include <algorithm>

#include "game/profile/PlayerInfo.h"
#include "game/progression/RewardManager.h"

namespace game {

void PlayerInfo::SetPendingRewards(std::vector<CelebrationReward> rewards) {
    pendingRewards_ = std::move(rewards);
    dirty_ = true;
}

void PlayerInfo::AddPendingReward(const CelebrationReward& reward) {
    // Remembered even when the reward turns out to be queued already, so it tells the last one
    // offered, not the last one inserted.
    lastAddedReward_ = reward;
    const bool queued = std::any_of(pendingRewards_.begin(), pendingRewards_.end(),
                                    [&reward](const CelebrationReward& r) { return r.Uid == reward.Uid; });
    if (queued) return;
    // Chests go to the front, so the newest chest comes first; other rewards keep the order in
    // which they were added.
    if (RewardManager::IsRewardChest(reward))
        pendingRewards_.insert(pendingRewards_.begin(), reward);
    else
        pendingRewards_.push_back(reward);
    dirty_ = true;
}

// Matches by Uid first. A chest or super chest whose Uid is not queued takes the first queued
// reward of the same origin instead; for other origins nothing is removed.
void PlayerInfo::RemovePendingReward(const CelebrationReward& reward) {
    auto found = std::find_if(pendingRewards_.begin(), pendingRewards_.end(),
                              [&reward](const CelebrationReward& r) { return r.Uid == reward.Uid; });
    if (found == pendingRewards_.end()) {
        const CelebrationRewardOrigin origin = reward.CelebrationRewardOrigin;
        if (origin != CelebrationRewardOrigin::Chest && origin != CelebrationRewardOrigin::SuperChest) return;
        found = std::find_if(pendingRewards_.begin(), pendingRewards_.end(),
                             [origin](const CelebrationReward& r) { return r.CelebrationRewardOrigin == origin; });
        if (found == pendingRewards_.end()) return;
    }
    // Has to come before the erase, which invalidates found.
    if (lastAddedReward_ && lastAddedReward_->Uid == found->Uid) lastAddedReward_.reset();
    pendingRewards_.erase(found);
    dirty_ = true;
}

void PlayerInfo::SetCurrentWeeklyTaks(std::vector<Achieves> tasks) {
    for (Achieves& task : tasks) {
        // Cleaned because these texts are saved inside a list whose entries are separated by ";".
        task.achieveDes = Globals::CleanFieldText(task.achieveDes);
        task.rewardType = Globals::CleanFieldText(task.rewardType);
    }
    currentWeeklyTasks_ = std::move(tasks);
    dirty_ = true;
}

void PlayerInfo::SetDoubleSkills(std::vector<DoubleSkill> skills) {
    for (DoubleSkill& skill : skills) {
        // Same reason as for the weekly tasks: the saved skills are a ";" separated list too.
        skill.skillDescription = Globals::CleanFieldText(skill.skillDescription);
        skill.requries = Globals::CleanFieldText(skill.requries);
    }
    doubleSkills_ = std::move(skills);
    dirty_ = true;
}

void PlayerInfo::TopRunDataHasChanged() {
    // Set first, because SaveIfDirty is called at once instead of leaving the change for a later
    // save.
    dirty_ = true;
    SaveIfDirty();
}

void PlayerInfo::SetPendingTopRun(TopRunListAdapter list) {
    pendingTopRun_ = std::move(list);
    dirty_ = true;
}

}  // namespace game
