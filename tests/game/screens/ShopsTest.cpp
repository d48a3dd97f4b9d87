// The shops' decisions: the action buttons' faces (tables), the carousel's centring, the character theme
// row's priority order and its bounds, the pack price shown and charged, the upgrade offer with nothing
// to offer, the free tier paid only for a finished video, the upgrade badge over the kinds sold, the
// revive paid for keys bought, and a character that is not owned never selected.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/WallClock.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprings.h"
#include "engine/ui/UIWidget.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Chest.h"
#include "game/progression/Characters.h"
#include "game/progression/PurchaseHandler.h"
#include "game/progression/RewardManager.h"
#include "game/progression/Upgrades.h"
#include "game/screens/CharacterPopup.h"
#include "game/screens/CharacterScreen.h"
#include "game/screens/CharacterScreenManager.h"
#include "game/screens/CharacterScreenSelectButton.h"
#include "game/screens/HelmScreen.h"
#include "game/screens/HelmetSelectButton.h"
#include "game/screens/NotificationSystem.h"
#include "game/screens/SaveMeManager.h"
#include "game/screens/UICharacterThemeShifter.h"
#include "game/screens/UpgradeScreen.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/CenterOnChild.h"
#include "game/ui/ListTitleComponentHelper.h"
#include "game/ui/ShopModels.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using CState = CharacterScreenSelectButton::ButtonStates;
using Unlock = Characters::UnlockType;

// Ownership of the character is weighed before the theme. An owned character is selectable in its
// basic look or in an owned theme; a theme still missing is bought with coins or keys, or shown as
// locked behind symbols. For a character not owned, asking for a theme gives lockedTheme whatever
// the unlock type in these rows, and without a theme the unlock type decides between buy and
// lockedSymbol.
TEST(ShopButtonStatesTest, TheCharacterButtonShowsTheFirstRuleThatHolds) {
    struct Case {
        Unlock unlock;
        bool owned, hasTheme, themeOwned;
        CState state;
    };
    for (const Case& c : {
             Case{Unlock::free, true, false, false, CState::select},
             Case{Unlock::coins, true, false, false, CState::select},
             Case{Unlock::keys, true, true, true, CState::select},
             Case{Unlock::coins, true, true, false, CState::buy},
             Case{Unlock::keys, true, true, false, CState::buy},
             Case{Unlock::symbols, true, true, false, CState::lockedSymbol},
             Case{Unlock::coins, false, true, false, CState::lockedTheme},
             // A free theme of a character not owned is locked: such a character is never selectable.
             Case{Unlock::free, false, true, false, CState::lockedTheme},
             Case{Unlock::symbols, false, false, false, CState::lockedSymbol},
             Case{Unlock::coins, false, false, false, CState::buy},
             Case{Unlock::keys, false, false, false, CState::buy},
         })
        EXPECT_EQ(CharacterScreenSelectButton::StateFor(c.unlock, c.owned, c.hasTheme, c.themeOwned), c.state)
            << EnumName(c.unlock) << " owned " << c.owned << " theme " << c.hasTheme << " themeOwned " << c.themeOwned;
}

// Look 0 is the board without a theme, so themeOwned is false there and still does not block
// select. On a locked board a theme not owned gives lockedTheme, while an owned theme gives buy,
// because the board itself is what remains to be bought.
TEST(ShopButtonStatesTest, TheBoardButtonFollowsItsTable) {
    using S = HelmetSelectButton::State;
    struct Case {
        bool unlocked;
        int look;
        bool themeOwned;
        S state;
    };
    for (const Case& c : {Case{true, 0, false, S::select}, Case{true, 1, true, S::select}, Case{true, 2, false, S::buy},
                          Case{false, 0, false, S::buy}, Case{false, 1, false, S::lockedTheme}, Case{false, 2, true, S::buy}})
        EXPECT_EQ(HelmetSelectButton::StateFor(c.unlocked, c.look, c.themeOwned), c.state)
            << c.unlocked << " look " << c.look << " owned " << c.themeOwned;
}

// The result holds indices into the catalogue, lowest uiPriority first. Priorities 5, 1, 5, 0 give
// 3, 1, 0, 2: entries 0 and 2 tie at 5 and keep their order, which a sort that is not stable would
// not guarantee.
TEST(ShopButtonStatesTest, ThemesComeInPriorityOrderWithCatalogueOrderAmongEquals) {
    std::vector<CharacterTheme> themes(4);
    const int priorities[] = {5, 1, 5, 0};
    for (int i = 0; i < 4; ++i) themes[static_cast<std::size_t>(i)].uiPriority = priorities[i];
    EXPECT_THAT(UICharacterThemeShifter::SortThemes(themes), ::testing::ElementsAre(3, 1, 0, 2));
}

