/*
 * Turns reports of what the player did into progress on achievements and weekly tasks. Both kinds
 * pass through the same advance rule; achievements then get a log line, notice, badges and an
 * event, while weekly tasks only get a log line and one call to the change hook. Records whose
 * complete is not 0 are passed over, so one record completes once and a later report cannot undo a
 * claim.
 */
#include "game/progression/AchievesManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Services.h"
#include "game/screens/NotificationSystem.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

// While this hook is empty or answers null, weekly reports do nothing.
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
    // A sum of 90 with 20 added reaches 110 against an aim of 100: progress is cut back to 100 and
    // the record completes. For a single run x is still the amount, so a report of 60 after a best
    // of 80 leaves 80 and stays open.
    if (record.aim > x) return false;
    record.currentGoal = record.aim;
    record.complete = 1;
    return true;
}

void AchievesManager::DidAchivements(AchieveType type, int amount) {
    const std::vector<Achievements::Record>& records = achieves();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Achieves* record = records[i].get();
        if (record && record->type == type && record->complete == 0) Report(i, amount);
    }
}

void AchievesManager::DidAchivements(std::initializer_list<AchieveType> types, int amount) {
    // One walk finds every open record of any of the types; they are then advanced type after type, each
    // type's in catalogue order, as one report per type would.
    const std::vector<Achievements::Record>& records = achieves();
    engine::ScratchVector<std::pair<std::size_t, std::size_t>> found;  // (the type's place, the record's index)
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Achieves* record = records[i].get();
        if (!record || record->complete != 0) continue;
        std::size_t place = 0;
        for (AchieveType t : types) {
            if (record->type == t) found->push_back({place, i});
            ++place;
        }
    }
    // With the second type found at record 5 and the first at record 7, the pairs (1,5) and (0,7)
    // are reordered to report 7 before 5. The stable sort keeps catalogue order within a type.
    std::stable_sort(found->begin(), found->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, i] : *found) {
        // Event handlers run inside each report, so the stored index is checked against the
        // current array again before use.
        const Achieves* record = i < achieves().size() ? achieves()[i].get() : nullptr;
        // A type named twice finds its records completed by the first report.
        if (record && record->complete == 0) Report(i, amount);
    }
}

void AchievesManager::Report(std::size_t index, int amount) {
    Achieves& record = *achieves()[index];
    if (Advance(record, amount)) {
        engine::Log::Info("Achievement: \"" + record.achieveDes + "\" completed");
        // Without a slide controller or a screen controller the progress still counts; just that
        // part of the display is left out.
        if (UISliderInController* slides = UISliderInController::Instance()) slides->OnAchieveCompleted(record.achieveDes);
        NotificationSystem& badges = NotificationSystem::Instance();
        badges.SetAchieveCompleted(true);
        if (UIScreenController* ui = UIScreenController::Instance()) {
            const std::string top = ui->GetTopScreenName();
            badges.SetNotificationIconsForThisPage(top, ui->GetScreenFromCache(top), false);
        }
    }
    onAchievementUpdated.Raise(index);
}

void AchievesManager::DidWeeklyTasks(AchieveType type, int amount) {
    std::vector<Achieves>* tasks = currentWeeklyTasks ? currentWeeklyTasks() : nullptr;
    if (!tasks) return;
    bool changed = false;
    for (Achieves& task : *tasks) {
        if (task.type != type || task.complete != 0) continue;
        // A single-run report below the best so far changes nothing, and comparing with the old
        // progress keeps it from calling the hook.
        const float before = task.currentGoal;
        if (Advance(task, amount)) engine::Log::Info("Weekly task: \"" + task.achieveDes + "\" completed");
        changed = changed || task.currentGoal != before || task.complete != 0;
    }
    if (changed && weeklyTasksChanged) weeklyTasksChanged();
}

}  // namespace game
