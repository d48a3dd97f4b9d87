/*
 * Handles the presses on the revive offer: pay with keys, watch a video, decline, or step aside to
 * the quick store. A press with enough keys pays first and then runs `ReviveGameSuc`; one that
 * falls short raises the purchase flags and leaves the outcome to `SaveMeManager`. Declining
 * closes the offer, skips the revive and resets the price. The price and the revive count live in
 * `SaveMeManager`, so the order of calls into it matters.
 */
#include "game/screens/SaveMeButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/PurchaseHandler.h"
#include "game/progression/TasksManager.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/screens/SaveMeManager.h"
#include "game/screens/SaveMePopup.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

IngameScreen* HudOnTop() {
    UIScreenController* ui = UIScreenController::Instance();
    auto* hud = ui ? dynamic_cast<IngameScreen*>(ui->GetScreenFromCache(ui->GetTopScreenName())) : nullptr;
    if (!hud) engine::Log::Error("IngameScreen == NULL");
    return hud;
}

/// Closes the revive offer by name, so that a popup queued behind it is never dismissed unseen.
void CloseOffer() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("SaveMePopup");
}

}  // namespace

void SaveMeButton::OnEnable() {
    if (saveMePrice) saveMePrice->SetText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe()));
}

// Runs before any check of price or video, so the click is recorded on the game even when no
// revive follows. The skill is unlocked only when the coins collected in the run reach the
// `ChargeEnergy` value.
void SaveMeButton::PrepareRevivePress() {
    if (IngameScreen* hud = IngameScreen::instance)
        if (hud->collectionCoins >= PlayerInfo::Instance().GetPowerupDuration(PropType::ChargeEnergy))
            hud->canUserSkill = true;
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
}

void SaveMeButton::OnClick() {
    PrepareRevivePress();
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.amountOfKeys() < price) {
        // Raised before the purchase starts, because
        // `SaveMeManager::SendReviveIfPurchaseSucceeded` answers false unless the first flag is
        // set. The offer is left open meanwhile.
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    // Paid before `ReviveGameSuc`, which doubles the stored price; `price` keeps the value the
    // player was shown, for the payment and the task alike.
    profile.AddKeys(-static_cast<std::int64_t>(price));
    TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, price);
    ReviveGameSuc();
}

void SaveMeButton::WatchVideoOnClick() {
    PrepareRevivePress();
    RequestRewardVideo(3, true);
}

// Takes no keys itself: the payment or the video must already be settled by the caller.
void SaveMeButton::ReviveGameSuc() {
    if (IngameScreen* hud = HudOnTop()) hud->SetPauseButtonVisibility(true);
    SaveMeManager::SendRevive();
    SaveMeManager::IncrementNumberOfUsedKeys();
    CloseOffer();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;

    // Read after the increment above, so this revive is included: the first one reports 1.
    const int revives = SaveMeManager::GetNumberOfSavMe();
    AchievesManager& achieves = AchievesManager::Instance();
    for (AchieveType t : {AchieveType::CheatDeath, AchieveType::DoubleResurrection, AchieveType::_9Lives})
        achieves.DidAchivements(t, revives);
    for (AchieveType t : {AchieveType::UserSaveMe1, AchieveType::UserSaveMe2, AchieveType::UserSaveMe3})
        achieves.DidWeeklyTasks(t, revives);
}

void SaveMeButton::CenterUnit(engine::Transform& target, float aditionalOffset) {
    target.SetLocalPosition({0, 0, 0});
    const auto* w = target.gameObject().GetComponent<engine::UIWidget>();
    const float halfWidth = w ? static_cast<float>(w->width()) / 2 : 0;
    target.SetLocalPosition({-0.5f * halfWidth + aditionalOffset, 0, 0});
}

void SaveMeCancelButton::OnClick() {
    // The first second of the offer ignores the button: a tap meant for the run must not decline it.
    if (saveMePopup && saveMePopup->timeLeft >= 9) return;
    CloseSaveMe();
}

// Static, so the back key and the offer's expired clock can run it too; neither passes through the
// one-second guard in `OnClick`.
void SaveMeCancelButton::CloseSaveMe() {
    CloseOffer();
    SaveMeManager::SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}

void SaveMeCoinScreenButton::OnClick() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) return;
    // Uses `CloseOffer` and not `CloseSaveMe`: the revive is not skipped and the price is kept for
    // the offer queued behind the store.
    CloseOffer();
    ui->QueuePopup("CoinsUI_quick");
    ui->QueuePopup("SaveMePopup");
}

}  // namespace game