// ---- on the real templates ----

class ShopsTest : public testing::InterfaceTest {
protected:
    // The catalogues are static tables that the shop screens read, so they are loaded before the
    // first screen is pushed. A failed load is fatal here: the test body is then skipped instead
    // of running on empty tables.
    void SetUp() override {
        InterfaceTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
        ASSERT_TRUE(Helmets::Load());
        ASSERT_TRUE(HelmetThemes::Load());
        ShopModels::Reset();
        CharacterScreen::ResetStatics();
        UpgradeScreen::ResetStatics();
        SaveMeManager::ResetAll();
        ui->PushScreen("FrontUI");
    }
    // The catalogues and the screens' statics outlive the fixture, so they are emptied again; a
    // test that alters a table, as the badge test does, leaves nothing behind for the next one.
    void TearDown() override {
        InterfaceTest::TearDown();
        Upgrades::upgrades.clear();
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        CharacterThemes::characterCustomThemes.clear();
        Helmets::helmData.clear();
        HelmetThemes::helmetThemes.clear();
        ShopModels::Reset();
        CharacterScreen::ResetStatics();
        UpgradeScreen::ResetStatics();
        SaveMeManager::ResetAll();
        // What `PlayerInfo::ConnectServices` wired for the purchase test.
        RewardManager::pending = {};
        AchievesManager::currentWeeklyTasks = {};
        AchievesManager::weeklyTasksChanged = {};
        Chest::rewardOfFirstOpen = {};
    }
    // Shares its name with the Characters catalogue. Both can be used inside the fixture because
    // name lookup before `::` ignores functions, so `Characters::CharacterType` still finds the
    // type and `Characters()` calls this method.
    CharacterScreen* Characters() {
        ui->PushScreen("CharacterScreen");
        return dynamic_cast<CharacterScreen*>(ui->GetScreenFromCache("CharacterScreen"));
    }
};

TEST_F(ShopsTest, TheCarouselCentresOnATapAndAClickOnTheCentredItemKeepsItStill) {
    CharacterScreen* shop = Characters();
    ASSERT_NE(shop, nullptr);
    Frames(2);
    CenterOnChild* centre = shop->centerer();
    ASSERT_NE(centre, nullptr);
    engine::GameObject* first = &shop->icons()[0]->gameObject();
    EXPECT_EQ(centre->centeredObject(), first) << "opened on the character in play";
    auto* panel = centre->mDrag->panel();
    const engine::Vec3 before = panel->transform().localPosition();
    // The result tells whether the item at that position was already the centred one: true here,
    // false for the neighbour tapped below.
    EXPECT_TRUE(centre->CenterOnClosestChildAtPosition({270, 142})) << "the centred item";
    Frames(3);
    EXPECT_EQ(panel->transform().localPosition(), before) << "nothing moves";
    // One cell to the right: chosen at once, before the spring gets there.
    EXPECT_FALSE(centre->CenterOnClosestChildAtPosition({270 + 124, 142}));
    // The choice is checked before any frame has run, so it cannot depend on where the spring has
    // got to.
    engine::GameObject* second = &shop->icons()[1]->gameObject();
    EXPECT_EQ(centre->centeredObject(), second);
    Frames(90);
    // The list moves left to bring the item on its right to the centre, hence the minus. One cell
    // is 110 in the panel's local units, while the same cell is 124 in the tap positions above.
    EXPECT_NEAR(panel->transform().localPosition().x, before.x - 110, 1.0f) << "one cell along";
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), Characters::CharacterType::darcy);
    // An object that is not one of the items moves nothing.
    engine::GameObject& stranger = scene.CreateObject("Stranger");
    // The centring call must check that its target belongs to the list; otherwise a foreign
    // transform would become the centred object and the shop would look up a character for it.
    centre->CenterOnTransform(stranger.transform(), true);
    EXPECT_EQ(centre->centeredObject(), second);
}

