/*
 * Rolls box prizes and queues rewards for the celebration through the callbacks in `pending`,
 * keeping no list of its own. A box origin selects a table, the rolled prize gets its origin and
 * then its id, and it is handed to the pending list. The celebration takes a batch from that list,
 * and a paid reward is removed from it. Until the callbacks are set, reading gives an empty batch
 * and nothing can be queued.
 */
#include "game/progression/RewardManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/progression/Chest.h"

namespace game {

RewardManager::PendingRewards RewardManager::pending;

std::vector<CelebrationReward> RewardManager::GetRewardsToUnlockForCelebration() {
    const CelebrationReward* last = pending.lastAdded ? pending.lastAdded() : nullptr;
    if (!last || canShowMultipleQueuedCelebrations) return pending.list ? pending.list() : std::vector<CelebrationReward>{};
    return {*last};
}

void RewardManager::RewardPayedOut(const CelebrationReward& reward) {
    if (pending.remove) pending.remove(reward);
}
bool RewardManager::canShowMultipleQueuedCelebrations = false;

void RewardManager::AddRewardToUnlock(CelebrationRewardOrigin origin) {
    Chest::Type table;
    switch (origin) {
        case CelebrationRewardOrigin::ChestMini:
            table = Chest::Type::Mini;
            break;
        case CelebrationRewardOrigin::SuperChest:
            table = Chest::Type::Super;
            break;
        case CelebrationRewardOrigin::Chest:
            table = Chest::Type::Normal;
            break;
        default:
            engine::Log::Warning("RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB and MMB.");
            return;
    }
    std::optional<CelebrationReward> reward = Chest::Roll(table);
    if (!reward) return;
    // The requested origin is written onto the rolled prize, and it is what `IsRewardChest` looks
    // at later.
    reward->CelebrationRewardOrigin = origin;
    AddChestToUnlock(*reward, true);
    engine::Log::Info("Mystery box: " + std::string(EnumName(table)) + " box rolled " + std::to_string(reward->amount) +
                      " " + (reward->rewardType == CelebrationRewardType::powerup ? std::string(PropTypeName(reward->powerupType))
                                                                                  : std::string(EnumName(reward->rewardType))) +
                      "; " + std::to_string(rewardsToUnlockCount()) + " reward(s) pending");
}

void RewardManager::AddRewardToUnlock(CelebrationReward& reward, bool shouldSaveToDisk) {
    if (reward.CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        reward.rewardType == CelebrationRewardType::_notset) {
        engine::Log::Warning("RewardManager You can't add a not set reward to unlock");
        return;
    }
    AddChestToUnlock(reward, shouldSaveToDisk);
}

void RewardManager::AddChestToUnlock(CelebrationReward& reward, bool shouldSaveToDisk) {
    if (!pending.list || !pending.add) {
        engine::Log::Error("RewardManager: no pending reward list is wired; the reward is dropped.");
        return;
    }
    const std::vector<CelebrationReward>& list = pending.list();
    // Worked out before the id can change below, so the later test still refers to the id the
    // reward came with.
    const bool exists =
        std::any_of(list.begin(), list.end(), [&](const CelebrationReward& r) { return r.Uid == reward.Uid; });
    // A reward that is not pending gets a new id even if it already carries a positive one.
    if (reward.Uid <= 0 || !exists) {
        // Local time in 100-ns ticks since the year 1, plus a random part so rewards of one tick differ.
        constexpr std::int64_t ticksAtUnixEpoch = 621355968000000000LL;
        const std::int64_t localSeconds = engine::WallClock::UnixSeconds() + engine::WallClock::LocalOffsetSeconds();
        // One second is 10000000 ticks, and the random part reaches up to `INT_MAX` ticks, about
        // 214 seconds. Ids therefore tell rewards apart but do not give the order in which they
        // were queued.
        reward.Uid = ticksAtUnixEpoch + localSeconds * 10000000LL + Chest::Dice().Range(0, INT_MAX);
    }
    if (exists) return;
    pending.add(reward);
    // The reward is in the list whether or not a save is asked for; without one, saving is left to
    // a later call.
    if (shouldSaveToDisk && pending.saveIfDirty) pending.saveIfDirty();
}

int RewardManager::rewardsToUnlockCount() { return pending.list ? static_cast<int>(pending.list().size()) : 0; }

bool RewardManager::IsRewardChest(const CelebrationReward& reward) {
    const CelebrationRewardOrigin o = reward.CelebrationRewardOrigin;
    return o == CelebrationRewardOrigin::Chest || o == CelebrationRewardOrigin::SuperChest ||
           o == CelebrationRewardOrigin::ChestMini;
}

}  // namespace game
