/*
 * Plays small hand-made task sets through TasksManager and checks what is stored, what a slot
 * reads and what is raised on completion. A report enters through PlayerDidThis, is matched to a
 * slot by the target in its template, and is judged by the template's flags and, for single-run
 * tasks, by whether SetInRun has opened a run. The catalogues are static tables in TasksData and
 * the manager is one shared instance, so the services are reset and the tables filled before a
 * test first asks for the manager.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Services.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksData.h"
#include "game/progression/TasksManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Slot 0 adds up coins to 100, slot 1 needs 3 jumps in one run, and slot 2 needs a report of
// exactly 50 coins. The tests address the slots by these indices.
class TasksManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the manager of an earlier test, so that Instance() starts with no progress, no
        // open run and no handlers left from it.
        engine::Services::Reset();
        // Templates are looked up by task type, but reports name a target: slot 1 has the type
        // JumpSingleRun and answers to TaskTarget::Jump.
        TasksData::taskTemplates = {
            {TaskType::EarnCoin, Template(TaskTarget::EarnCoin, false, false, false)},
            {TaskType::JumpSingleRun, Template(TaskTarget::Jump, true, false, false)},
            {TaskType::GetExactlyAmountOfCoins, Template(TaskTarget::GetExactlyAmountOfCoins, false, false, true)},
        };
        const TasksData::TaskSet set{Task{TaskType::EarnCoin, 100}, Task{TaskType::JumpSingleRun, 3},
                                     Task{TaskType::GetExactlyAmountOfCoins, 50}};
        // One single-use set and two repeatable ones give the set numbers 0, 1 and 2. With two
        // repeatable sets the wrap to number 1 can be told apart from staying on the last set.
        TasksData::singleuseTasks = {set};
        TasksData::repeatableTasks = {set, set};
        // The hooks capture this fixture, so TearDown must clear them before it goes away. The
        // written return type matters: without it the lambda would return a copy of the vector
        // instead of a reference to the member.
        RewardManager::pending.list = [this]() -> const std::vector<CelebrationReward>& { return rewards; };
        RewardManager::pending.add = [this](const CelebrationReward& r) { rewards.push_back(r); };
        // Only table 1, the super box's, is filled. Its single entry leaves the draw one possible
        // outcome, so the test does not depend on the random numbers.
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
    // Without the catalogue, whatever an earlier test loaded.
    TasksData::taskTemplates.clear();
    TasksData::repeatableTasks.clear();
    TasksData::singleuseTasks.clear();
    engine::Services::Reset();
    tests::LogCapture log;
    // Fifty rounds make 100 calls through two different methods and two targets. The expected
    // count of 1 shows that the error is limited for the manager as a whole, not for each method
    // or target.
    for (int i = 0; i < 50; ++i) {
        TasksManager::Instance().PlayerDidThis(TaskTarget::Score, 3);
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::NoJumpsWithoutScore);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "currentTemplates == null"), 1);
    // The manager that has already written its error is dropped here, so a later test does not
    // inherit its state.
    engine::Services::Reset();
}

TEST_F(TasksManagerTest, CumulativeTaskCompletesOnceAtItsAim) {
    TasksManager& m = TasksManager::Instance();
    std::vector<std::string> completed;
    engine::Connection c = m.onTaskComplete.Add([&](const std::string& text) { completed.push_back(text); });
    m.PlayerDidThis(TaskTarget::EarnCoin, 95);
    EXPECT_EQ(m.GetTaskInfo(0).progress, 95);
    // 95 + 10 = 105 passes the aim of 100 and is cut back to it. The third report then meets a
    // complete slot and must not raise the event again.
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
    // In a run, GetTaskInfo shows the run's own count while the store keeps the lasting one, so
    // the two differ here: 2 against 0.
    EXPECT_EQ(m.progressStore().GetCurrentTaskProgress(1), 0) << "stored progress moves only on completion";
    m.SetInRun(false);
    m.SetInRun(true);
    EXPECT_EQ(m.GetTaskInfo(1).progress, 0) << "every run starts from 0";
}

TEST_F(TasksManagerTest, CompletedSetMovesOnAndWrapsToTheRepeatableSets) {
    TasksManager& m = TasksManager::Instance();
    // Completes all three slots of the current set. The jumps have to fall inside a run, while the
    // other two slots also count outside it. The 49 must leave the third slot open and add nothing
    // to it: if the amounts were summed, 49 + 50 = 99 would miss the exact 50. The last call
    // finishes the set, so the step to the next set happens there, with the run already closed.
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
    // The set numbers go 0, 1, 2 and then 1 again. Set 0 is single-use and does not come back.
    EXPECT_EQ(m.currentTaskSet(), 1) << "after the last set: the first repeatable set";
}

// The judging rules, one slot at a time: the slot's template flags, where its progress starts, inside or
// outside a run, one report; what is stored, what the slot reads, and how many completions were raised.
class TaskJudgingTest : public ::testing::Test {
protected:
    // No catalogue is filled here; each test below builds the templates and sets it needs.
    void SetUp() override { engine::Services::Reset(); }
    void TearDown() override {
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        engine::Services::Reset();
    }
};

TEST_F(TaskJudgingTest, EachKindOfTaskJudgesAReportAsItsFlagsSay) {
    // wantStored is the lasting progress in the store and wantReads is what GetTaskInfo shows.
    // They differ for a single-run slot in a run: one jump before and one reported reads 2 while 0
    // is stored. watch goes to PlayerDidThis as its last argument and lets a single-run slot be
    // judged outside a run, so 13 reported against an aim of 3 completes it.
    struct Case {
        const char* what;
        bool singleRun, less, equal;
        TaskTarget target;
        int aim, stored, runBefore;  // runBefore: the run's progress (only in a run)
        bool inRun, watch;
        int magnitude;
        int wantStored, wantReads, wantCompletions;
        bool wantError = false;
    };
    // A completed slot stores its aim, not the amount reported: 4 against a limit of 10 stores 10.
    // An equal task that misses stores nothing, so 0 + 3 against 50 stays 0. Exact coins ignore
    // what is stored: with 20 in the store, a report of 50 completes the slot, and 49 leaves the
    // 20 as it was.
    const Case cases[] = {
        {"at least, reaching the aim", false, false, false, TaskTarget::Jump, 100, 95, 0, false, false, 10, 100, 100, 1},
        {"at least, already complete", false, false, false, TaskTarget::Jump, 100, 100, 0, false, false, 10, 100, 100, 0},
        {"at least, adding up", false, false, false, TaskTarget::Jump, 100, 5, 0, true, false, 3, 8, 8, 0},
        {"single run, outside a run", true, false, false, TaskTarget::Jump, 3, 0, 0, false, false, 5, 0, 0, 0},
        {"single run, in a run", true, false, false, TaskTarget::Jump, 3, 0, 1, true, false, 1, 0, 2, 0},
        {"single run, reaching the aim", true, false, false, TaskTarget::Jump, 3, 0, 2, true, false, 1, 3, 3, 1},
        {"single run, a skip outside a run", true, false, false, TaskTarget::Jump, 3, 0, 0, false, true, 13, 3, 3, 1},
        {"at most, within the limit", true, true, false, TaskTarget::TimeDeath, 10, 0, 0, true, false, 4, 10, 10, 1},
        {"at most, over the limit", true, true, false, TaskTarget::TimeDeath, 10, 0, 0, true, false, 12, 0, 12, 0},
        {"at most, over outside a run", true, true, false, TaskTarget::TimeDeath, 10, 0, 0, false, true, 12, 0, 0, 0, true},
        {"at most, cumulative, over", false, true, false, TaskTarget::TimeDeath, 10, 8, 0, false, false, 5, 13, 13, 0},
        {"at most, complete, reported 0", false, true, false, TaskTarget::TimeDeath, 10, 10, 0, false, false, 0, 10, 10, 1},
        {"equal, reaching it", false, false, true, TaskTarget::Score, 50, 49, 0, false, false, 1, 50, 50, 1},
        {"equal, missing it", false, false, true, TaskTarget::Score, 50, 0, 0, false, false, 3, 0, 0, 0},
        {"exact coins: the amount itself", false, false, true, TaskTarget::GetExactlyAmountOfCoins, 50, 20, 0, false, false, 50, 50, 50, 1},
        {"exact coins: one short", false, false, true, TaskTarget::GetExactlyAmountOfCoins, 50, 20, 0, false, false, 49, 20, 20, 0},
        {"another target", false, false, false, TaskTarget::Roll, 100, 5, 0, false, false, 10, 5, 5, 0},
    };
    for (const Case& c : cases) {
        engine::Services::Reset();
        TaskTemplate t;
        // For the case reported as Roll the template keeps Jump as its target, so the report finds
        // no slot and the stored 5 must stay.
        t.taskTarget = c.target == TaskTarget::Roll ? TaskTarget::Jump : c.target;
        t.singleRun = c.singleRun;
        t.completeIfLess = c.less;
        t.completeIfEqual = c.equal;
        TaskTemplate other;
        other.taskTarget = TaskTarget::EarnCoin;
        TasksData::taskTemplates = {{TaskType::Jump, t}, {TaskType::EarnCoin, other}};
        // The other two slots stay open, so no case completes the set.
        TasksData::singleuseTasks = {{Task{TaskType::Jump, c.aim}, Task{TaskType::EarnCoin, 1000}, Task{TaskType::EarnCoin, 1000}}};
        TasksData::repeatableTasks = TasksData::singleuseTasks;
        TasksManager& m = TasksManager::Instance();
        m.progressStore().SetCurrentTaskProgress(0, c.stored);
        if (c.inRun) {
            m.SetInRun(true);
            // The run's count is built up with a real report. It comes before the handler and the
            // log are attached, so nothing it raises or writes is counted as the result of the
            // case.
            if (c.runBefore > 0) m.PlayerDidThis(c.target == TaskTarget::Roll ? TaskTarget::Jump : c.target, c.runBefore);
        }
        int completions = 0;
        engine::Connection done = m.onTaskComplete.Add([&](const std::string&) { ++completions; });
        tests::LogCapture log;
        m.PlayerDidThis(c.target, c.magnitude, -1, c.watch);
        EXPECT_EQ(m.progressStore().GetCurrentTaskProgress(0), c.wantStored) << c.what;
        EXPECT_EQ(m.GetTaskInfo(0).progress, c.wantReads) << c.what;
        EXPECT_EQ(completions, c.wantCompletions) << c.what;
        // Compared with the flag rather than only expected, so the other cases also prove that the
        // error is absent.
        EXPECT_EQ(log.Has(engine::LogLevel::Error, "PlayerDidThis called outside a run"), c.wantError) << c.what;
    }
}

// A task that asks to stay under a limit for a whole run is won when the run ends normally, not when the
// player leaves it (the pause screen's way out is on top then).
TEST_F(TaskJudgingTest, AnAtMostSingleRunTaskIsWonWhenTheRunEnds) {
    TaskTemplate t;
    t.taskTarget = TaskTarget::TimeDeath;
    t.singleRun = t.completeIfLess = true;
    TaskTemplate other;
    other.taskTarget = TaskTarget::EarnCoin;
    TasksData::taskTemplates = {{TaskType::TimeDeath, t}, {TaskType::EarnCoin, other}};
    // The two coin slots stay open throughout, so winning slot 0 does not move on to another set
    // and GetTaskInfo(0) still reads this task.
    TasksData::singleuseTasks = {{Task{TaskType::TimeDeath, 30}, Task{TaskType::EarnCoin, 9}, Task{TaskType::EarnCoin, 9}}};
    TasksData::repeatableTasks = TasksData::singleuseTasks;
    TasksManager& m = TasksManager::Instance();
    m.SetInRun(true);
    // 40 is over the limit of 30, and the run keeps that count until it ends, so the first
    // SetInRun(false) must not win the task.
    m.PlayerDidThis(TaskTarget::TimeDeath, 40);
    EXPECT_FALSE(m.GetTaskInfo(0).complete) << "over the limit in the run";
    m.SetInRun(false);
    EXPECT_FALSE(m.GetTaskInfo(0).complete) << "over the limit: not won at the end";
    // The second run starts from 0 and gets no report. Opening it wins nothing; closing it judges
    // 0 against the limit of 30 and completes the task.
    m.SetInRun(true);
    EXPECT_FALSE(m.GetTaskInfo(0).complete);
    m.SetInRun(false);
    EXPECT_TRUE(m.GetTaskInfo(0).complete) << "a run that stayed under the limit wins it at its end";
}

}  // namespace

namespace {

// Progress near the top of the range stops there: a goal of the largest count is still reached, where a
// wrapped sum would have gone negative and never completed.
TEST_F(TasksManagerTest, ProgressNearTheTopOfTheRangeSaturatesAndStillCompletes) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The aim is changed before the first Instance() call, so the manager never works with the old
    // value of 100.
    TasksData::singleuseTasks[0][0].aim = kMost;
    TasksManager& m = TasksManager::Instance();
    m.PlayerDidThis(TaskTarget::EarnCoin, kMost - 1);
    EXPECT_EQ(m.GetTaskInfo(0).progress, kMost - 1);
    EXPECT_FALSE(m.GetTaskInfo(0).complete);
    // The plain sum would be nine above the largest int, and signed overflow is undefined in C++.
    // The addition has to be limited before it happens, not corrected afterwards.
    m.PlayerDidThis(TaskTarget::EarnCoin, 10);
    EXPECT_EQ(m.GetTaskInfo(0).progress, kMost);
    EXPECT_TRUE(m.GetTaskInfo(0).complete);
}

}  // namespace
