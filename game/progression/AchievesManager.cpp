#include "game/progression/AchievesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/screens/NotificationSystem.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

std::function<std::vector<Achieves>*()> AchievesManager::currentWeeklyTasks;
std::function<void()> AchievesManager::weeklyTasksChanged;

AchievesManager& AchievesManager::Instance() { return engine::Services::Get<AchievesManager>(); }

const std::vector<Achievements::Record>& AchievesManager::achieves() { return Achievements::achievementArray; }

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
            engine::Log::Info("Achievement: \"" + record->achieveDes + "\" completed");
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
    bool changed = false;
    for (Achieves& task : *tasks) {
        if (task.type != type || task.complete != 0) continue;
        const float before = task.currentGoal;
        if (Advance(task, amount)) engine::Log::Info("Weekly task: \"" + task.achieveDes + "\" completed");
        changed = changed || task.currentGoal != before || task.complete != 0;
    }
    if (changed && weeklyTasksChanged) weeklyTasksChanged();
}

}  // namespace game
