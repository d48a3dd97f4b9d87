/*
 * Keeps the price and count of revives and settles a key purchase that was started from the offer.
 * The revive or skip goes to a hook if one is set, else to the scene's `Revive` object.
 * `IS_PURCHASE_MADE_FROM_INGAME` ties a purchase result to the offer: without it, success takes no
 * keys and failure skips no revive. Both outcomes also require the run's screen on top.
 */
#include "game/screens/SaveMeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksManager.h"
#include "game/run/Revive.h"
#include "game/screens/IngameScreen.h"
#include "game/ui/UIScreenController.h"

namespace game {

std::function<void()> SaveMeManager::sendRevive;
std::function<void()> SaveMeManager::sendSkipRevive;
bool SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
bool SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;

void SaveMeManager::SendRevive() {
    if (sendRevive)
        sendRevive();
    else if (Revive* r = Revive::Instance())
        r->SendRevive();
    else
        engine::Log::Warning("SaveMeManager: reviveInstance is null");
}

void SaveMeManager::SendSkipRevive() {
    if (sendSkipRevive)
        sendSkipRevive();
    else if (Revive* r = Revive::Instance())
        r->SendSkipRevive();
    else
        engine::Log::Warning("SaveMeManager: reviveInstance is null");
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    ++numberOfUsedSavMe_;
    // The revives of one run cost 1, 2, 4, then 8 keys. `ResetSaveMeForNewRun` resets only this
    // price, so the count above goes on across runs.
    numberOfUsedKeysInCurrentRun_ = numberOfUsedKeysInCurrentRun_ <= 0 ? 1 : numberOfUsedKeysInCurrentRun_ * 2;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) {
        engine::Log::Warning("SaveMeManager: UIScreenController instance null");
        return;
    }
    // A failed purchase made elsewhere leaves the revive alone; only the time scale below is
    // restored.
    if (ui->GetTopScreenName() == "IngameUI" && IS_PURCHASE_MADE_FROM_INGAME) {
        IS_PURCHASE_MADE_FROM_INGAME = false;
        IS_PURCHASE_RUNNING_INGAME = false;
        SendSkipRevive();
    }
    engine::Time::SetTimeScale(1);
}

bool SaveMeManager::SendReviveIfPurchaseSucceeded() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) {
        engine::Log::Warning("SaveMeManager: UIScreenController instance null");
        return false;
    }
    if (ui->GetTopScreenName() != "IngameUI" || !IS_PURCHASE_MADE_FROM_INGAME) return false;
    PlayerInfo& p = PlayerInfo::Instance();
    // Read before `IncrementNumberOfUsedKeys` doubles it. With a price of 4 and 5 keys held, 1 key
    // is left and the next price is 8.
    const int price = GetNumberOfKeysToSaveMe();
    // A revive is given only for the keys it costs: still short, the offer stays as it is.
    if (p.amountOfKeys() < price) {
        // Both flags stay set on this path, so a later call can still complete the revive once the
        // keys are there.
        engine::Log::Warning("SaveMeManager: still short of keys for the revive");
        return false;
    }
    p.SetAmountOfKeys(p.amountOfKeys() - price);
    TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, price);
    // Cleared before the revive starts, so a second call for the same purchase returns at the
    // check above and cannot charge again.
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    SendRevive();
    IncrementNumberOfUsedKeys();
    if (auto* hud = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache(ui->GetTopScreenName())))
        hud->SetPauseButtonVisibility(true);
    else
        engine::Log::Error("IngameScreen == NULL");
    return true;
}

void SaveMeManager::HasShownKeysPopup() { PlayerInfo::Instance().SetHasShownKeysPopup(true); }

bool SaveMeManager::IsSaveMePopupEnabled() { return PlayerInfo::Instance().isSaveMePopupEnabled(); }

// Unlike `ResetSaveMeForNewRun`, this also clears the revive count and the purchase flags; the two
// hooks stay as they are.
void SaveMeManager::ResetAll() {
    numberOfUsedKeysInCurrentRun_ = 1;
    numberOfUsedSavMe_ = 0;
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
}

}  // namespace game
