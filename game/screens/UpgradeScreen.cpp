/*
 * Builds the upgrades shop as a list of rows and sells from it, either for coins or for a watched
 * video. The offer of the day is held by PurchaseHandler, so it outlives the screen, and both rows
 * and buttons read it through the screen's instance. Init draws the offer and then builds the
 * rows. A click on the watch button leaves a pending button with the screen, the ad event marks it
 * finished, and the resume of the application pays it. Rows then bring themselves up to date from
 * purchase callbacks and profile events.
 */
#include "game/screens/UpgradeScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StringUtility.h"
#include "game/profile/Strings.h"
#include "game/progression/PurchaseHandler.h"
#include "game/progression/RewardManager.h"
#include "game/progression/Upgrades.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/services/QelmoSdk.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/ListTitleComponentHelper.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UITierHelper.h"

namespace game {

UpgradeScreen* UpgradeScreen::instance = nullptr;

namespace {

// Must name the same kinds as powerupPermanent: it decides whether a row is refreshed through its
// tier pips or through its owned amount.
bool Tiered(PropType t) {
    return t == PropType::doubleMultiplier || t == PropType::coinmagnet || t == PropType::shield || t == PropType::sprint ||
           t == PropType::ChargeEnergy;
}

const Upgrade* Entry(PropType t) {
    auto it = Upgrades::upgrades.find(t);
    return it == Upgrades::upgrades.end() ? nullptr : &it->second;
}


void Text(engine::UILabel* l, const std::string& s) {
    if (l) l->SetText(s);
}

// A kind without a catalogue entry gives an empty text, so its label is blanked and shows no wrong
// price.
std::string Price(PropType t, int index) {
    const Upgrade* u = Entry(t);
    return u ? std::to_string(u->getPrice(index)) : std::string();
}

std::string YouHave(PropType t) {
    return Strings::Get(LanguageKey::UPGRADES_HELPER_YOU_HAVE) + " " + std::to_string(PlayerInfo::Instance().GetUpgradeAmount(t));
}

// The day's offer stands while the stored day name differs from today's.
bool DayOpen() {
    return UpgradeScreen::TodayName() != engine::KeyValueStore::Instance().GetString("currentDay", "");
}

}  // namespace

// ---- the offer's clock ----

std::string UpgradeScreen::TodayName() {
    static constexpr const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The double remainder keeps the index in 0 to 6 even for a negative weekday: -1 becomes 6,
    // Saturday.
    return names[((engine::WallClock::LocalCivil().weekday % 7) + 7) % 7];
}

std::int64_t UpgradeScreen::NowSeconds() { return engine::WallClock::UnixSeconds() + engine::WallClock::LocalOffsetSeconds(); }

std::int64_t UpgradeScreen::PreWatchTime() {
    // Whole seconds as text: a float would round present-day times to 128 s.
    const std::string text = engine::KeyValueStore::Instance().GetString("preWatchTime", "");
    std::int64_t value = 0;
    // Missing or unreadable text counts as time 0, so the wait in OnEnable has long passed and an
    // offer can be drawn.
    if (text.empty() || std::sscanf(text.c_str(), "%lld", reinterpret_cast<long long*>(&value)) != 1) return 0;
    return value;
}

void UpgradeScreen::SetPreWatchTime(std::int64_t seconds) {
    engine::KeyValueStore::Instance().SetString("preWatchTime", std::to_string(seconds));
}

void UpgradeScreen::ResetStatics() {
    instance = nullptr;
    // The offer is static state of PurchaseHandler, so clearing the instance alone would leave it
    // standing.
    PurchaseHandler::watchOffer = {};
}

PropType UpgradeScreen::currentWatchType() const { return PurchaseHandler::watchOffer.currentWatchType; }
bool UpgradeScreen::canWatch() const { return PurchaseHandler::watchOffer.canWatch; }

// ---- the screen ----

void UpgradeScreen::Awake() {
    // A second screen does not take the place of the first, and in OnDestroy only the registered
    // one clears the pointer.
    if (!instance) instance = this;
}

void UpgradeScreen::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The callbacks capture this, so they must be disconnected before the screen is gone.
    navigation_.Reset();
    popupClosed_.Reset();
}

void UpgradeScreen::Start() {
    navigation_ = UIScreenController::OnNavigateToScreen.Add([this](const std::string& name) {
        if (name == "UpgradesUI_shop") {
            // Coming to the shop again while connected must not add a second listener; going to
            // any other screen drops it.
            if (!popupClosed_.Connected())
                if (UIScreenController* ui = UIScreenController::Instance())
                    popupClosed_ = ui->OnPopupClosed.Add([this](const std::string& popup) {
                        if (popup == "CelebrationPopup") _isReturningFromCelebration = true;
                    });
        } else if (popupClosed_.Connected()) {
            popupClosed_.Reset();
            _isReturningFromCelebration = false;
        }
    });
}