TEST_F(ShopsTest, AFlickIsCentredWhereItsMomentumWouldCarryTheList) {
    CharacterScreen* shop = Characters();
    Frames(2);
    CenterOnChild* centre = shop->centerer();
    engine::UIScrollView* view = centre->mDrag;
    view->Press(true);
    // Dragged a little left with a fast flick: about three cells' worth of coasting.
    view->Drag({-20, 0});
    // 1500 a second at 60 frames a second over two frames makes 50. Together with the first 20 the
    // finger has moved 70, less than one cell, so the distance dragged cannot by itself reach past
    // the second item.
    view->Drag({-1500 / 60.0f * 2, 0});
    view->Press(false);
    // No frame runs between the release and these checks: the target is chosen at the release,
    // from where the list would come to rest.
    EXPECT_NE(centre->centeredObject(), &shop->icons()[0]->gameObject());
    EXPECT_NE(centre->centeredObject(), &shop->icons()[1]->gameObject()) << "beyond the item under the centre";
}

TEST_F(ShopsTest, ALockedCharacterIsNeverSelected) {
    tests::LogCapture log;
    // No screen is opened: the ownership check sits in the manager itself, so it holds for callers
    // other than the shop's button. The refusal leaves the character in play unchanged and logs a
    // warning.
    CharacterScreenManager::Instance().SelectCharacter(Characters::CharacterType::darcy, 0);
    EXPECT_EQ(PlayerInfo::Instance().currentCharacter(), Characters::CharacterType::slick);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Trying to select a character or theme we don't currently own."));
}

TEST_F(ShopsTest, ACharacterPurchaseIsSelectedQueuesItsCelebrationAndIsKept) {
    // Wires the services together for this test, since the purchase has to reach the reward queue;
    // TearDown undoes the links it leaves in statics.
    PlayerInfo::ConnectServices();
    CharacterScreen* shop = Characters();
    Frames(2);
    // Exactly the price, so the balance after the purchase has to be 0.
    PlayerInfo::Instance().SetAmountOfCoins(4000);
    shop->ChangeCurrentCharacterShow(Characters::CharacterType::darcy, 0);
    // The button acts by its state, so the click below is a purchase only if the state is buy;
    // anything else would make the later checks meaningless.
    ASSERT_EQ(shop->selectButton()->activeState(), CState::buy);
    shop->selectButton()->OnClick();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 0);
    EXPECT_EQ(PlayerInfo::Instance().currentCharacter(), Characters::CharacterType::darcy);
    EXPECT_EQ(shop->selectButton()->activeState(), CState::select);
    const auto& pending = PlayerInfo::Instance().pendingRewards();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.back().CelebrationRewardOrigin, CelebrationRewardOrigin::CharacterUnlock);
    EXPECT_EQ(pending.back().characterType, Characters::CharacterType::darcy);
    // Drops the profile held in memory, so the next Instance() call has to read what was stored.
    // References taken earlier, such as `pending`, are not used past this point.
    engine::Services::Reset();
    EXPECT_TRUE(PlayerInfo::Instance().IsCollectionComplete(Characters::CharacterType::darcy)) << "saved at once";
    EXPECT_EQ(PlayerInfo::Instance().currentCharacter(), Characters::CharacterType::darcy);
}

// A row built for three themes keeps its third button when a character with two is shown: the selection
// looks only among the themes the character has.
TEST_F(ShopsTest, TheThemeRowNeverReadsPastItsThemes) {
    UICharacterThemeShifter* row = Characters()->characterThemeShifter;
    std::vector<CharacterTheme> three(3), one(1);
    for (int i = 0; i < 3; ++i) three[static_cast<std::size_t>(i)].uiPriority = i;
    row->MakeCustomThemesAvailable(three);
    ASSERT_EQ(row->customButtons().size(), 3u);
    EXPECT_EQ(row->customButtons()[2]->gameObject().name, "3CharThemeBtn");
    // The row only grows: three buttons stay although one theme is left, so the number of buttons
    // says nothing about how many themes the character has.
    row->MakeCustomThemesAvailable(one);
    // Theme 3 does not exist for this character. The button left over from before must not be
    // picked for it, so each button keeps the plain scale of 1.
    row->UpdateUIForCharacter(Characters::CharacterType::slick, 3);
    for (CharacterThemeButton* b : row->customButtons()) EXPECT_EQ(b->transform().localScale().x, 1.0f);
    // Custom themes count from 1 while the buttons count from 0, so theme 1 enlarges button 0,
    // just as button 2 is named for theme 3.
    row->UpdateUIForCharacter(Characters::CharacterType::slick, 1);
    EXPECT_EQ(row->customButtons()[0]->transform().localScale().x, row->bigLocal);
}

