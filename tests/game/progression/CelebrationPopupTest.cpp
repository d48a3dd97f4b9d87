// The celebration popup on its template, over the front screen or the game-over screen: boxes that wait
// for a press and open by themselves after it, prizes paid once (also across a restart), the unlock's
// model, the time scale, the banking after the last close, and the popup's tweens and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Services.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/presentation/AnimationCtrl.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/SuperChestEffect.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/CelebrationLabels.h"
#include "game/progression/CelebrationPopup.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/Chest.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "game/progression/Upgrades.h"
#include "game/run/GameStats.h"
#include "game/screens/GameOverScreen.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIModelController.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

using O = CelebrationRewardOrigin;

class CelebrationPopupTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
        ASSERT_TRUE(Upgrades::LoadFile());
        Chest::LoadFile();
        RewardManager::canShowMultipleQueuedCelebrations = false;
        PlayerInfo::ConnectServices();
        LoadScene::finished = true;
        Frames(1);
    }
    void TearDown() override {
        RewardManager::canShowMultipleQueuedCelebrations = false;
        InterfaceTest::TearDown();
        // What the profile connected, as the boot does.
        RewardManager::pending = {};
        AchievesManager::currentWeeklyTasks = {};
        Chest::rewardOfFirstOpen = {};
        Upgrades::upgrades.clear();
        Chest::_prizeTables.clear();
    }
    CelebrationPopup* Popup() { return dynamic_cast<CelebrationPopup*>(ui->GetScreenFromCache("CelebrationPopup")); }
    static CelebrationReward Coins(int amount) {
        CelebrationReward r;
        r.CelebrationRewardOrigin = O::Chest;
        r.rewardType = CelebrationRewardType::coins;
        r.amount = amount;
        return r;
    }
    /// Frames until the popup waits for a tap after a prize (at most 10 s).
    int UntilWaiting() {
        int n = 0;
        while (!(Popup() && Popup()->isWaitingForInput) && n < 600) {
            Frames(1);
            ++n;
        }
        return n;
    }
    void TapToGoOn() {
        Popup()->NoteContinueTap();
        Frames(2);
    }
    int Pending() const { return RewardManager::rewardsToUnlockCount(); }
    /// The popup shown for one pending box (left unopened).
    CelebrationPopup& OpenWithABox() {
        CelebrationReward r = Coins(5);
        RewardManager::AddRewardToUnlock(r, true);
        ui->QueuePopup("CelebrationPopup");
        Frames(1);
        return *Popup();
    }
};

TEST_F(CelebrationPopupTest, ABoxWaitsForItsPressThenShowsAndPaysItsPrizeOnce) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(0);
    CelebrationReward r = Coins(250);
    RewardManager::AddRewardToUnlock(r, true);
    ui->QueuePopup("CelebrationPopup");
    Frames(60);
    CelebrationPopup& c = *Popup();
    ASSERT_NE(c._celebrationRewardContainer, nullptr) << "the box idles";
    EXPECT_TRUE(c.openButton->activeSelf());
    EXPECT_EQ(c.tapToStartLabel->textValue(), "Tap to open");
    EXPECT_EQ(p.amountOfCoins(), 0) << "nothing paid before the box opens";

    c.OnPressed();
    c.OnReleased();
    UntilWaiting();
    ASSERT_NE(c.prizeLabel, nullptr);
    EXPECT_EQ(c.prizeLabel->bigLabel->textValue(), "250 coins");
    EXPECT_EQ(p.amountOfCoins(), 250);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(p.stats()[Stat::ChestesOpened], 1);
    TapToGoOn();
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CelebrationPopup"));
    EXPECT_EQ(p.amountOfCoins(), 250);

    // The payment was saved with the removal: after a restart nothing is paid again.
    engine::Services::Reset();
    EXPECT_TRUE(PlayerInfo::Instance().pendingRewards().empty());
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 250);
}

