// The visible run, played in the game scene: the HUD's labels, the pause screen and the resume countdown,
// a power-up's slot, the slide-in buttons, the points-to-beat widget and a completed task's notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "game/run/GameStats.h"
#include "game/screens/HighestScoreHelper.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SaveMeButton.h"
#include "game/screens/SlideinPowerupButton.h"
#include "game/screens/SlideinPowerupHelper.h"
#include "game/screens/UIPowerupHandler.h"
#include "game/screens/UIPowerupHelper.h"
#include "game/ui/UISlideInViews.h"
#include "game/ui/UISliderInController.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class HudTest : public testing::CataloguedRunTest {
protected:
    IngameScreen& Hud() const { return *IngameScreen::instance; }
    UIScreenController& Ui() const { return *UIScreenController::Instance(); }
    static std::string Text(const engine::UILabel* l) { return l ? l->textValue() : "(none)"; }
};

TEST_F(HudTest, TheScoreGrowsWithTheRunAndTheCoinsFollowTheRunsCoins) {
    StartFromTheFrontScreen();
    ASSERT_NE(IngameScreen::instance, nullptr);
    Frames(30);
    const std::string early = Text(Hud().scoreLabel);
    Frames(60);
    const std::string later = Text(Hud().scoreLabel);
    EXPECT_EQ(later.size(), 6u) << later;
    EXPECT_GT(std::stoi(later), std::stoi(early)) << "the score grows while the HUD shows";
    EXPECT_EQ(std::stoi(later), GameStats::Instance().score());
    EXPECT_EQ(Text(Hud().coinLabel), std::to_string(GameStats::Instance().coins()));
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 7);
    EXPECT_EQ(Text(Hud().coinLabel), std::to_string(GameStats::Instance().coins()))
        << "the coin label follows the run's coins";
    EXPECT_EQ(Text(Hud().multiplierLabel), "x1");
}

// The pause button stops the run on "PauseUI" with the three tasks; resume counts 3, 2, 1 at 1.75 times
// real time (about 1.71 s) and the run goes on.
TEST_F(HudTest, PauseListsTheTasksAndResumeCountsDownInRealTime) {
    StartFromTheFrontScreen();
    Frames(30);
    Give("press PauseButton");
    Frames(2);
    ASSERT_EQ(Ui().GetTopScreenName(), "PauseUI");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(game->isPaused());
    auto* pause = dynamic_cast<PauseScreen*>(Ui().GetScreenFromCache("PauseUI"));
    ASSERT_NE(pause, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Text(pause->rows.Label[i]).empty()) << i;
        EXPECT_EQ(Text(pause->rows.Number[i]), std::to_string(i + 1));
    }
    EXPECT_EQ(Text(pause->rows.Label[0]), "Jump 10 times (10 left)");
    EXPECT_EQ(Text(pause->rewardLabel), "NEXT MULTIPLIER:");
    EXPECT_EQ(Text(pause->rows.GoalLabel), "x2");
    const int score = GameStats::Instance().score();
    Frames(60);
    EXPECT_EQ(GameStats::Instance().score(), score) << "a paused run stands still";

    Give("press ResumeButton");
    Frames(2);
    ASSERT_EQ(Ui().GetTopScreenName(), "IngameUI");
    EXPECT_TRUE(Hud().countingDown());
    std::vector<std::string> digits;
    int frames = 0;
    while (Hud().countingDown() && frames < 200) {
        const std::string d = Text(Hud().countdownLabel);
        if (!d.empty() && (digits.empty() || digits.back() != d)) digits.push_back(d);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(frames / 60.0f, 3 / 1.75f, 0.05f) << "1.75 times real time";
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(30);
    EXPECT_GT(GameStats::Instance().score(), score) << "the run goes on";
}

TEST_F(HudTest, APowerUpShowsItsSlotWhoseBarEmptiesAndLeaves) {
    // A road without a pickup of another timer on the way, whatever ran before.
    engine::Random::InitState(1);
    StartFromTheFrontScreen();
    const std::shared_ptr<ActiveProp> magnet = GameStats::Instance().RegisterPowerup(PropType::coinmagnet);
    ASSERT_GT(magnet->timeLeft, 0) << "the catalogue gives the magnet a duration";
    Frames(3);
    auto* handler = Hud().GetComponentInChildren<UIPowerupHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->slots().size(), 1u);
    UIPowerupHelper& slot = *handler->slots()[0];
    EXPECT_TRUE(slot.gameObject().activeSelf());
    Frames(2);
    const float full = slot.slider->value();
    Frames(120);
    const float later = slot.slider->value();
    EXPECT_GT(full, 0.9f);
    EXPECT_LT(later, full - 0.1f) << "the bar empties as the time runs";
    EXPECT_NEAR(later, magnet->timeLeft / PlayerInfo::Instance().GetPowerupDuration(PropType::coinmagnet), 0.02f);
    // A death on the way stops the timer; declining the revive offer ends the run, and the power-ups with it.
    for (int i = static_cast<int>(std::ceil(magnet->timeLeft * 60)) + 3; i > 0; --i) {
        if (Ui().GetCurrentPopupName() == "SaveMePopup") {
            SaveMeCancelButton::CloseSaveMe();
            i = std::max(i, 12);
        }
        Frames(1);
    }
    EXPECT_TRUE(GameStats::Instance().GetActivePowerups().empty());
    EXPECT_FALSE(slot.gameObject().activeSelf()) << "a slot no longer needed is parked";
}