TEST_F(ShopsTest, APackCostsThePriceItShows) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(10000);
    // A pack has no discount: its price is the first raw helmet price times the number in the
    // pack. The balance below is compared with the same function, which ties the charge to the
    // price on show.
    EXPECT_EQ(PurchaseHandler::HelmetPackPrice(3), 3 * Upgrades::upgrades.at(PropType::helmet).pricesRaw.front());
    ui->QueuePopup("HelmetPopup");
    Frames(2);
    const int before = p.GetUpgradeAmount(PropType::helmet);
    // Presses the real button by its name, so the template's wiring is tested along with the
    // purchase; the popup gets two frames first to be ready for input.
    ASSERT_TRUE(engine::UICamera::PressByName("Pack3Buy"));
    EXPECT_EQ(p.amountOfCoins(), 10000 - PurchaseHandler::HelmetPackPrice(3));
    EXPECT_EQ(p.GetUpgradeAmount(PropType::helmet), before + 3);
}

TEST_F(ShopsTest, TheCarouselCentresABoardThroughItsOwnCell) {
    PlayerInfo::Instance().SetCurrentHelmet(Helmets::HelmType::lowrider);
    PlayerInfo::Instance().UnlockHelmet(Helmets::HelmType::lowrider);
    // The preview has no model for the second board: it is left out, and the boards after it move up.
    int asked = 0;
    // A null model means that the board gets no cell. Position in the row and position in the
    // board list then differ, so code must go through the index stored on the cell instead of
    // counting cells.
    ShopModels::hooks.helmetModelForScroll = [&](const std::string&, Helmets::HelmType type, engine::Transform& parent) {
        ++asked;
        return type == Helmets::HelmType::bouncer ? nullptr : &scene.CreateObject("Board", &parent);
    };
    ui->PushScreen("HelmScreen");
    auto* shop = dynamic_cast<HelmScreen*>(ui->GetScreenFromCache("HelmScreen"));
    ASSERT_NE(shop, nullptr);
    Frames(2);
    // Shows that the hook was really asked, and that the refused second board did not end the
    // filling of the row.
    EXPECT_GT(asked, 2);
    engine::Transform* cell = shop->ElementToCenterOn(Helmets::HelmType::lowrider);
    ASSERT_NE(cell, nullptr);
    // Follows the cell's own OverlayIndex back to the board list; a wrong offset after the omitted
    // board would give a neighbour's type here.
    EXPECT_EQ(shop->boards()[static_cast<std::size_t>(cell->gameObject().GetComponent<OverlayIndex>()->index)].type,
              Helmets::HelmType::lowrider);
    EXPECT_EQ(shop->centerer()->centeredObject(), &cell->gameObject());
    EXPECT_EQ(shop->currentHelmShown(), Helmets::HelmType::lowrider);
    // A board without a cell yields null, so callers have to check before they centre on the
    // result.
    EXPECT_EQ(shop->ElementToCenterOn(Helmets::HelmType::bouncer), nullptr);
}

TEST_F(ShopsTest, ABoardBoughtShowsOwnedAndSelectedAtOnce) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(6000);
    ui->PushScreen("HelmScreen");
    auto* shop = dynamic_cast<HelmScreen*>(ui->GetScreenFromCache("HelmScreen"));
    Frames(2);
    // Centring a board is what makes it the one shown; the frame after it lets the button take on
    // that board's state before it is read.
    shop->centerer()->CenterOnTransform(*shop->ElementToCenterOn(Helmets::HelmType::bouncer), true);
    Frames(1);
    ASSERT_EQ(shop->selectBtn->activeState(), HelmetSelectButton::State::buy);
    shop->selectBtn->OnClick();
    EXPECT_EQ(p.amountOfCoins(), 0);
    EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::bouncer);
    EXPECT_EQ(shop->selectBtn->activeState(), HelmetSelectButton::State::select);
    // The select state only says that the board may be used, as it comes from ownership alone.
    // selectInt tells whether it is the board in use now.
    EXPECT_EQ(shop->selectBtn->selectInt(), HelmetSelectButton::kSelected);
}

