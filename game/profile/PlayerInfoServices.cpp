// The hooks through which other systems reach the profile.
#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UIScreenController.h"

namespace game {

namespace {

/// The task manager's progress, kept in the profile. Lives for the whole process, so the task manager
/// never holds a store that is gone; each call reaches the profile of the moment.
class ProfileTaskProgress final : public TaskProgressStore {
public:
    // Each override looks the profile up anew and holds nothing itself, so this class has no state
    // to keep in step.
    int currentTaskSet() const override { return PlayerInfo::Instance().currentTaskSet(); }
    int GetCurrentTaskProgress(int slot) const override { return PlayerInfo::Instance().GetCurrentTaskProgress(slot); }
    // The profile refuses a slot outside its range with a warning and stays unchanged, so a wrong
    // slot here loses the report but does no damage.
    void SetCurrentTaskProgress(int slot, int value) override {
        PlayerInfo::Instance().SetCurrentTaskProgress(slot, value);
    }
    // Does nothing when the set is already the current one, even with reset true, so a repeated
    // call keeps the progress made so far.
    void InitCurrentTaskSet(int set, int taskCount, bool reset) override {
        PlayerInfo::Instance().InitCurrentTaskSet(set, taskCount, reset);
    }
    void CountTaskCompleted() override { PlayerInfo::Instance().stats().Add(Stat::TaskCompleted, 1); }
    void IncreaseTaskCompletedSum() override {
        PlayerInfo& profile = PlayerInfo::Instance();
        // The getter has to supply the old sum, because it turns a stored 0 into the current set
        // number plus 1: with set 4 and a sum of 0 it answers 5, and 6 is passed on.
        profile.SetTaskCompletedSum(profile.taskCompletedSum() + 1);
    }
};

// Built on the first call and the same object on later ones, so connecting the services again
// hands the task manager the store it already has.
ProfileTaskProgress& TaskProgress() {
    static ProfileTaskProgress store;
    return store;
}

CelebrationReward Prize(CelebrationRewardType type, int amount, PropType powerup = PropType::_notset) {
    CelebrationReward reward;
    // The reset must come before the three assignments, which it would otherwise wipe; fields not
    // named here keep their defaults.
    reward.ResetToDefaultValues();
    reward.rewardType = type;
    reward.amount = amount;
    reward.powerupType = powerup;
    return reward;
}

/// The fixed prizes of a player's first mystery boxes; the counters move when a box is rolled.
std::optional<CelebrationReward> RewardOfFirstOpen(Chest::Type type) {
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (type) {
        case Chest::Type::Mini: {
            // Counts the box being opened before the comparisons, so a stored 0 becomes 1 and
            // earns the first prize.
            const int opened = profile.amountOfMiniChestesOpened() + 1;
            profile.SetAmountOfMiniChestesOpened(opened);
            if (opened == 1) return Prize(CelebrationRewardType::powerup, 1, PropType::scorebooster);
            if (opened == 2) return Prize(CelebrationRewardType::keys, 1);
            return std::nullopt;
        }
        case Chest::Type::Super:
            // The first super box is marked by the flag alone and the counter starts with the
            // second, so three boxes move it by 2.
            if (profile.hasReceivedFirstSMBKey()) {
                profile.SetAmountOfSuperChestesOpened(profile.amountOfSuperChestesOpened() + 1);
                return std::nullopt;
            }
            profile.SetHasReceivedFirstSMBKey(true);
            return Prize(CelebrationRewardType::keys, 2);
        case Chest::Type::Normal: {
            const int opened = profile.amountOfChestesOpened() + 1;
            profile.SetAmountOfChestesOpened(opened);
            if (opened == 1) return Prize(CelebrationRewardType::coins, 1000);
            if (opened == 3) return Prize(CelebrationRewardType::powerup, 2, PropType::scorebooster);
            // The key hangs on a flag, not on a count. A new profile gets 1000 coins, then the
            // key, then two boosters, then nothing fixed. A profile with 7 boxes opened but no
            // flag gets its key on the 8th. The check for box 3 stands first, so a key still due
            // then waits for box 4.
            if (!profile.hasReceivedFirstMBKey()) {
                profile.SetHasReceivedFirstMBKey(true);
                return Prize(CelebrationRewardType::keys, 1);
            }
            return std::nullopt;
        }
    }
    // Reached for a type without a case above; no counter or flag has moved.
    return std::nullopt;
}

}  // namespace

void PlayerInfo::ConnectServices() {
    // The written return type keeps this a reference; a deduced one would return the list by
    // value.
    RewardManager::pending.list = []() -> const std::vector<CelebrationReward>& {
        return PlayerInfo::Instance().pendingRewards();
    };
    RewardManager::pending.add = [](const CelebrationReward& reward) {
        PlayerInfo::Instance().AddPendingReward(reward);
    };
    RewardManager::pending.saveIfDirty = [] { PlayerInfo::Instance().SaveIfDirty(); };
    RewardManager::pending.remove = [](const CelebrationReward& reward) { PlayerInfo::Instance().RemovePendingReward(reward); };
    RewardManager::pending.lastAdded = []() -> const CelebrationReward* {
        const auto& last = PlayerInfo::Instance().lastAddedReward();
        // Null tells the caller there is no last reward. Otherwise the pointer leads to the held
        // reward without a copy made here, so it should be used at once and not kept.
        return last ? &*last : nullptr;
    };
    AchievesManager::currentWeeklyTasks = [] { return &PlayerInfo::Instance().CurrentWeeklyTaks(); };
    AchievesManager::weeklyTasksChanged = [] { PlayerInfo::Instance().WeeklyTasksAdvanced(); };
    Chest::rewardOfFirstOpen = RewardOfFirstOpen;
    UIScreenController::hooks.runCompleted = [] { PlayerInfo::Instance().RunCompleted(); };
    // Saving never makes a profile just to write it.
    UIScreenController::hooks.saveProfileIfDirty = [] {
        if (PlayerInfo* profile = engine::Services::Find<PlayerInfo>()) profile->SaveIfDirty();
    };
    TasksManager::Instance().SetProgressStore(TaskProgress());
}

}  // namespace game
