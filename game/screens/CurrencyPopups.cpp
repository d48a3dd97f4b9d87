/*
 * Runs the shortage popup, the gift claim popup and the no-network toast. A finished reward video
 * reaches the shortage popup as an ad event, which only sets a flag; when the app resumes, the
 * flag becomes a gift registered with `FreeRewardManager`. The claim popup reads its gift from
 * that same manager when shown and changes the balance only when the claim button is pressed.
 * Popups are closed by name through the screen controller, and nothing happens when there is no
 * controller.
 */
#include "game/screens/CurrencyPopups.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/screens/SaveMeManager.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

UIScreenController* Ui() { return UIScreenController::Instance(); }

// Both conditions count: the flag alone is not enough unless the run's own UI is the top screen.
bool DuringRevivePurchase() {
    UIScreenController* ui = Ui();
    return ui && ui->GetTopScreenName() == "IngameUI" && SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME;
}

void Close(const char* name) {
    if (UIScreenController* ui = Ui()) ui->ClosePopupByName(name);
}

}  // namespace

// ---- not enough currency ----

void NotEnoughCurencyPopup::Show() {
    UIBaseScreen::Show();
    // Without popup data the labels keep the text they had.
    data = InAppManager::instance().GetPopupData();
    if (data) {
        if (titleLabel) titleLabel->SetText(data->popupTitle);
        if (descriptionLabel) descriptionLabel->SetText(data->popupDescription);
        if (freeLbl) freeLbl->SetText(data->isCoins ? "Free Coins" : "Free Gems");
    }
    // Decided once per show, so the buy button keeps one meaning while the popup is open.
    // `OnCancelClicked` asks again at the moment of the click.
    buyGoesBack_ = DuringRevivePurchase();
    // During the revive's key purchase the back key must not leave the popup behind the offer's back.
    if (buyGoesBack_)
        if (BackBtn* back = GetComponentInChildren<BackBtn>(true)) back->SetEnabled(false);
}

void NotEnoughCurencyPopup::Hide() {
    UIBaseScreen::Hide();
    // Forgotten so that a later show cannot pick up the texts of this shortage. The popup's own
    // `data` stays.
    InAppManager::instance().ForgetPopupData();
    // Switched on whatever the reason for the show, so a later show outside a revive starts with a
    // working back key.
    if (BackBtn* back = GetComponentInChildren<BackBtn>(true)) back->SetEnabled(true);
}

void NotEnoughCurencyPopup::OnEnable() {
    // The old connection goes before the new one is made, so a repeated enable never leaves two
    // handlers.
    adEvent_.Reset();
    adEvent_ = QelmoSdkListener::OnAdEvent.Add(
        [this](QelmoSdk::AdEventType type, int id, const std::string&) { OnFreeReward(type, id); });
}

void NotEnoughCurencyPopup::OnDisable() { adEvent_.Reset(); }

void NotEnoughCurencyPopup::OnBuyButton() {
    if (buyGoesBack_)
        OnBuyClicked();
    else
        OnOkClicked();
}

void NotEnoughCurencyPopup::OnOkClicked() {
    Close("NotEnoughCurencyPopup");
    if (UIScreenController* ui = Ui()) ui->PushScreen("CoinsUI_shopPopup");
}

void NotEnoughCurencyPopup::OnBuyClicked() { Close("NotEnoughCurencyPopup"); }

void NotEnoughCurencyPopup::OnCancelClicked() {
    Close("NotEnoughCurencyPopup");
    if (DuringRevivePurchase()) {
        SaveMeManager::SkipReviveIfPurchaseFailed();
        Close("SaveMePopup");
    }
}

void NotEnoughCurencyPopup::OnFreeViewClick() {
    RequestRewardVideo(6, false);
}

void NotEnoughCurencyPopup::OnFreeReward(QelmoSdk::AdEventType type, int rewardId) {
    // Events of other videos arrive here too, such as id 2 of the wallet box; only id 6 belongs to
    // this popup.
    if (type == QelmoSdk::AdEventType::RewardAdShowFinished && rewardId == 6) reward = true;
}

void NotEnoughCurencyPopup::OnApplicationPause(bool paused) {
    // Acts on resume only, and only after a finished video. The flag is cleared before the gift is
    // registered, so one video gives one gift.
    if (paused || !reward) return;
    reward = false;
    // With no data the shortage counts as one of coins, giving 300 coins; data about keys gives 2
    // keys.
    const bool coins = !data || data->isCoins;
    // Captures nothing and finds the popup by name, so it does not rely on this object still
    // existing when it runs.
    auto closeTop = [] {
        if (UIScreenController* ui = Ui()) ui->ClosePopupByName("NotEnoughCurencyPopup");
    };
    FreeRewardManager::Instance().SetFreeRewardType(coins ? FreeRewardType::viewcoins : FreeRewardType::viewkeys,
                                                    coins ? 300 : 2, false, false, false, closeTop, nullptr);
}

// ---- claim popup ----

