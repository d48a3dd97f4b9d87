#pragma once
#include <functional>
#include <vector>

#include "game/progression/CelebrationReward.h"

namespace game {

/// The front of the profile's pending rewards: rolls mystery boxes, gives each reward a unique id and
/// queues it for the celebration popup.
class RewardManager {
public:
    /// The profile's pending list; wired by the profile.
    struct PendingRewards {
        /// The pending rewards in list order.
        std::function<const std::vector<CelebrationReward>&()> list;
        /// `PlayerInfo::AddPendingReward`: box rewards in front, others at the end.
        std::function<void(const CelebrationReward&)> add;
        /// `PlayerInfo::SaveIfDirty`.
        std::function<void()> saveIfDirty;
        /// `PlayerInfo::RemovePendingReward`.
        std::function<void(const CelebrationReward&)> remove;
        /// `PlayerInfo::lastAddedReward` (none when unset).
        std::function<const CelebrationReward*()> lastAdded;
    };
    static PendingRewards pending;
    /// Show every pending reward in one celebration batch.
    static bool canShowMultipleQueuedCelebrations;

    /// For `Chest`, `SuperChest` and `ChestMini`: rolls a box of that kind and queues the prize with a
    /// save. Any other origin logs a warning and does nothing.
    static void AddRewardToUnlock(CelebrationRewardOrigin origin);
    /// Queues a prepared reward with a save; one whose origin or type is not set is refused (warning).
    static void AddRewardToUnlock(CelebrationReward& reward, bool shouldSaveToDisk);
    /// Gives the reward a fresh id (written back, so queueing the same reward again finds it) unless it is
    /// already pending, then adds it; a pending one is not added again.
    static void AddChestToUnlock(CelebrationReward& reward, bool shouldSaveToDisk);
    /// Number of pending rewards (0 while the profile is not wired).
    static int rewardsToUnlockCount();
    /// The celebration popup's batch: every pending reward (in list order) when none was added since the
    /// start or a multiple batch is asked for, otherwise only the reward added last.
    static std::vector<CelebrationReward> GetRewardsToUnlockForCelebration();
    /// A paid reward leaves the pending list.
    static void RewardPayedOut(const CelebrationReward& reward);
    static bool IsRewardChest(const CelebrationReward& reward);
};

}  // namespace game
