#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

class TasksManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        TasksData::taskTemplates = {
            {TaskType::EarnCoin, Template(TaskTarget::EarnCoin, false, false, false)},
            {TaskType::JumpSingleRun, Template(TaskTarget::Jump, true, false, false)},
            {TaskType::GetExactlyAmountOfCoins, Template(TaskTarget::GetExactlyAmountOfCoins, false, false, true)},
        };
        const TasksData::TaskSet set{Task{TaskType::EarnCoin, 100}, Task{TaskType::JumpSingleRun, 3},
                                     Task{TaskType::GetExactlyAmountOfCoins, 50}};
        TasksData::singleuseTasks = {set};
        TasksData::repeatableTasks = {set, set};
        RewardManager::pending.list = [this]() -> const std::vector<CelebrationReward>& { return rewards; };
        RewardManager::pending.add = [this](const CelebrationReward& r) { rewards.push_back(r); };
        Chest::_prizeTables = {{}, {Chest::PrizeEntry{CelebrationRewardType::coins, 1, 10, 10, PropType::_notset}}};
    }
    void TearDown() override {
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        RewardManager::pending = {};
        Chest::_prizeTables.clear();
        engine::Services::Reset();
    }
    static TaskTemplate Template(TaskTarget target, bool singleRun, bool less, bool equal) {
        TaskTemplate t;
        t.taskTarget = target;
        t.singleRun = singleRun;
        t.completeIfLess = less;
        t.completeIfEqual = equal;
        return t;
    }
    std::vector<CelebrationReward> rewards;
};

// The run reports many times a frame: without a task catalogue the error is written once, not per report.
TEST(TasksManagerWithoutCatalogue, LogsTheMissingTemplatesOnce) {
    engine::Services::Reset();
    tests::LogCapture log;
    for (int i = 0; i < 50; ++i) {
        TasksManager::Instance().PlayerDidThis(TaskTarget::Score, 3);
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::NoJumpsWithoutScore);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "currentTemplates == null"), 1);
    engine::Services::Reset();
}

TEST_F(TasksManagerTest, CumulativeTaskCompletesOnceAtItsAim) {
    TasksManager& m = TasksManager::Instance();
    std::vector<std::string> completed;
    engine::Connection c = m.onTaskComplete.Add([&](const std::string& text) { completed.push_back(text); });
    m.PlayerDidThis(TaskTarget::EarnCoin, 95);
    EXPECT_EQ(m.GetTaskInfo(0).progress, 95);
    m.PlayerDidThis(TaskTarget::EarnCoin, 10);
    EXPECT_EQ(m.GetTaskInfo(0).progress, 100) << "the stored progress stops at the aim";
    EXPECT_TRUE(m.GetTaskInfo(0).complete);
    m.PlayerDidThis(TaskTarget::EarnCoin, 10);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TasksManagerTest, SingleRunTaskCountsOnlyInsideARun) {
    TasksManager& m = TasksManager::Instance();
    m.PlayerDidThis(TaskTarget::Jump, 5);
    EXPECT_EQ(m.GetTaskInfo(1).progress, 0) << "outside a run a single-run task is passed over";
    m.SetInRun(true);
    m.PlayerDidThis(TaskTarget::Jump, 2);
    EXPECT_EQ(m.GetTaskInfo(1).progress, 2);
    EXPECT_EQ(m.progressStore().GetCurrentTaskProgress(1), 0) << "stored progress moves only on completion";
    m.SetInRun(false);
    m.SetInRun(true);
    EXPECT_EQ(m.GetTaskInfo(1).progress, 0) << "every run starts from 0";
}

TEST_F(TasksManagerTest, CompletedSetMovesOnAndWrapsToTheRepeatableSets) {
    TasksManager& m = TasksManager::Instance();
    auto completeSet = [&m] {
        m.PlayerDidThis(TaskTarget::EarnCoin, 100);
        m.SetInRun(true);
        m.PlayerDidThis(TaskTarget::Jump, 3);
        m.SetInRun(false);
        m.PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 49);
        m.PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 50);
    };
    completeSet();
    EXPECT_EQ(m.currentTaskSet(), 1);
    EXPECT_TRUE(rewards.empty()) << "a storyline set gives no box";
    EXPECT_EQ(m.GetTaskInfo(0).progress, 0) << "the next set starts fresh";
    completeSet();
    EXPECT_EQ(m.currentTaskSet(), 2);
    EXPECT_EQ(rewards.size(), 1u) << "a repeatable set gives a super mystery box";
    completeSet();
    EXPECT_EQ(m.currentTaskSet(), 1) << "after the last set: the first repeatable set";
}

}  // namespace
