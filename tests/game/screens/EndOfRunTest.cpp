// From a death to the next run, played whole on the game scene: the revive offer and its clock, the keys
// button short of keys, a revive for keys and one for a video through the stand-in network, the game-over
// screen's banking and its play button, the profile after a restart, and the back key during the fall.
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Time.h"
#include "game/run/Revive.h"
#include "engine/ui/UICamera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/PickupTemplates.h"
#include "game/powerups/Shield.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMePopup.h"
#include "game/services/QelmoSdk.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/GemPickups.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class EndOfRunTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        FrontScreenRunTest::SetUp();
        SaveMeManager::ResetAll();
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        ui = UIScreenController::Instance();
    }
    void TearDown() override {
        SaveMeManager::ResetAll();
        FrontScreenRunTest::TearDown();
    }
    bool Popup(const char* name) const { return ui->GetCurrentPopupName() == name; }
    /// A run that nobody steers, up to the revive offer.
    void DieAndWaitForTheOffer() {
        StartFromTheFrontScreen();
        ASSERT_TRUE(Until([&] { return game->isDead; })) << "no death";
        ASSERT_TRUE(Until([&] { return Popup("SaveMePopup"); }, 400)) << "no revive offer";
    }
    bool Press(const char* name) { return engine::UICamera::PressByName(name); }
    GameOverScreen* Over() const { return dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI")); }

    UIScreenController* ui = nullptr;
};

// The offer shows over the HUD and, left alone, runs out about 10.2 s of game time later; the run then
// ends on the game-over screen, which banks the run's coins (its gems came in with their pickups), and its
// play button starts the next run. After a restart the profile still holds them.
TEST_F(EndOfRunTest, TheOfferRunsOutThenGameOverBanksTheRunAndPlayStartsTheNext) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetAmountOfCoins(100);
    profile.SetAmountOfKeys(1);
    DieAndWaitForTheOffer();
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI") << "the offer sits over the HUD";
    GameStats::Instance().SetCoins(37);
    tests::PickUpGems(scene, 2);
    int frames = 0;
    while (Popup("SaveMePopup") && frames < 900) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 612, 2) << "10 s and 0.2 s more at 60 frames a second";
    ASSERT_TRUE(Until([&] { return ui->GetTopScreenName() == "GameoverUI"; }, 60));
    EXPECT_EQ(profile.amountOfCoins(), 137);
    EXPECT_EQ(profile.amountOfKeys(), 3);
    GameOverScreen* over = Over();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(Press("PlayButton")) << "the count-up takes every tap";
    ASSERT_TRUE(Until([&] { return over->TakesTaps(); }, 600));
    EXPECT_EQ(over->collectedCoinLabel->textValue(), "37");
    EXPECT_EQ(over->collectedGemLabel->textValue(), "2");
    EXPECT_EQ(profile.highestScore(), over->scoreTo);
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Until([&] { return Running(); }, 300));
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);

    profile.Save();
    engine::Services::Reset();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 137) << "read back from the saved profile";
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 3);
}

// The frame of a game over drops the whole track: the banked run is written on the next frame, and a
// quit or the scene's end right after the game over still writes it.
enum class AfterTheGameOver { NextFrame, Quit, SceneEnd };

class GameOverSaveTest : public EndOfRunTest, public ::testing::WithParamInterface<AfterTheGameOver> {};

TEST_P(GameOverSaveTest, TheBankedRunIsWrittenAfterTheGameOversFrameAndNeverLost) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetAmountOfCoins(100);
    DieAndWaitForTheOffer();
    GameStats::Instance().SetCoins(37);
    Revive::Instance()->SendSkipRevive();
    ASSERT_TRUE(Until([&] { return !game->IsInGame.Value(); }, 60));
    ASSERT_EQ(ui->GetTopScreenName(), "GameoverUI");
    EXPECT_EQ(profile.amountOfCoins(), 137);
    EXPECT_TRUE(profile.saveRequested() && profile.dirty()) << "nothing written in the game over's frame";
    switch (GetParam()) {
    case AfterTheGameOver::NextFrame:
        Frames(1);
        break;
    case AfterTheGameOver::Quit:
        scene.BroadcastApplicationQuit();
        break;
    case AfterTheGameOver::SceneEnd:
        scene.Clear();
        break;
    }
    EXPECT_FALSE(profile.saveRequested() || profile.dirty());
    engine::Services::Reset();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 137) << "read back from the saved profile";
}

INSTANTIATE_TEST_SUITE_P(, GameOverSaveTest,
                         ::testing::Values(AfterTheGameOver::NextFrame, AfterTheGameOver::Quit,
                                         AfterTheGameOver::SceneEnd));

