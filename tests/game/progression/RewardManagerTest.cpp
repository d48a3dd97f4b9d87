/*
 * Runs RewardManager against a list in memory: the hooks in RewardManager::pending are pointed at
 * the fixture's vector, and a queued box goes from the Chest prize table through the add hook into
 * that vector. Hooks, prize tables and the celebration flag are static, so the fixture sets them
 * before a test and clears them after it. The tests cover which origins are rolled, repeated
 * rewards, the first-open prize and the batch picked for a celebration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

/// Stands in for the profile's pending list: box rewards in front, the others at the end.
class RewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unqualified, pending is the fixture's vector; with RewardManager:: it is the set of
        // hooks. The return type is spelled out because the lambda would otherwise return a copy
        // and not the list itself.
        RewardManager::pending.list = [this]() -> const std::vector<CelebrationReward>& { return pending; };
        RewardManager::pending.add = [this](const CelebrationReward& r) {
            if (RewardManager::IsRewardChest(r))
                pending.insert(pending.begin(), r);
            else
                pending.push_back(r);
        };
        RewardManager::pending.saveIfDirty = [this] { ++saves; };
        // One table with one entry makes the roll predictable: a plain Chest gives 2 keys. The
        // other chest types have no table here.
        Chest::_prizeTables = {{Chest::PrizeEntry{CelebrationRewardType::keys, 1, 2, 2, PropType::doubleMultiplier}}};
        // The screen controller sets it when a celebration shows over the game-over screen.
        RewardManager::canShowMultipleQueuedCelebrations = false;
    }
    void TearDown() override {
        RewardManager::canShowMultipleQueuedCelebrations = false;
        // The hooks capture this fixture, which is destroyed after the test, so they must not
        // outlive it.
        RewardManager::pending = {};
        Chest::_prizeTables.clear();
        // A first-open prize left set would take the place of table rolls in later tests.
        Chest::rewardOfFirstOpen = nullptr;
    }
    std::vector<CelebrationReward> pending;
    int saves = 0;
};

TEST_F(RewardManagerTest, OnlyBoxOriginsAreRolled) {
    for (CelebrationRewardOrigin origin : {CelebrationRewardOrigin::Notset, CelebrationRewardOrigin::CharacterUnlock,
                                           CelebrationRewardOrigin::NewHighScore}) {
        // Captured per origin, so each one has to log its own warning; a single capture around the
        // loop would pass on the first.
        tests::LogCapture log;
        RewardManager::AddRewardToUnlock(origin);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                            "RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB and MMB."));
    }
    EXPECT_TRUE(pending.empty());

    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].CelebrationRewardOrigin, CelebrationRewardOrigin::Chest);
    EXPECT_EQ(pending[0].rewardType, CelebrationRewardType::keys);
    EXPECT_EQ(pending[0].amount, 2);
    // The Uid is what later tells apart two boxes that rolled the same prize.
    EXPECT_GT(pending[0].Uid, 0);
    EXPECT_EQ(saves, 1) << "a queued box is saved at once";
}

TEST_F(RewardManagerTest, QueueingTheSameRewardTwiceLeavesOneEntry) {
    CelebrationReward unlock;
    unlock.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    unlock.rewardType = CelebrationRewardType::character;
    RewardManager::AddRewardToUnlock(unlock, true);
    // The add hook above stores whatever it is handed, so it is RewardManager that holds back the
    // repeat.
    RewardManager::AddRewardToUnlock(unlock, true);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);

    // Left as constructed, with no origin or type set; it is refused with a warning and the count
    // stays at 1.
    CelebrationReward unset;
    tests::LogCapture log;
    RewardManager::AddRewardToUnlock(unset, true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "RewardManager You can't add a not set reward to unlock"));
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
}

TEST_F(RewardManagerTest, FirstOpenPrizeComesBeforeTheTable) {
    Chest::rewardOfFirstOpen = [](Chest::Type type) -> std::optional<CelebrationReward> {
        // Returning nullopt leaves the other chest types to their tables.
        if (type != Chest::Type::Super) return std::nullopt;
        CelebrationReward r;
        r.rewardType = CelebrationRewardType::keys;
        r.amount = 2;
        return r;
    };
    const auto first = Chest::Roll(Chest::Type::Super);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->amount, 2) << "the Super table does not exist, the first-open prize does";
}

}  // namespace

// The celebration's batch: only the reward just added (a box bought in a shop), unless nothing was added
// since the start or the game-over screen asks for them all; a paid reward leaves the list.
TEST_F(RewardManagerTest, TheBatchIsTheRewardAddedLastUnlessAllAreAskedFor) {
    // The hook captures this variable by reference, so assigning it later changes what
    // RewardManager sees. Null stands for nothing added since the start.
    const CelebrationReward* last = nullptr;
    RewardManager::pending.lastAdded = [&] { return last; };
    RewardManager::pending.remove = [this](const CelebrationReward& r) {
        std::erase_if(pending, [&](const CelebrationReward& p) { return p.Uid == r.Uid; });
    };
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    // Both boxes roll the same 2 keys yet stay two entries, unlike the same reward queued twice.
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 2u) << "none added since the start";
    // Points into the vector, so it is set after both insertions, which could move the elements.
    // Erasing the entry behind it later leaves it valid.
    last = &pending[0];
    ASSERT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 1u);
    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration()[0].Uid, pending[0].Uid);
    RewardManager::canShowMultipleQueuedCelebrations = true;
    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 2u);
    RewardManager::canShowMultipleQueuedCelebrations = false;
    // A copy, since the payout erases the element and its Uid is still compared afterwards.
    const CelebrationReward paid = pending[1];
    RewardManager::RewardPayedOut(paid);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].Uid, paid.Uid);
}