TEST_F(ShopsTest, WithEveryUpgradePastTheWatchableTiersNothingIsOffered) {
    PlayerInfo& p = PlayerInfo::Instance();
    // The inner loop includes its upper bound, so each kind is raised kWatchableTier + 1 times and
    // ends beyond the last tier a video can pay for. This happens before the screen is pushed, so
    // the offer is worked out from the raised tiers.
    for (PropType t : UpgradeScreen::powerupPermanent)
        for (int i = 0; i <= UpgradeScreen::kWatchableTier; ++i) p.IncreasePowerupTier(t);
    ui->PushScreen("UpgradesUI_shop");
    auto* shop = dynamic_cast<UpgradeScreen*>(ui->GetScreenFromCache("UpgradesUI_shop"));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->watchList.empty());
    EXPECT_FALSE(shop->canWatch());
    // With nothing to offer the type is the _notset marker, which must not be used as a key into
    // upgradeHelpers.
    EXPECT_EQ(shop->currentWatchType(), PropType::_notset);
    for (auto& [type, row] : shop->upgradeHelpers) EXPECT_FALSE(row->watchShown()) << PropTypeName(type);
}

// The rows stand on a card from the footer to the top edge: each time the shop shows, the card is as
// high as the interface less the footer's 84 units, also after the window got taller.
TEST_F(ShopsTest, TheUpgradeListsCardReachesFromTheFooterToTheTop) {
    // Goes back to the front screen at the end so that the next call shows the shop afresh, which
    // is when the card is sized. A missing card gives -1, so the comparison fails without a null
    // being followed.
    auto cardHeight = [&] {
        ui->PushScreen("UpgradesUI_shop");
        Frames(1);
        engine::Transform* card = ui->GetScreenFromCache("UpgradesUI_shop")->transform().Find("ListCard");
        const int h = card ? card->gameObject().GetComponent<engine::UIWidget>()->height() : -1;
        ui->PushScreen("FrontUI");
        Frames(1);
        return h;
    };
    ASSERT_NE(ui->root, nullptr);
    EXPECT_EQ(cardHeight(), ui->root->manualHeight - 84);
    engine::Screen::SetSize(720, 1280);
    // The root takes up the new window size while frames run. The height is asserted first, so
    // that a card of 853 - 84 = 769 proves the card followed it.
    Frames(2);
    ASSERT_EQ(ui->root->manualHeight, 853);
    EXPECT_EQ(cardHeight(), 853 - 84);
}

// The free tier waits for the video's end: asked for and closed early it pays nothing.
TEST_F(ShopsTest, TheFreeTierIsPaidWhenTheVideoIsReportedFinished) {
    ui->PushScreen("UpgradesUI_shop");
    auto* shop = dynamic_cast<UpgradeScreen*>(ui->GetScreenFromCache("UpgradesUI_shop"));
    ASSERT_TRUE(shop->canWatch());
    // Read before the payment, because the payment ends the offer and the checks below still need
    // the type it was for.
    const PropType offer = shop->currentWatchType();
    UpgradeHelper* row = shop->upgradeHelpers.at(offer);
    PlayerInfo& p = PlayerInfo::Instance();
    const int tier = p.GetCurrentTier(offer);
    shop->VideoRequested(*row->watchVideo);
    // The game comes back with no finished event before it, as when the player closes the video.
    // The request is spent without pay, so the video is asked for again below.
    UIScreenController::OnApplicationResumed.Raise();
    EXPECT_EQ(p.GetCurrentTier(offer), tier) << "closed before the end";
    shop->VideoRequested(*row->watchVideo);
    EXPECT_EQ(p.GetCurrentTier(offer), tier) << "asked for";
    // The event only marks the video as finished; the tier is raised by the resume that follows.
    // Both are needed, in this order.
    QelmoSdkListener::OnAdEvent.Raise(QelmoSdk::AdEventType::RewardAdShowFinished, 6, "");
    EXPECT_EQ(p.GetCurrentTier(offer), tier) << "paid when the game comes back, not in the ad event";
    UIScreenController::OnApplicationResumed.Raise();
    EXPECT_EQ(p.GetCurrentTier(offer), tier + 1);
    // One finished video ends the offer, and the row falls back to its ordinary buy button.
    EXPECT_FALSE(shop->canWatch());
    EXPECT_TRUE(row->hasBuyButton());
    EXPECT_FALSE(row->watchShown());
}

// Kept to the second: a float would have rounded it by up to two minutes.
TEST_F(ShopsTest, TheWatchTimeIsKeptToTheSecond) {
    // At this size neighbouring floats are 128 apart, so a float would turn 1798765433 into
    // 1798765440. The value is deliberately no multiple of 128, so the exact comparison catches
    // any such narrowing.
    UpgradeScreen::SetPreWatchTime(1798765433);
    EXPECT_EQ(UpgradeScreen::PreWatchTime(), 1798765433);
}