// Short of keys, the keys button opens the not-enough-currency popup in front; the offer's clock stands
// still behind it; cancelling skips the revive and closes both.
TEST_F(EndOfRunTest, ShortOfKeysTheKeysButtonOpensTheShortfallPopupAndCancelEndsTheRun) {
    PlayerInfo::Instance().SetAmountOfKeys(0);
    DieAndWaitForTheOffer();
    auto* offer = dynamic_cast<SaveMePopup*>(ui->GetScreenFromCache("SaveMePopup"));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->UseKeysBtn->activeSelf()) << "no video is ready: both buttons";
    EXPECT_TRUE(offer->WatchVideoBtn->activeSelf());
    Frames(30);
    ASSERT_TRUE(Press("KeysButton"));
    EXPECT_TRUE(Popup("NotEnoughCurencyPopup"));
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float left = offer->timeLeft;
    Frames(120);
    EXPECT_EQ(offer->timeLeft, left) << "the clock waits behind the popup";
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Until([&] { return ui->GetTopScreenName() == "GameoverUI"; }, 60));
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 0);
}

// Paid in keys the revive takes the price, doubles it and goes through the countdown back to running;
// the cancel button does nothing in the offer's first second.
TEST_F(EndOfRunTest, ARevivePaidInKeysCostsThePriceAndTheNextCostsTwice) {
    PlayerInfo::Instance().SetAmountOfKeys(5);
    DieAndWaitForTheOffer();
    auto* hud = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI"));
    ASSERT_TRUE(hud && hud->pauseButton && hud->pauseButtonShadow);
    EXPECT_FALSE(hud->pauseButton->activeSelf() || hud->pauseButtonShadow->activeSelf())
        << "the pause button goes with its shadow while the offer shows";
    Frames(30);
    ASSERT_TRUE(Press("CancelButton"));
    EXPECT_TRUE(Popup("SaveMePopup")) << "ignored in the first second";
    ASSERT_TRUE(Press("KeysButton"));
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 4);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    EXPECT_FALSE(Popup("SaveMePopup"));
    ASSERT_TRUE(ThroughTheReviveCountdown());
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(hud->pauseButton->activeSelf() && hud->pauseButtonShadow->activeSelf());
}

// With the stand-in network a video is ready: the offer shows the video button alone, in the middle; the
// video covers the game, the application resumes when it ends, and the revive follows with its countdown.
TEST_F(EndOfRunTest, AVideoReviveGoesThroughTheVideoTheResumeAndTheCountdown) {
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(1.0f));
    tests::LogCapture log;
    const int keys = PlayerInfo::Instance().amountOfKeys();
    DieAndWaitForTheOffer();
    auto* offer = dynamic_cast<SaveMePopup*>(ui->GetScreenFromCache("SaveMePopup"));
    EXPECT_FALSE(offer->UseKeysBtn->activeSelf());
    EXPECT_EQ(offer->WatchVideoBtn->transform().localPosition().x, 0);
    Frames(30);
    ASSERT_TRUE(Press("VideoButton"));
    EXPECT_TRUE(engine::AdNetwork::Current().IsShowing());
    EXPECT_EQ(QelmoSdk::Instance().RewardCurID, 3);
    Frames(10);
    EXPECT_NE(scene.Find("VideoStandIn"), nullptr) << "the placeholder video covers the game";
    ASSERT_TRUE(Until([&] { return !Popup("SaveMePopup"); }, 120));
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "paying the video's reward 3"));
    EXPECT_EQ(SaveMeManager::GetNumberOfSavMe(), 1);
    ASSERT_TRUE(ThroughTheReviveCountdown());
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), keys) << "a video revive spends no keys";
}

// A revive video that ends when no death waits any more pays nothing.
TEST_F(EndOfRunTest, ARevivePaidByVideoNeedsADeathWaitingForIt) {
    StartFromTheFrontScreen();
    tests::LogCapture log;
    game->OnFreeReward(QelmoSdk::AdEventType::RewardAdShowFinished, 3, "");
    scene.BroadcastApplicationPause(false);
    EXPECT_EQ(SaveMeManager::GetNumberOfSavMe(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "no death waiting"));
    EXPECT_TRUE(Running());
}

// The back key while the runner falls to the ground neither pauses nor leaves the time standing still.
TEST_F(EndOfRunTest, TheBackKeyDuringTheDeathFallLeavesTheTimeRunning) {
    StartFromTheFrontScreen();
    ASSERT_TRUE(Until([&] { return game->isDead; }));
    Give("back");
    Frames(3);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NE(ui->GetTopScreenName(), "PauseUI");
    EXPECT_TRUE(Until([&] { return Popup("SaveMePopup"); }, 400));
}

