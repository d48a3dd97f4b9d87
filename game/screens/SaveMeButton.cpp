#include "game/screens/SaveMeButton.h"

#include "engine/core/Log.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/ui/UIScreenController.h"

namespace game {

void SaveMeButton::ReviveGameSuc() {
    UIScreenController* ui = UIScreenController::Instance();
    auto* hud = ui ? dynamic_cast<IngameScreen*>(ui->GetScreenFromCache(ui->GetTopScreenName())) : nullptr;
    if (hud)
        hud->SetPauseButtonVisibility(true);
    else
        engine::Log::Error("IngameScreen == NULL");
    if (SaveMeManager::sendRevive) SaveMeManager::sendRevive();
    SaveMeManager::IncrementNumberOfUsedKeys();
    if (ui) ui->ClosePopup();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;

    const int revives = SaveMeManager::GetNumberOfSavMe();
    AchievesManager& achieves = AchievesManager::Instance();
    for (AchieveType t : {AchieveType::CheatDeath, AchieveType::DoubleResurrection, AchieveType::_9Lives})
        achieves.DidAchivements(t, revives);
    for (AchieveType t : {AchieveType::UserSaveMe1, AchieveType::UserSaveMe2, AchieveType::UserSaveMe3})
        achieves.DidWeeklyTasks(t, revives);
}

}  // namespace game