void GetFreeRewardPopup::Init() {
    UIBaseScreen::Init();
    if (finger) finger->SetActive(false);
}

void GetFreeRewardPopup::Show() {
    UIBaseScreen::Show();
    // Both buttons ignore clicks until the first show sets this.
    isRewardShowing = true;
    popupData = FreeRewardManager::Instance().GetRewardPopupData();
    if (closeBtn) closeBtn->SetActive(popupData.useCloseBtn);
    auto show = [](engine::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    switch (popupData.rewardType) {
        case FreeRewardType::coins:
        case FreeRewardType::viewcoins:
        case FreeRewardType::doublecoins:
        case FreeRewardType::keys:
        case FreeRewardType::viewkeys: {
            // Decides the wording only: a `viewcoins` gift of 300 reads "300 Coins Rewards.", and
            // the two key types read "Gems".
            const bool coins = popupData.rewardType == FreeRewardType::coins ||
                               popupData.rewardType == FreeRewardType::viewcoins ||
                               popupData.rewardType == FreeRewardType::doublecoins;
            if (FreeMessageLabel) {
                FreeMessageLabel->gameObject().SetActive(true);
                FreeMessageLabel->SetText(
                    engine::TextFormat::Format(coins ? "{0} Coins Rewards." : "{0} Gems Rewards.", {popupData.num}));
            }
            show(ShowRewardIcon, false);
            break;
        }
        case FreeRewardType::headstart2000:
        case FreeRewardType::scorebooster:
            if (FreeMessageLabel) FreeMessageLabel->gameObject().SetActive(false);
            show(ShowRewardIcon, true);
            // Both icon groups are set each time, since an earlier show may have left the other
            // one visible.
            show(RewardHeadstartIcons, popupData.rewardType == FreeRewardType::headstart2000);
            show(RewardScoreboosterIcons, popupData.rewardType == FreeRewardType::scorebooster);
            break;
        case FreeRewardType::notset: break;
    }
    UIScreenController* ui = Ui();
    if (RewardBG)
        RewardBG->transform().SetLocalPosition(
            {0, ui && ui->GetTopScreenName() == "GameoverUI" ? 0.0f : 30.0f, 0});
    if (finger) finger->SetActive(true);
    if (popupData.showAd) {
        if (popupData.showAdDelay)
            StartRoutine(DelayedInterstitial(), "DelayedInterstitial");
        else
            ShowHLInterstitial();
    }
}

engine::Routine GetFreeRewardPopup::DelayedInterstitial() {
    // Waits in real seconds, so the delay does not depend on the game's clock.
    co_await engine::WaitRealSeconds{delayGiftClick};
    ShowHLInterstitial();
}

// The balance is credited and the save requested before the claim callback runs, so the callback
// already sees the new balance. Closing comes last.
void GetFreeRewardPopup::GetBtnOnClick() {
    if (!isRewardShowing) return;
    PlayerInfo& p = PlayerInfo::Instance();
    const int n = popupData.num;
    switch (popupData.rewardType) {
        case FreeRewardType::headstart2000: p.IncreaseUpgradeAmount(PropType::headstart2000, n); break;
        case FreeRewardType::scorebooster: p.IncreaseUpgradeAmount(PropType::scorebooster, n); break;
        case FreeRewardType::coins:
        case FreeRewardType::viewcoins: p.AddCoins(n); break;
        case FreeRewardType::keys:
        case FreeRewardType::viewkeys: p.AddKeys(n); break;
        // These two change no balance here, yet the save request, the callback and the close below
        // still follow.
        case FreeRewardType::doublecoins:
        case FreeRewardType::notset: break;
    }
    p.RequestSave();
    engine::Log::Info("GetFreeRewardPopup: claimed " + std::to_string(n));
    if (popupData.getCallback) popupData.getCallback();
    Close("GetFreeRewardPopup");
}

// Leaves the gift uncredited: only the close callback runs before the popup goes.
void GetFreeRewardPopup::CloseBtnOnClick() {
    if (!isRewardShowing) return;
    if (popupData.closeCallback) popupData.closeCallback();
    Close("GetFreeRewardPopup");
}

// ---- no network ----

void NoNetworkPopup::Show() {
    UIBaseScreen::Show();
    StartRoutine(Toast(), "Toast");
}

engine::Routine NoNetworkPopup::Toast() {
    const float start = engine::Time::realtimeSinceStartup();
    // A duration of zero or less skips the loop, so the division inside never sees zero.
    while (engine::Time::realtimeSinceStartup() - start < duartion) {
        // The clock is read again after the loop's test and may have passed the end, hence the cap
        // at 1. Alpha climbs from 0.1 to 0.8: halfway, at 0.75 s of 1.5 s, it is 0.1 + 0.7 * 0.5 =
        // 0.45.
        const float f = std::min((engine::Time::realtimeSinceStartup() - start) / duartion, 1.0f);
        if (background) background->SetAlpha(0.1f + 0.7f * f);
        co_yield 0;
    }
    Close("NoNetworkPopup");
}

}  // namespace game