// The box and prizes are drawn by a camera kept to the middle of the screen, the backdrop by one that fills it.
TEST_F(CelebrationPopupTest, ItsModelsKeepToTheMiddleOfTheScreenWhileItsBackdropFillsIt) {
    CelebrationPopup& c = OpenWithABox();
    Frames(30);
    ASSERT_NE(c._celebrationRewardContainer, nullptr);
    ASSERT_NE(c.chestBackground, nullptr);
    engine::Camera* models = nullptr;
    engine::Camera* backdrop = nullptr;
    for (engine::Camera* cam : engine::Camera::All()) {
        if (cam->gameObject().name == "CameraCelebration3D") models = cam;
        if (cam->gameObject().name == "Camera3DGUI") backdrop = cam;
    }
    ASSERT_NE(models, nullptr);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(models->rect, (engine::ViewportRect{0.05f, 0, 0.9f, 1})) << "a tall screen: its middle nine tenths";
    EXPECT_EQ(backdrop->rect, engine::ViewportRect{});
    const auto seen = [](const engine::Camera& cam, const engine::GameObject& o) { return (cam.cullingMask >> o.layer() & 1u) != 0; };
    const engine::Transform* wash = c.chestBackground->transform().Find("Wash");
    ASSERT_NE(wash, nullptr);
    for (const engine::GameObject* o : {c.chestBackground, &wash->gameObject()}) {
        EXPECT_TRUE(seen(*backdrop, *o)) << o->name;
        EXPECT_FALSE(seen(*models, *o)) << o->name;
    }
    EXPECT_TRUE(seen(*models, *c._celebrationRewardContainer));
    EXPECT_FALSE(seen(*backdrop, *c._celebrationRewardContainer));
}

TEST_F(CelebrationPopupTest, ARewardEarnedBeforeARestartIsCelebratedAfterIt) {
    CelebrationReward r = Coins(40);
    RewardManager::AddRewardToUnlock(r, true);
    engine::Services::Reset();
    ASSERT_EQ(PlayerInfo::Instance().pendingRewards().size(), 1u) << "queued with a save";
    PlayerInfo::Instance().SetAmountOfCoins(0);
    ui->QueuePopup("CelebrationPopup");
    Frames(2);
    Popup()->OnPressed();
    Popup()->OnReleased();
    UntilWaiting();
    TapToGoOn();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 40);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(CelebrationPopupTest, ACharacterUnlockShowsItsModelPaysNothingAndIsNoOpenedBox) {
    PlayerInfo& p = PlayerInfo::Instance();
    const int coins = p.amountOfCoins();
    ui->ShowUnlockAnimationForCharacter(Characters::CharacterType::tricky, 0);
    Frames(2);
    CelebrationPopup& c = *Popup();
    EXPECT_EQ(c._celebrationRewardContainer, nullptr) << "no box: the sequence starts at once";
    EXPECT_TRUE(c.celebrationHasStarted);
    UIModelController* models = UIModelController::Instance();
    ASSERT_EQ(models->TutorialPopupAnchor->transform().childCount(), 1u) << "the model under its anchor";
    auto* model = models->TutorialPopupAnchor->transform().GetChild(0)->gameObject().GetComponent<CharacterModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(c.chestBackground->activeSelf());
    UntilWaiting();
    EXPECT_EQ(c.prizeLabel->bigLabel->textValue(), "Lin unlocked!") << "theme 0: the character's own name";
    EXPECT_EQ(p.amountOfCoins(), coins);
    EXPECT_EQ(p.stats()[Stat::ChestesOpened], 0) << "an unlock is no opened box";
    TapToGoOn();
    EXPECT_EQ(models->TutorialPopupAnchor->transform().childCount(), 0u) << "the model goes with the popup";
    EXPECT_FALSE(c.chestBackground->activeSelf());
}

TEST_F(CelebrationPopupTest, ASuperBoxAloneHasItsSlotAndShowsItsPrize) {
    CelebrationReward r = Coins(500);
    r.CelebrationRewardOrigin = O::SuperChest;
    RewardManager::AddRewardToUnlock(r, true);
    ui->QueuePopup("CelebrationPopup");
    Frames(2);
    CelebrationPopup& c = *Popup();
    EXPECT_EQ(c.chestRewardCount, 1);
    ASSERT_NE(c.slots, nullptr);
    ASSERT_NE(c._celebrationRewardContainer, nullptr);
    c.OnPressed();
    c.OnReleased();
    UntilWaiting();
    ASSERT_NE(c.prizeObject, nullptr);
    EXPECT_EQ(c.prizeObject->transform().parent(), &c.slots->transform());
    EXPECT_EQ(PlayerInfo::Instance().stats()[Stat::ChestesOpened], 1);
}