void UpgradeScreen::OnEnable() {
    adEvent_ = QelmoSdkListener::OnAdEvent.Add([this](QelmoSdk::AdEventType type, int id, const std::string&) {
        // The weekly popup asks for its video with id 6 as well, so the id alone is not enough:
        // the report counts only while a button of this screen is pending. Here it is just noted,
        // and PayWatchedVideo acts on it at the resume.
        if (type == QelmoSdk::AdEventType::RewardAdShowFinished && id == 6 && watchPending_) watchFinished_ = true;
    });
    resumed_ = UIScreenController::OnApplicationResumed.Add([this] { PayWatchedVideo(); });
    // After a watch at second 1000 the offer stays as it is up to 1300 and is drawn anew from
    // 1301. Before Init there are no rows yet, and only the offer changes.
    if (NowSeconds() - PreWatchTime() > kRedrawSeconds && DayOpen()) RefreshWatchType();
}

void UpgradeScreen::OnDisable() {
    adEvent_.Reset();
    resumed_.Reset();
}

void UpgradeScreen::Init() {
    UIBaseScreen::Init();
    cachedUpgradeHelpers.clear();
    numberOfObjects = 0;
    // The offer has to be drawn before FillTable, which decides from it which row gets the watch
    // button. This draw does not wait for kRedrawSeconds.
    if (DayOpen()) setWatchPropType();
    FillTable();
    shopbuild::PlaceWallet(InitializeCoinbox(false, true, true), walletAnchor);
}

