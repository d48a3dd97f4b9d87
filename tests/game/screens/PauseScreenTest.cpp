// The pause screen on its template: the goal at multipliers 29 and 30, the short text of a done task, no
// redraw without a change, and the resume button that waits a second after the application comes back.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksData.h"
#include "game/screens/PauseScreen.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

class PauseScreenTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        TasksData::LoadFiles();
        InterfaceTest::SetUp();
        // The task progress kept in the profile, as the boot connects it.
        PlayerInfo::ConnectServices();
        UIScreenController::hooks.gameExists = [] { return true; };
        UIScreenController::hooks.isPauseResumeWaiting = [this] { return pause && pause->IsWaiting(); };
        ui->PushScreen("FrontUI");
        ui->PushScreen("IngameUI");
        ui->PushScreen("PauseUI");
        pause = dynamic_cast<PauseScreen*>(ui->GetScreenFromCache("PauseUI"));
        ASSERT_NE(pause, nullptr);
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        RewardManager::pending = {};
        AchievesManager::currentWeeklyTasks = {};
        Chest::rewardOfFirstOpen = {};
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        TasksData::taskTemplates.clear();
    }
    void Redraw() {
        ui->PushScreen("IngameUI");
        ui->PushScreen("PauseUI");
    }
    PauseScreen* pause = nullptr;
};

TEST_F(PauseScreenTest, TheGoalIsTheNextMultiplierAndAtThirtyTheBox) {
    EXPECT_EQ(pause->rewardLabel->textValue(), "NEXT MULTIPLIER:");
    PlayerInfo::Instance().InitCurrentTaskSet(28, 3, true);
    Redraw();
    EXPECT_EQ(pause->rows.GoalLabel->textValue(), "x30");
    EXPECT_EQ(pause->rows.goalLabelLine2->textValue(), "Score");
    EXPECT_FALSE(pause->rows.goalSprite->gameObject().activeSelf());
    PlayerInfo::Instance().InitCurrentTaskSet(29, 3, true);
    Redraw();
    EXPECT_EQ(pause->rewardLabel->textValue(), "NEXT REWARD:");
    EXPECT_EQ(pause->rows.GoalLabel->textValue(), "");
    EXPECT_EQ(pause->rows.goalLabelLine2->textValue(), "");
    EXPECT_TRUE(pause->rows.goalSprite->gameObject().activeSelf());
}

TEST_F(PauseScreenTest, ADoneTaskShowsItsShortTextTickedAndFadedAndNothingRedrawsWithoutAChange) {
    TasksManager::Instance().PlayerDidThis(TaskTarget::Roll, 10);
    Redraw();
    Frames(2);  // the check boxes follow a frame later
    EXPECT_EQ(pause->rows.Label[1]->textValue(), "10 rolls");
    EXPECT_EQ(pause->rows.Number[1]->textValue(), "");
    EXPECT_EQ(pause->rows.Label[1]->alpha(), 0.5f);
    EXPECT_TRUE(pause->rows.CheckBox[1]->value());
    EXPECT_FALSE(pause->rows.CheckBox[0]->value());
    EXPECT_EQ(pause->rows.Label[0]->textValue(), "Jump 10 times (10\u00a0left)");
    pause->rows.Label[0]->SetText("drawn before");
    Redraw();
    EXPECT_EQ(pause->rows.Label[0]->textValue(), "drawn before") << "nothing changed: nothing redrawn";
}

// Back from the background while the pause screen shows, the resume button reads "Wait" and the way
// back to the run is refused for a second of real time.
TEST_F(PauseScreenTest, TheResumeButtonWaitsASecondAfterTheApplicationComesBack) {
    ResumeButtonHelper& resume = *pause->resumeBtnHelper;
    EXPECT_TRUE(resume.isButtonEnabled());
    app.SetPaused(true);
    app.SetPaused(false);
    Frames(1);
    EXPECT_FALSE(resume.isButtonEnabled());
    EXPECT_EQ(resume.label->textValue(), "Wait");
    ui->PushScreen("IngameUI");
    EXPECT_EQ(ui->GetTopScreenName(), "PauseUI") << "refused while the button waits";
    Frames(62);
    EXPECT_TRUE(resume.isButtonEnabled());
    EXPECT_EQ(resume.label->textValue(), "Resume");
    ui->PushScreen("IngameUI");
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
}

}  // namespace
}  // namespace game