// Two boxes over the game-over screen: the first waits for its press, the second opens by itself after
// the tap on the first prize; the earlier time scale comes back when the popup closes, and the run is
// banked once, after it.
TEST_F(CelebrationPopupTest, TwoBoxesOverTheGameOverScreenThenTheBankingOnce) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(0);
    CelebrationReward a = Coins(100), b = Coins(200);
    RewardManager::AddRewardToUnlock(a, true);
    RewardManager::AddRewardToUnlock(b, true);
    GameStats::Instance().SetCoins(30);
    GameStats::Instance().SetGems(0);
    engine::Time::SetTimeScale(0.5f);
    ui->PushScreen("FrontUI");
    ui->PushScreen("GameoverUI");
    Frames(2);
    auto* over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(ui->GetCurrentPopupName(), "CelebrationPopup");
    CelebrationPopup& c = *Popup();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the celebration runs at its own pace";
    EXPECT_EQ(c._numberOfRewards, 2);
    Frames(120);
    EXPECT_FALSE(c.celebrationHasStarted) << "the first box waits for its press";
    EXPECT_EQ(p.amountOfCoins(), 0) << "no banking while the celebration shows";
    c.OnPressed();
    c.OnReleased();
    UntilWaiting();
    EXPECT_EQ(p.amountOfCoins(), 200);
    TapToGoOn();
    EXPECT_TRUE(c.celebrationHasStarted) << "the second box opens by itself";
    UntilWaiting();
    EXPECT_EQ(p.amountOfCoins(), 300);
    EXPECT_FALSE(over->IsCountingUpCoins());
    TapToGoOn();
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CelebrationPopup"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "restored when the last one closes";
    EXPECT_EQ(p.amountOfCoins(), 330) << "the run's coins banked after the celebration";
    EXPECT_TRUE(over->IsCountingUpCoins());
    // A later celebration over the same screen (an unlock) banks nothing again.
    ui->ShowUnlockAnimationForCharacter(Characters::CharacterType::spike, 1);
    Frames(2);
    UntilWaiting();
    TapToGoOn();
    EXPECT_EQ(p.amountOfCoins(), 330);
}

TEST_F(CelebrationPopupTest, TheBackKeyPressesTheBoxAndTapsPastThePrize) {
    CelebrationReward r = Coins(10);
    RewardManager::AddRewardToUnlock(r, true);
    ui->QueuePopup("CelebrationPopup");
    Frames(2);
    Play("1 back\n");
    Frames(2);
    CelebrationPopup& c = *Popup();
    EXPECT_TRUE(c.celebrationHasStarted) << "pressed and released";
    UntilWaiting();
    Play("1 back\n");
    Frames(3);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CelebrationPopup"));
}

// The fault this guards: the two colour tweens of the popup shared one progress, so a second tween made
// the first jump and stop short of its colour; and an older tween kept writing over a newer one.
TEST_F(CelebrationPopupTest, EachColourTweenHasItsOwnProgressAndANewerOneOnATargetWins) {
    CelebrationPopup& c = OpenWithABox();
    engine::UISprite& one = *c.gameObject().GetComponentInChildren<engine::UISprite>(true);
    engine::GameObject& other = c.gameObject().scene().CreateObject("Other", &c.transform());
    engine::UISprite& two = other.AddComponent<engine::UISprite>();
    c.AnimateEffectColor(&one, {0, 0, 0, 1}, {1, 0, 0, 1}, 1, false);
    Frames(30);
    c.AnimateEffectColor(&two, {0, 0, 0, 1}, {0, 0, 1, 1}, 1, false);
    Frames(31);
    EXPECT_NEAR(one.color().x, 1, 1e-4) << "the first reached its colour on its own clock";
    EXPECT_NEAR(two.color().z, 0.52f, 0.03f) << "the second is half way on its own clock";
    Frames(40);
    EXPECT_NEAR(two.color().z, 1, 1e-4);

    // Glow to white over 1.5 s, and to black started before that ends: black wins.
    auto glow = c.GlowEffect->sharedMaterial();
    c.AnimateColor(glow, 1.5f, {1, 1, 1, 1});
    Frames(60);
    c.AnimateColor(glow, 0.5f, {0, 0, 0, 1});
    Frames(60);
    EXPECT_NEAR(glow->color().x, 0, 1e-4);
}

