// The game-over screen on its template: the worked example of the banking and the count, the length of
// the count, a best equal to the stored one, a count cut short that still records the best, the rating
// question after the second run, and the doubled coins paid once for a video through the stand-in.
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"
#include "game/screens/CurrencyPopups.h"
#include "game/screens/GameOverScreen.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/GemPickups.h"

namespace game {
namespace {

class GameOverScreenTest : public testing::InterfaceTest {
protected:
    /// A run's end: the score, coins and gems, then the screen over the front screen.
    GameOverScreen& Arrive(int score, int coins, int gems) {
        GameStats& run = GameStats::Instance();
        run.SetScore(score);
        run.SetCoins(coins);
        run.SetGems(0);
        tests::PickUpGems(scene, gems);
        ui->PushScreen("FrontUI");
        ui->PushScreen("GameoverUI");
        auto* over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
        EXPECT_NE(over, nullptr);
        return *over;
    }
    int FramesUntilTheCountEnds(GameOverScreen& over) {
        int n = 0;
        while (over.IsCountingUpCoins() && n < 1000) {
            Frames(1);
            ++n;
        }
        return n;
    }
    static std::string Text(const engine::UILabel* l) { return l ? l->textValue() : std::string(); }
};

TEST_F(GameOverScreenTest, TheWorkedExampleBanksTheRunAndCountsUpToTheConvertedScore) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.InitCurrentTaskSet(4, 3, true);
    ASSERT_EQ(p.rawMultiplier(), 5);
    p.SetAmountOfCoins(10);
    p.SetAmountOfKeys(1);
    GameOverScreen& over = Arrive(1000, 150, 3);
    EXPECT_EQ(over.scoreTo, 2650) << "1,000 + 150 x 5 x 2 + 3 x 5 x 10";
    EXPECT_EQ(p.amountOfCoins(), 160);
    EXPECT_EQ(GameStats::Instance().gems(), 3);
    EXPECT_EQ(p.amountOfKeys(), 4) << "the run's 3 gems, each counted once (by its pickup)";
    EXPECT_EQ(Text(over.scoreLabel), "1000");
    EXPECT_EQ(Text(over.collectedCoinLabel), "0");
    EXPECT_FALSE(over.doubleBtnBox->GetComponentInChildren<engine::UIButton>(true)->isEnabled())
        << "the double-coins button waits for the count";
    Frames(60);
    EXPECT_EQ(Text(over.scoreLabel), "1000") << "1.2 s before the count starts";
    const int frames = FramesUntilTheCountEnds(over);
    EXPECT_NEAR(frames / 60.0f, 1.2f + 2.325f + 0.6f - 1.0f, 0.05f) << "the wait, the count and the bar's slide";
    EXPECT_EQ(Text(over.scoreLabel), "2650");
    EXPECT_EQ(Text(over.collectedCoinLabel), "150");
    EXPECT_EQ(Text(over.collectedGemLabel), "3");
    EXPECT_EQ(p.highestScore(), 2650);
    EXPECT_TRUE(over.highScoreTag->activeSelf());
    EXPECT_EQ(over.foot->transform().localPosition().y, 0) << "the bar slid in";
    ui->PushScreen("FrontUI");
    ui->PushScreen("GameoverUI");
    Frames(1);
    EXPECT_EQ(p.amountOfCoins(), 310) << "each arrival banks its run once";
}

// A purse near the top banks a run without wrapping (a wrapped sum would be taken as negative: no coins).
TEST_F(GameOverScreenTest, AFullPurseStaysFullWhenARunIsBanked) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(2'147'483'640);
    Arrive(1000, 37, 0);
    EXPECT_EQ(p.amountOfCoins(), 2'147'483'647);
}

TEST_F(GameOverScreenTest, TheCountLastsFromAThirdOfASecondToThreeSeconds) {
    struct Case {
        int coins;
        float seconds;
    };
    for (const Case& c : {Case{0, 0.3f}, Case{100, 1.65f}, Case{200, 3.0f}, Case{5000, 3.0f}})
        EXPECT_NEAR(GameOverScreen::CountTime(c.coins), c.seconds, 1e-5f) << c.coins;
}

TEST_F(GameOverScreenTest, AScoreEqualToTheBestIsNoNewBest) {
    PlayerInfo::Instance().SetHighestScore(500);
    GameOverScreen& over = Arrive(500, 0, 0);
    FramesUntilTheCountEnds(over);
    Frames(2);
    EXPECT_FALSE(over.newHighScore());
    EXPECT_FALSE(over.highScoreTag->activeSelf());
    EXPECT_EQ(PlayerInfo::Instance().highestScore(), 500);
}

// Cut short, the count shows the final score and coins at once; the gems stay where they were, and the
// new best is recorded all the same.
TEST_F(GameOverScreenTest, ACountCutShortStillRecordsTheNewBest) {
    GameOverScreen& over = Arrive(800, 120, 4);
    Frames(90);
    ASSERT_TRUE(over.IsCountingUpCoins());
    const std::string gems = Text(over.collectedGemLabel);
    over.StopCoinsCountUp();
    EXPECT_FALSE(over.IsCountingUpCoins());
    EXPECT_EQ(Text(over.scoreLabel), std::to_string(over.scoreTo));
    EXPECT_EQ(Text(over.collectedCoinLabel), "120");
    EXPECT_EQ(Text(over.collectedGemLabel), gems);
    EXPECT_EQ(PlayerInfo::Instance().highestScore(), over.scoreTo);
}

TEST_F(GameOverScreenTest, TheSecondRunAsksForARatingInsteadOfAnAdvertAndShowsTheBadge) {
    for (int runs : {1, 2, 3}) {
        SCOPED_TRACE(runs);
        TearDown();
        SetUp();
        PlayerInfo::Instance().SetNumberOfRuns(runs);
        GameOverScreen& over = Arrive(10, 0, 0);
        EXPECT_EQ(ui->GetCurrentPopupName(), runs == 2 ? "RatingPopup" : "");
        // On the second run the new-high-score badge shows whatever the scores.
        EXPECT_EQ(over.gameObject().transform().Find("Top/Badge0")->gameObject().activeSelf(), runs == 2);
    }
}

// The doubled coins come once, after the video has finished and the application is back, with a claim
// popup that credits nothing more.
TEST_F(GameOverScreenTest, DoublingPaysTheRunsCoinsOnceAfterTheVideo) {
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(0.5f));
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(0);
    GameOverScreen& over = Arrive(100, 40, 0);
    FramesUntilTheCountEnds(over);
    Frames(45);
    EXPECT_EQ(p.amountOfCoins(), 40);
    ASSERT_TRUE(engine::UICamera::PressByName("DoubleCoinsButton"));
    EXPECT_EQ(p.amountOfCoins(), 40) << "nothing is paid for asking";
    Frames(40);
    EXPECT_EQ(p.amountOfCoins(), 80);
    EXPECT_EQ(Text(over.collectedCoinLabel), "80");
    EXPECT_FALSE(over.doubleBtnBox->activeSelf());
    ASSERT_EQ(ui->GetCurrentPopupName(), "GetFreeRewardPopup");
    ASSERT_TRUE(engine::UICamera::PressByName("GetButton"));
    EXPECT_EQ(p.amountOfCoins(), 80) << "a doublecoins claim credits nothing";
    Frames(60);
    EXPECT_EQ(p.amountOfCoins(), 80);
}

}  // namespace
}  // namespace game
