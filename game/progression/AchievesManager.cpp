#include "game/progression/AchievesManager.h"

#include "engine/core/Services.h"
#include "game/screens/NotificationSystem.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

std::function<std::vector<Achieves>*()> AchievesManager::currentWeeklyTasks;

AchievesManager& AchievesManager::Instance() { return engine::Services::Get<AchievesManager>(); }

const std::vector<Achievements::Record>& AchievesManager::achieves() {
    if (achieves_.empty()) achieves_ = Achievements::achievementArray;
    return achieves_;
}

bool AchievesManager::Advance(Achieves& record, int amount) {
    float x = static_cast<float>(amount);
    if (record.singleRun) {
        if (x > record.currentGoal) record.currentGoal = x;
    } else {
        record.currentGoal += x;
        x = record.currentGoal;
    }
    if (record.aim > x) return false;
    record.currentGoal = record.aim;
    record.complete = 1;
    return true;
}

void AchievesManager::DidAchivements(AchieveType type, int amount) {
    const std::vector<Achievements::Record>& records = achieves();
    for (std::size_t i = 0; i < records.size(); ++i) {
        Achieves* record = records[i].get();
        if (!record || record->type != type || record->complete != 0) continue;
        if (Advance(*record, amount)) {
            if (UISliderInController* slides = UISliderInController::Instance())
                slides->OnAchieveCompleted(record->achieveDes);
            NotificationSystem& badges = NotificationSystem::Instance();
            badges.SetAchieveCompleted(true);
            if (UIScreenController* ui = UIScreenController::Instance()) {
                const std::string top = ui->GetTopScreenName();
                badges.SetNotificationIconsForThisPage(top, ui->GetScreenFromCache(top), false);
            }
        }
        onAchievementUpdated.Raise(i);
    }
}

void AchievesManager::DidWeeklyTasks(AchieveType type, int amount) {
    std::vector<Achieves>* tasks = currentWeeklyTasks ? currentWeeklyTasks() : nullptr;
    if (!tasks) return;
    for (Achieves& task : *tasks)
        if (task.type == type && task.complete == 0) Advance(task, amount);
}

}  // namespace game