TEST_F(CelebrationPopupTest, TheTurnStartsAtHalfItsAngleAndTheMoveEndsOnItsTarget) {
    EXPECT_NEAR(CelebrationPopup::RotateEase(0), 0.5f, 1e-5);
    EXPECT_NEAR(CelebrationPopup::RotateEase(1), 1, 1e-5);
    EXPECT_NEAR(CelebrationPopup::MoveEase(0), 0, 1e-5);
    EXPECT_NEAR(CelebrationPopup::MoveEase(1), 1, 1e-5);
    EXPECT_NEAR(CelebrationPopup::ScaleEase(0.5f), 0.5f, 1e-5);
    CelebrationPopup& c = OpenWithABox();
    engine::GameObject& o = c.gameObject().scene().CreateObject("Prize");
    c.MoveObject(&o, 0.7f, {0, 125, 0});
    Frames(50);
    EXPECT_EQ(o.transform().localPosition(), engine::Vec3(0, 125, 0));
}

TEST_F(CelebrationPopupTest, PrizeTexts) {
    using L = CelebrationPopupLabelTemplate;
    EXPECT_EQ(L::_GetKeysLabel(1), "1 gem");
    EXPECT_EQ(L::_GetKeysLabel(2), "2 gems");
    EXPECT_EQ(L::_GetCoinsLabel(12500), "12,500 coins");
    EXPECT_EQ(L::_GetPowerupLabel(PropType::scorebooster, 2).rfind("2x ", 0), 0u);
    EXPECT_GT(L::_GetPowerupLabel(PropType::scorebooster, 2).size(), 3u) << "with the booster's name";
}

TEST_F(CelebrationPopupTest, TheNewBestCelebrationShowsThePlayersModelAndTheBestScoreButNoPrizeText) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetHighestScore(4321);
    GameOverScreen* over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
    if (!over) {
        ui->PushScreen("GameoverUI");
        over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
    }
    ASSERT_NE(over, nullptr);
    over->PushNewHighScoreCelebrationScreen(true);
    ASSERT_EQ(Pending(), 1);
    EXPECT_EQ(p.pendingRewards()[0].rewardType, CelebrationRewardType::highscore);
    ui->QueueChest();
    Frames(2);
    CelebrationPopup& c = *Popup();
    ASSERT_NE(c._currentNewHighScoreHandler, nullptr);
    EXPECT_EQ(c._currentNewHighScoreHandler->_highScoreLbl->textValue(), "4321");
    EXPECT_EQ(UIModelController::Instance()->TutorialPopupAnchor->transform().childCount(), 1u);
    UntilWaiting();
    EXPECT_FALSE(c.prizeLabel->gameObject().activeSelf());
    TapToGoOn();
}

TEST_F(CelebrationPopupTest, TheSuperBoxEffectFadesItsGlowInAndOut) {
    CelebrationPopup& c = OpenWithABox();
    c.rewardsToUnlock = {Coins(1)};
    c.rewardsToUnlock[0].CelebrationRewardOrigin = O::SuperChest;
    c._numberOfRewards = 1;
    c.InitEffect();
    ASSERT_NE(c.superChestEffect, nullptr);
    SuperChestEffect& e = *c.superChestEffect;
    EXPECT_TRUE(e.isRendering());
    Frames(36);
    EXPECT_NEAR(e._glowAniFactor, 0.3f, 0.02f);
    c.ToggleSuperChestEffect(O::Chest);
    EXPECT_FALSE(e.isRendering());
    Frames(37);
    EXPECT_NEAR(e._glowAniFactor, 0, 1e-6) << "0.6 s from 0.3 down to 0";
    c.AnimateStripes();
    EXPECT_TRUE(c.stripes.empty()) << "no stripe panel in this template";
    c.stripePanel = &c.gameObject().scene().CreateObject("StripePanel", &c.transform());
    c.AnimateStripes();
    ASSERT_EQ(c.stripes.size(), 12u);
    Frames(120);
    for (engine::UIWidget* stripe : c.stripes) {
        const float y = stripe->transform().localPosition().y;
        EXPECT_TRUE(y >= -225 && y <= 700) << y << ": a stripe above the top starts again at the bottom";
        EXPECT_GE(stripe->alpha(), 0.3f);
        EXPECT_LE(stripe->alpha(), 0.9f);
    }
}

