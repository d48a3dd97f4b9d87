#include "game/screens/SaveMeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/run/Revive.h"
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
    numberOfUsedKeysInCurrentRun_ = numberOfUsedKeysInCurrentRun_ <= 0 ? 1 : numberOfUsedKeysInCurrentRun_ * 2;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) {
        engine::Log::Warning("SaveMeManager: UIScreenController instance null");
        return;
    }
    if (ui->GetTopScreenName() == "IngameUI" && IS_PURCHASE_MADE_FROM_INGAME) {
        IS_PURCHASE_MADE_FROM_INGAME = false;
        IS_PURCHASE_RUNNING_INGAME = false;
        SendSkipRevive();
    }
    engine::Time::SetTimeScale(1);
}

void SaveMeManager::ResetAll() {
    numberOfUsedKeysInCurrentRun_ = 1;
    numberOfUsedSavMe_ = 0;
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
}

}  // namespace game
