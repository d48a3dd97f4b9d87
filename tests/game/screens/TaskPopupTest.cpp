// The task popup's skip: granted once the video has been watched to its end, and used up only when it
// completed its task.
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/io/KeyValueStore.h"
#include "game/progression/TasksData.h"
#include "game/progression/TasksManager.h"
#include "game/screens/TaskPopup.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

// The task tables are static, so each test fills them with three known tasks and empties them
// afterwards. Slots 0 and 1 can be completed by a skip, while slot 2 completes only on an exact
// amount.
class TaskPopupTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        auto templ = [](TaskTarget target, bool equal) {
            TaskTemplate t;
            t.taskTarget = target;
            t.completeIfEqual = equal;
            return t;
        };
        TasksData::taskTemplates = {{TaskType::EarnCoin, templ(TaskTarget::EarnCoin, false)},
                                    {TaskType::JumpSingleRun, templ(TaskTarget::Jump, false)},
                                    {TaskType::GetExactlyAmountOfCoins, templ(TaskTarget::GetExactlyAmountOfCoins, true)}};
        // The same set goes into both lists, so the slots hold these tasks in this order whichever
        // list is in use.
        const TasksData::TaskSet set{Task{TaskType::EarnCoin, 100}, Task{TaskType::JumpSingleRun, 3},
                                     Task{TaskType::GetExactlyAmountOfCoins, 50}};
        TasksData::singleuseTasks = {set};
        TasksData::repeatableTasks = {set};
        // The tables are filled first, so anything started by the base SetUp already finds the
        // tasks.
        InterfaceTest::SetUp();
        ui->PushScreen("FrontUI");
        ui->QueuePopup("Task_Popup");
        popup = dynamic_cast<TaskPopup*>(ui->GetScreenFromCache("Task_Popup"));
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
    }
    static bool Done(int slot) { return TasksManager::Instance().GetTaskInfo()[static_cast<std::size_t>(slot)].complete; }
    // Empty until a skip has been used, then the name of that day.
    static std::string SkipDay() { return engine::KeyValueStore::Instance().GetString("CurrentDayTask"); }
    TaskPopup* popup = nullptr;
};

TEST_F(TaskPopupTest, TheSkipIsGrantedWhenTheVideoEnds) {
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(0.5f, false));
    Frames(1);
    popup->OnClickSkip1();
    Frames(60);
    EXPECT_FALSE(Done(0)) << "a video closed before its end skips nothing";
    EXPECT_EQ(SkipDay(), "");

    // Same popup and same slot as the failed attempt: this grant also shows that the video closed
    // early did not use up the day's skip.
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(0.5f, true));
    Frames(1);
    popup->OnClickSkip1();
    EXPECT_FALSE(Done(0)) << "not when it is only asked for";
    Frames(60);
    EXPECT_TRUE(Done(0));
    EXPECT_EQ(SkipDay(), TaskPopup::TodayName());
}

TEST_F(TaskPopupTest, ASkipThatCannotCompleteItsTaskIsNotUsedUp) {
    // GrantSkip is called directly, without a video. The refused slot comes first, so the success
    // on slot 1 proves that the skip was still there to be spent.
    EXPECT_FALSE(popup->GrantSkip(2)) << "an exact amount is not reached by the skip's report";
    EXPECT_FALSE(Done(2));
    EXPECT_EQ(SkipDay(), "") << "the day's skip is kept";
    EXPECT_TRUE(popup->GrantSkip(1));
    EXPECT_EQ(SkipDay(), TaskPopup::TodayName());
}

}  // namespace
}  // namespace game