// A free-coins video of the wallet (reward 2) pays once: its claim popup shows when the game comes back
// from the video, claiming it credits 300 coins, and a second return from the background pays nothing.
TEST_F(EndOfRunTest, AFreeCoinsVideoPaysOnceWhenTheGameComesBack) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(10);
    ui->PushScreen("FrontUI");
    Frames(2);
    game->OnFreeReward(QelmoSdk::AdEventType::RewardAdShowFinished, 2, "");
    EXPECT_EQ(p.amountOfCoins(), 10) << "nothing is paid while the video still covers the game";
    game->OnApplicationPause(false);
    Frames(2);
    ASSERT_EQ(ui->GetCurrentPopupName(), "GetFreeRewardPopup");
    ASSERT_TRUE(Press("GetButton"));
    Frames(2);
    EXPECT_EQ(p.amountOfCoins(), 310);
    game->OnApplicationPause(false);
    Frames(30);
    EXPECT_NE(ui->GetCurrentPopupName(), "GetFreeRewardPopup");
    EXPECT_EQ(p.amountOfCoins(), 310);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Exactly the price in gems (1 for the first revive) pays it: no shortfall popup, the runner is revived
// and the revive itself puts the revive shield on, for its fixed time.
TEST_F(EndOfRunTest, ExactlyThePriceInGemsRevivesAndTheReviveWearsItsShield) {
    PlayerInfo::Instance().SetAmountOfKeys(1);
    DieAndWaitForTheOffer();
    Frames(70);
    ASSERT_TRUE(Press("KeysButton"));
    EXPECT_FALSE(Popup("NotEnoughCurencyPopup"));
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 0);
    ASSERT_TRUE(ThroughTheReviveCountdown());
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(Shield::Instance()->IsActive()) << "the revive's shield, put on by the revive";
    std::shared_ptr<ActiveProp> timer;
    for (const auto& p : GameStats::Instance().GetActivePowerups())
        if (p->type == PropType::shield) timer = p;
    ASSERT_NE(timer, nullptr);
    EXPECT_GT(timer->timeLeft, Shield::kReviveSeconds - 0.5f);
    EXPECT_LE(timer->timeLeft, Shield::kReviveSeconds);
}

// A revive video that ends after the offer was declined (the back key while it plays) pays nothing: the
// ended run stays ended on the game-over screen.
TEST_F(EndOfRunTest, AReviveVideoThatEndsAfterTheOfferWasDeclinedDoesNotReviveTheEndedRun) {
    engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(1.0f));
    DieAndWaitForTheOffer();
    Frames(70);
    ASSERT_TRUE(Press("VideoButton"));
    ASSERT_TRUE(engine::AdNetwork::Current().IsShowing());
    Give("back");
    ASSERT_TRUE(Until([&] { return !engine::AdNetwork::Current().IsShowing(); }, 200));
    Frames(30);
    EXPECT_EQ(SaveMeManager::GetNumberOfSavMe(), 0);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Until([&] { return ui->GetTopScreenName() == "GameoverUI"; }, 700)) << ui->GetTopScreenName();
    EXPECT_FALSE(Running());
}

// A gem taken on the road goes into the gem balance at once (it may pay this run's revive), counts in the
// run's gems, and at the game over adds its score bonus without being banked a second time.
TEST_F(EndOfRunTest, AGemTakenOnTheRoadCountsOnceAndAddsItsScoreAtTheGameOver) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetAmountOfKeys(0);
    StartFromTheFrontScreen();
    engine::GameObject* gem = PickupTemplates::Build(PropType::gem, nullptr);
    ASSERT_NE(gem, nullptr);
    gem->GetComponentInChildren<IPickup>(true)->OnActivate();
    engine::Collider* trigger = gem->GetComponentInChildren<engine::Collider>(true);
    ASSERT_NE(trigger, nullptr);
    runner->OnCharacterColliderEnter(*trigger);
    EXPECT_EQ(GameStats::Instance().gems(), 1);
    EXPECT_EQ(profile.amountOfKeys(), 1);
    runner->OnCharacterColliderEnter(*trigger);
    EXPECT_EQ(GameStats::Instance().gems(), 1) << "one gem is taken once";
    ASSERT_TRUE(Until([&] { return game->isDead; })) << "no death";
    ASSERT_TRUE(Until([&] { return Popup("SaveMePopup"); }, 400));
    Frames(70);
    ASSERT_TRUE(Press("CancelButton"));
    ASSERT_TRUE(Until([&] { return ui->GetTopScreenName() == "GameoverUI"; }, 60));
    GameOverScreen* over = Over();
    ASSERT_NE(over, nullptr);
    const int m = profile.rawMultiplier();
    EXPECT_EQ(over->scoreTo, over->scoreFrom + GameStats::Instance().coins() * m * 2 + 1 * m * 10);
    EXPECT_EQ(profile.amountOfKeys(), 1) << "banked by its pickup, not again";
    ASSERT_TRUE(Until([&] { return over->TakesTaps(); }, 600));
    EXPECT_EQ(over->collectedGemLabel->textValue(), "1");
    EXPECT_EQ(profile.highestScore(), over->scoreTo);
}

}  // namespace
}  // namespace game