void UpgradeScreen::Show() {
    UIBaseScreen::Show();
    UIScreenController* ui = UIScreenController::Instance();
    // Over the game-over screen only the coin count-up is stopped; the list keeps its layout and
    // scroll position.
    if (ui && ui->GetTopScreenName() == "GameoverUI") {
        if (auto* over = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"))) over->StopCoinsCountUp();
        return;
    }
    if (_table)
        if (auto* grid = _table->gameObject().GetComponent<engine::UIGrid>()) grid->Reposition();
    if (_parentDragPanel)
        if (auto* scroll = _parentDragPanel->GetComponent<engine::UIScrollView>()) scroll->ResetPosition();
}

void UpgradeScreen::setWatchPropType() {
    watchList.clear();
    const PlayerInfo& p = PlayerInfo::Instance();
    // With kWatchableTier at 3, an upgrade at tier 3 can still be drawn and one at tier 4 cannot.
    for (PropType t : powerupPermanent)
        if (p.GetCurrentTier(t) <= kWatchableTier) watchList.push_back(t);
    if (watchList.empty()) {
        // Every permanent upgrade is past the tiers a video may give: nothing to offer today.
        PurchaseHandler::watchOffer = {PropType::_notset, false};
        return;
    }
    // The result is used directly as an index, so the upper bound has to be exclusive: three
    // candidates give 0, 1 or 2.
    const int pick = engine::Random::RangeInt(0, static_cast<int>(watchList.size()));
    PurchaseHandler::watchOffer = {watchList[static_cast<std::size_t>(pick)], true};
}

void UpgradeScreen::RefreshWatchType() {
    setWatchPropType();
    // Only permanent rows are in this map. Without an offer the type is _notset, which matches no
    // row, so each one returns to its buy button.
    for (auto& [type, row] : upgradeHelpers) {
        if (type == currentWatchType())
            row->InitPermanentWatch(type);
        else
            row->InitPermanent(type);
    }
    engine::Log::Info("currentWatchType:::::::::" + std::string(PropTypeName(currentWatchType())));
}

std::string UpgradeScreen::NextName() { return ListItemName(numberOfObjects); }

void UpgradeScreen::AddTitle(LanguageKey title, LanguageKey description) {
    if (!_table) return;
    engine::GameObject* row = engine::Templates::Instantiate(listTitleComponent, _table);
    if (!row) return;
    row->name = NextName();
    // The title's texts are centred on its origin; the list's rows begin at its left edge.
    for (engine::Transform* part : row->transform().children())
        part->SetLocalPosition(part->localPosition() + engine::Vec3(220, -52, 0));
    if (auto* t = row->GetComponent<ListTitleComponentHelper>())
        t->Setup(Strings::Get(title), Strings::Get(description), engine::Vec4(0.89f, 0.698f, 0.333f, 1));
    ++numberOfObjects;
}

// Returns null when the table, the template or its UpgradeHelper is missing. The caller advances
// the row number, not this method.
UpgradeHelper* UpgradeScreen::MakeRow(PropType type, bool permanent, bool watch) {
    if (!_table) return nullptr;
    engine::GameObject* row = engine::Templates::Instantiate(permanent ? PermanentTemplate : ConsumableTemplate, _table);
    UpgradeHelper* helper = row ? row->GetComponent<UpgradeHelper>() : nullptr;
    if (!helper) return nullptr;
    if (!permanent)
        helper->InitSingle(type);
    else if (watch)
        helper->InitPermanentWatch(type);
    else
        helper->InitPermanent(type);
    // Kept by kind so that RefreshWatchType can set the row up again when the offer moves.
    if (permanent) upgradeHelpers[type] = helper;
    row->name = NextName();
    cachedUpgradeHelpers.push_back(helper);
    return helper;
}

// Titles and rows share one counter: the first title is 0, the permanent rows 1 to 5, the second
// title 6 and the single-use rows 7 to 9. A row that could not be made still uses up its number,
// while a failed title does not.
void UpgradeScreen::FillTable() {
    AddTitle(LanguageKey::UPGRADES_TITLE, LanguageKey::UPGRADES_DESCRIPTION);
    for (PropType t : powerupPermanent) {
        MakeRow(t, true, t == currentWatchType() && canWatch() && DayOpen());
        ++numberOfObjects;
    }
    AddTitle(LanguageKey::UPGRADE_SCREEN_SINGLE_USE, LanguageKey::PROP_DESCRIPTION);
    for (PropType t : powerupSingleUse) {
        MakeRow(t, false, false);
        ++numberOfObjects;
    }
}

void UpgradeScreen::VideoRequested(BuyButtonIngame& button) {
    watchPending_ = &button;
    // Clears a report left from an earlier request, which would otherwise pay for this one
    // unwatched.
    watchFinished_ = false;
}

void UpgradeScreen::PayWatchedVideo() {
    BuyButtonIngame* button = watchPending_;
    const bool finished = watchFinished_;
    // Both marks are cleared before anything is paid, so a second resume finds nothing pending and
    // one video pays once.
    watchPending_ = nullptr;
    watchFinished_ = false;
    // The free tier is paid only for a video reported watched to its end, and only while the offer
    // still stands.
    if (!button || !finished || !canWatch() || button->type() != currentWatchType()) return;
    PurchaseHandler::Instance().PurchaseUpgrade(
        button->type(), {[button] { button->PurchaseSuccessful(); }, [button] { button->PurchaseFailure(); }});
    // Starts the wait of kRedrawSeconds that OnEnable checks before it draws another offer.
    SetPreWatchTime(NowSeconds());
}

// ---- the buttons ----

void BuyButtonIngame::OnClick() {
    UpgradeScreen* screen = UpgradeScreen::instance;
    // The buy and watch buttons share this handler. The video path needs the standing offer to be
    // of this kind and the row to be showing its watch object; otherwise the click is a purchase.
    const bool watch = screen && _type == screen->currentWatchType() && screen->canWatch() && DayOpen() &&
                       updater && updater->watchShown();
    if (watch) {
        if (_purchaseInProgress) return;
        // Asked before the request is made. With no ad ready the request still goes out, but the
        // screen gets no pending button, so a later report pays nothing.
        const bool ready = QelmoSdk::Instance().HasRewardAd();
        RequestRewardVideo(6, false);
        if (ready) screen->VideoRequested(*this);
        return;
    }
    if (_purchaseInProgress) return;
    PurchaseHandler::Instance().PurchaseUpgrade(_type, {[this] { PurchaseSuccessful(); }, [this] { PurchaseFailure(); }});
}

void BuyButtonIngame::PurchaseSuccessful() {
    if (updater) updater->UpgradePurchased(_type);
    _purchaseInProgress = false;
}

void BuyButtonIngame::PurchaseFailure() { _purchaseInProgress = false; }

// ---- the rows ----

void UpgradeHelper::OnEnable() {
    // Clearing first keeps a repeated enable from subscribing twice. The refresh at the end
    // catches up with changes made while the row was disabled and heard no events.
    events_.Clear();
    events_ += PlayerInfo::Instance().onPowerupAmountChanged.Add([this] { RefreshUpgradeUI(); });
    events_ += PurchaseHandler::Instance().onUpgradePurchase.Add([this] { RefreshUpgradeUI(); });
    RefreshUpgradeUI();
}

void UpgradeHelper::OnDisable() { events_.Clear(); }

bool UpgradeHelper::watchShown() const { return watchObject && watchObject->activeSelf(); }

void UpgradeHelper::Common(PropType type) {
    _type = type;
    const Upgrade* u = Entry(type);
    if (powerupIcon && u) powerupIcon->SetSpriteName(u->iconName);
    if (u) Text(titleLabel, StringUtility::ToUpper(Strings::Get(u->name)));
}

void UpgradeHelper::ShowWatch(bool watch) {
    if (watchObject) watchObject->SetActive(watch);
    if (buyObject) buyObject->SetActive(!watch);
}

// This is final for the row: with both pointers null, later calls to ShowWatch and the Init
// methods skip the buy button instead of touching a destroyed object.
void UpgradeHelper::DestroyBuyButton() {
    if (!buyObject) return;
    buyObject->SetActive(false);
    engine::Scene::Current().Destroy(*buyObject);
    buyObject = nullptr;
    buyButton = nullptr;
}

void UpgradeHelper::InitPermanent(PropType type) {
    Common(type);
    if (tierHelper) tierHelper->SetupTiers(type);
    ShowWatch(false);
    const Upgrade* u = Entry(type);
    const int tier = PlayerInfo::Instance().GetCurrentTier(type);
    // Tiers count from 0. With 7 tiers, a player at tier 5 sees the price of tier 6, and at tier 6
    // the button goes. A kind without a catalogue entry loses it too.
    if (u && tier < u->numberOfTiers - 1)
        Text(priceLabel, Price(type, tier + 1));
    else
        DestroyBuyButton();
    if (buyButton) buyButton->initBuyButton(type);
    _hasInited = true;
    RefreshUpgradeUI();
}

void UpgradeHelper::InitPermanentWatch(PropType type) {
    Common(type);
    if (tierHelper) tierHelper->SetupTiers(type);
    ShowWatch(true);
    // The hidden buy button gets its kind as well, because RefreshUpgradeUI can bring it back
    // without another Init.
    if (buyButton) buyButton->initBuyButton(type);
    if (watchVideo) watchVideo->initBuyButton(type);
    _hasInited = true;
}

void UpgradeHelper::InitSingle(PropType type) {
    Common(type);
    ShowWatch(false);
    Text(priceLabel, Price(type, 1));
    // A chest shows a fixed text, as it is opened and not collected; the other kinds show the
    // amount owned.
    Text(amountLabel, type == PropType::chest ? Strings::Get(LanguageKey::UPGRADES_HELPER_MYSTERY_BOX) : YouHave(type));
    if (buyButton) buyButton->initBuyButton(type);
    _hasInited = true;
    RefreshUpgradeUI();
}

void UpgradeHelper::RefreshUpgradeUI() {
    const UpgradeScreen* screen = UpgradeScreen::instance;
    // When the offer's kind remains but it can no longer be watched, its row goes back to the buy
    // button. The _notset test keeps a row that has no kind yet from matching an absent offer.
    if (screen && _type == screen->currentWatchType() && !screen->canWatch() && screen->currentWatchType() != PropType::_notset) {
        if (watchObject) watchObject->SetActive(false);
        if (buyObject) buyObject->SetActive(true);
        return;
    }
    // A row can be enabled before an Init method has given it a kind, and then there is nothing to
    // refresh.
    if (!_hasInited) return;
    if (Tiered(_type)) {
        // A true result from ResetTiers is taken to mean that no tier is left to buy, so the
        // button is removed instead of priced.
        if (!tierHelper || !tierHelper->ResetTiers())
            Text(priceLabel, Price(_type, PlayerInfo::Instance().GetCurrentTier(_type) + 1));
        else
            DestroyBuyButton();
    } else if (_type == PropType::headstart2000 || _type == PropType::helmet || _type == PropType::scorebooster) {
        Text(amountLabel, YouHave(_type));
    }
}

void UpgradeHelper::UpgradePurchased(PropType type) {
    if (Tiered(type)) {
        if (tierHelper && tierHelper->ResetTiers())
            DestroyBuyButton();
        else
            Text(priceLabel, Price(type, PlayerInfo::Instance().GetCurrentTier(type) + 1));
    } else if (type == PropType::headstart2000 || type == PropType::helmet || type == PropType::scorebooster) {
        Text(amountLabel, YouHave(type));
    } else if (type == PropType::chest) {
        // The reward is added first and does not depend on a screen controller being there to
        // queue the chest.
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
        if (UIScreenController* ui = UIScreenController::Instance()) ui->QueueChest();
    }
}

}  // namespace game