// A power-up whose duration reads 0 is logged once and shows its slot without a bar (nothing is divided
// by its zero duration).
TEST_F(HudTest, APowerUpWithoutADurationShowsItsSlotWithoutABar) {
    Upgrades::upgrades[PropType::coinmagnet].durations.assign(6, 0.0f);
    StartFromTheFrontScreen();
    tests::LogCapture log;
    // Running for another reason (a timer set by hand, as the double skill's is).
    GameStats::Instance().RegisterPowerup(PropType::coinmagnet)->timeLeft = 5;
    Frames(5);
    auto* handler = Hud().GetComponentInChildren<UIPowerupHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->slots().size(), 1u);
    UIPowerupHelper& slot = *handler->slots()[0];
    EXPECT_TRUE(slot.gameObject().activeSelf());
    EXPECT_FALSE(slot.slider->gameObject().activeInHierarchy()) << "no bar";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "coinmagnet has no duration"), 1) << "logged once";
}

TEST_F(HudTest, TheSlideInButtonsShowWhatIsOwnedForFiveSecondsAndATapUsesOne) {
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::headstart2000, 2);
    StartFromTheFrontScreen();
    Frames(5);
    SlideinPowerupHelper* helper = SlideinPowerupHelper::Instance();
    ASSERT_NE(helper, nullptr);
    ASSERT_EQ(helper->powerupButtons.size(), 2u);
    SlideinPowerupButton& headstart = *helper->powerupButtons[0];
    SlideinPowerupButton& booster = *helper->powerupButtons[1];
    EXPECT_TRUE(headstart.clickable());
    EXPECT_FALSE(booster.clickable()) << "no score booster owned: it stays out";
    Frames(40);
    EXPECT_GT(headstart.transform().localPosition().x, 40.0f) << "slid in towards x 50";
    Frames(300);
    EXPECT_FALSE(headstart.clickable()) << "gone after 5 s";

    // The next run: used at once.
    Give("button GoToMainMenuFromGame");
    StartFromTheFrontScreen();
    Frames(5);
    ASSERT_TRUE(headstart.clickable());
    helper->SlideinPowerupClicked(0);
    EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_FALSE(headstart.clickable()) << "a button is used once per showing";
}

TEST_F(HudTest, ThePointsToBeatCountDownAndTheWidgetLeavesAtTheBestScore) {
    PlayerInfo::Instance().SetHighestScore(60);
    StartFromTheFrontScreen();
    Frames(2);
    auto* best = Hud().GetComponentInChildren<HighestScoreHelper>();
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->highestScore(), 60);
    EXPECT_EQ(Text(best->scoreType), "High Score");
    Frames(10);
    const int shown = std::stoi(Text(best->points));
    EXPECT_EQ(shown, 60 - GameStats::Instance().score());
    ASSERT_TRUE(Until([&] { return GameStats::Instance().score() >= 60; }, 600));
    Frames(2);
    EXPECT_EQ(best->currentAnimationState(), HighestScoreHelper::AnimatingState::AnimatingOut);
    Frames(40);
    EXPECT_EQ(best->currentAnimationState(), HighestScoreHelper::AnimatingState::OffScreen);
}

// A task completed in a run shows its notice: 3 s on screen and 1 s going out, counted in real time,
// so a pause does not hold it.
TEST_F(HudTest, ACompletedTaskShowsItsNoticeForFourSecondsOfRealTimeAlsoWhilePaused) {
    StartFromTheFrontScreen();
    Frames(25);  // the views are preloaded by now
    UISliderInController& slides = *UISliderInController::Instance();
    ASSERT_NE(slides.taskHelperSlide, nullptr);
    TasksManager::Instance().PlayerDidThis(TaskTarget::Jump, 10);
    ASSERT_TRUE(slides.slideInActive());
    UISlideInTaskHelper& view = *slides.taskHelperSlide;
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_EQ(Text(view.line1), "10 jumps");
    Give("press PauseButton");
    Frames(60 * 3 + 50);
    ASSERT_EQ(Ui().GetTopScreenName(), "PauseUI");
    EXPECT_TRUE(view.gameObject().activeSelf()) << "still going out after 3.8 s";
    Frames(20);
    EXPECT_FALSE(view.gameObject().activeSelf()) << "gone 4 s after it came, though the game stands still";
    EXPECT_FALSE(slides.slideInActive());
}

}  // namespace
}  // namespace game