TEST_F(ShopsTest, TheUpgradeBadgeCountsTheKindsSold) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfCoins(0);
    EXPECT_EQ(NotificationSystem::Instance().GetUpgradesNotification(), 0);
    // Far more than needed, so price is no limit and the count shows which kinds are considered at
    // all.
    p.SetAmountOfCoins(1000000);
    EXPECT_EQ(NotificationSystem::Instance().GetUpgradesNotification(), 5) << "sprint and energy counted, no jetpack";
    // Counting must look the entry up without assuming it exists: the missing kind is left out and
    // the other four still count.
    Upgrades::upgrades.erase(PropType::sprint);
    EXPECT_EQ(NotificationSystem::Instance().GetUpgradesNotification(), 4) << "an absent entry is not purchasable";
}

TEST_F(ShopsTest, AReviveFromKeysBoughtIsGivenOnlyForTheKeys) {
    ui->PushScreen("IngameUI");
    int revives = 0;
    SaveMeManager::sendRevive = [&] { ++revives; };
    // Marks the keys as bought for a revive during a run. It is not set again between the two
    // calls, so a first attempt that falls short must leave a later one able to succeed.
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
    PlayerInfo& p = PlayerInfo::Instance();
    p.SetAmountOfKeys(0);
    EXPECT_FALSE(SaveMeManager::SendReviveIfPurchaseSucceeded());
    EXPECT_EQ(revives, 0) << "still short of keys";
    // The first revive of a run costs 1 key, so 3 - 1 = 2 remain, and the price of the next one
    // doubles to 2.
    p.SetAmountOfKeys(3);
    EXPECT_TRUE(SaveMeManager::SendReviveIfPurchaseSucceeded());
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(p.amountOfKeys(), 2);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    // The callback refers to the local counter, so it is cleared before the counter goes out of
    // scope.
    SaveMeManager::sendRevive = nullptr;
    // Its name reads like a question, but it is called for its effect: the profile's flag is
    // expected to be set afterwards.
    SaveMeManager::HasShownKeysPopup();
    EXPECT_TRUE(p.hasShownKeysPopup());
    EXPECT_EQ(SaveMeManager::IsSaveMePopupEnabled(), p.isSaveMePopupEnabled());
}

// The preview freeze: lowering the amount restarts the idle clip from its start in loop mode and tints by
// the amount times the fade factor; raising it straight back to 1 samples the pose once and stops the clip.
TEST(CharacterScreenControllerTest, FreezingStopsTheIdleAndThawingRestartsIt) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::GameObject& model = scene.CreateObject("Model");
    auto& animation = model.AddComponent<engine::Animation>();
    engine::GameObject& body = scene.CreateObject("Body", &model.transform());
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Unlit"));
    engine::GameObject& shadow = scene.CreateObject("shadowPlane_blob", &model.transform());
    shadow.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>("Unlit"));
    auto clip = std::make_shared<engine::AnimationClip>("idle");
    auto& freeze = model.AddComponent<CharacterScreenController>();
    freeze.Initialize(clip, *engine::Shader::Find("Unlit"), *engine::Shader::Find("Unlit"), 0.6f, 0.7f);
    ASSERT_NE(freeze.idleState(), nullptr);
    EXPECT_FALSE(freeze.idleState()->enabled) << "starts frozen";
    // Of the two renderers only the body's material is listed here; the shadow's is kept apart in
    // shadowMaterial(), because the two are tinted through different properties and factors.
    ASSERT_EQ(freeze.materials().size(), 1u);
    // Moved off the start so that the restart shows: without it the time could be 0 simply because
    // the clip had never run.
    freeze.idleState()->time = 0.4;
    freeze.SetFreeze(0.5f);
    EXPECT_TRUE(freeze.idleState()->enabled);
    EXPECT_EQ(freeze.idleState()->wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(freeze.idleState()->time, 0.0);
    // 0.5 times the body's factor 0.6 gives 0.3, and 0.5 times the shadow's factor 0.7 gives 0.35
    // below.
    EXPECT_FLOAT_EQ(freeze.materials()[0]->GetFloat("_ShiftColor"), 0.3f);
    EXPECT_FLOAT_EQ(freeze.shadowMaterial()->GetFloat("_Fade"), 0.35f);
    freeze.SetFreeze(1);
    EXPECT_FALSE(freeze.idleState()->enabled) << "the pose sampled once, the clip stopped";
    (void)animation;
    // The scene is a local, so its objects are cleared and the current pointer is reset before it
    // is destroyed; otherwise the pointer would outlive it into the next test.
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