// The box throws its burst of sparks as the lid flies, once per opening: every box made from the
// template shares its "Open" clip, so the clip carries the burst's event only once however many boxes
// were made. The prompt pops in, then breathes; pressing the box squashes it.
TEST_F(CelebrationPopupTest, EachBoxBurstsAsItsLidFliesAndThePromptPopsInThenBreathes) {
    CelebrationPopup& c = OpenWithABox();
    EXPECT_EQ(UICelebrateController::Instance, c.GetComponent<UICelebrateController>());
    ASSERT_NE(c.tapToStartAnim, nullptr);
    Frames(2);
    EXPECT_EQ(c.tapToStartAnim->state(), AnimationCtrl::AniState::enter);
    EXPECT_TRUE(c.tapToStartAnim->IsInAnimation());
    Frames(30);
    EXPECT_EQ(c.tapToStartAnim->state(), AnimationCtrl::AniState::idle) << "the pop-in hands over to the breathing";

    // More boxes from the same template, as later batches make them.
    for (int i = 0; i < 2; ++i) engine::Templates::Instantiate(c.boxTemplate, &c.transform());
    Frames(2);
    engine::GameObject& box = *c._celebrationRewardContainer;
    const auto& events = box.GetComponent<engine::Animation>()->GetClip("Open")->events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.functionName == "OpenBoxEffect"; }), 1);

    engine::Transform* sparksAt = box.transform().Find("OpenBurst/Sparks");
    ASSERT_NE(sparksAt, nullptr);
    auto* sparks = sparksAt->gameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(sparks->isPlaying());
    c.OnPressed();
    EXPECT_EQ(c.tapToStartAnim->state(), AnimationCtrl::AniState::selected);
    // This interface has no clip or particle stepping of its own: the game's are stepped here.
    engine::AnimationSystem clips;
    engine::ParticleUpdater particles;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            clips.Step(scene, engine::Time::deltaTime());
            particles.Step(scene, engine::Time::deltaTime());
        }
    };
    step(15);
    EXPECT_TRUE(sparks->particles().empty()) << "not before the lid is up";
    step(10);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->particles().size(), 40u) << "one burst";
}

// Pushed again while it shows, the popup must not take its own time scale for the one to restore.
TEST_F(CelebrationPopupTest, ShownTwiceItStillRestoresTheTimeScaleItFound) {
    engine::Time::SetTimeScale(0.25f);
    CelebrationPopup& c = OpenWithABox();
    c.SkipNow();
    EXPECT_EQ(engine::Time::timeScale(), 4);
    c.Show();
    c.Hide();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    engine::Time::SetTimeScale(1);
}

// Faults these guard: a celebration with nothing to show closed itself from inside its own showing and
// left the controller believing a popup was up, so the next popup (the revive offer) never showed; and
// a paid reward the pending list failed to let go was paid again and again in new batches.
TEST_F(CelebrationPopupTest, NothingToShowClosesWithoutBlockingTheNextPopup) {
    ui->QueuePopup("CelebrationPopup");
    Frames(3);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CelebrationPopup"));
    ui->QueuePopup("EXITPopup");
    Frames(1);
    EXPECT_TRUE(Showing("EXITPopup"));
}

TEST_F(CelebrationPopupTest, ARewardThePendingListKeepsIsPaidOnlyOnce) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(0);
    RewardManager::pending.remove = [](const CelebrationReward&) {};
    CelebrationPopup& c = OpenWithABox();
    RewardManager::canShowMultipleQueuedCelebrations = true;
    c.OnPressed();
    c.OnReleased();
    UntilWaiting();
    TapToGoOn();
    Frames(300);
    EXPECT_EQ(p.amountOfCoins(), 5);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CelebrationPopup"));
}

}  // namespace
}  // namespace game
