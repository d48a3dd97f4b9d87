/*
 * Fills the missions popup from the shared task rows and handles the daily skip. Show refreshes
 * the contents and then clears the task badge; RefreshContents does its work only when the rows
 * report a change. A skip click asks for a video, whose reward calls GrantSkip. That reports
 * progress to the task manager, stores the day when the task was completed and refreshes the
 * popup, which then hides the skip buttons.
 */
#include "game/screens/TaskPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/DateTime.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

void Write(engine::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string TaskPopup::TodayName() {
    // Index 0 is Sunday, so DayOfWeek must give 0 to 6. The names double as the stored value of
    // "CurrentDayTask", so translating them would break the comparison in RefreshContents.
    static constexpr const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[DateTime::Now().DayOfWeek()];
}

void TaskPopup::Awake() {
    Write(popupMainTitleLabel, Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE));
    Write(rewardLabel, Strings::Get(LanguageKey::TASK_POPUP_REWARD));
}

void TaskPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo::Instance().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    RefreshContents();
    NotificationSystem& badges = NotificationSystem::Instance();
    // Cleared before the page's icons are set again below.
    badges.SetTaskSetCompleted(false);
    if (UIScreenController* ui = UIScreenController::Instance()) {
        const std::string top = ui->GetTopScreenName();
        badges.SetNotificationIconsForThisPage(top, ui->GetScreenFromCache(top), false);
    }
    QelmoSdk::Instance().CheckSwitchAd();
}

void TaskPopup::RefreshContents() {
    // Unchanged rows end the refresh here, so the skip offer is not drawn by lot again either.
    if (!rows.Refresh(*this)) return;
    int done = 0;
    for (const TasksManager::TaskInfo& t : rows._currentTasks) done += t.complete ? 1 : 0;
    // With two of three tasks done the bar gets about 0.67, and the label's format receives the
    // same fraction.
    if (progressSlider) progressSlider->SetValue(static_cast<float>(done) / 3.0f);
    Write(progressLabel,
          engine::TextFormat::Format(Strings::Get(LanguageKey::TASK_POPUP_PROGRESS_DONE), {static_cast<double>(done) / 3.0}));
    Write(SetLabel, Strings::Get(LanguageKey::TASK_POPUP_TASK_SET_NUMBER) + " " +
                        std::to_string(PlayerInfo::Instance().taskCompletedSum()));
    // Today's skip is already used, so all its buttons go.
    if (engine::KeyValueStore::Instance().GetString("CurrentDayTask") == TodayName()) {
        for (engine::UISprite* s : skip)
            if (s) s->gameObject().SetActive(false);
    } else {
        // One draw picks the slot to offer: below 50 the first task, otherwise the second. If the
        // picked task is already complete, no button is switched on.
        const int r = engine::Random::RangeInt(1, 100);
        if (r < 50 && !rows._currentTasks[0].complete && skip[0]) skip[0]->gameObject().SetActive(true);
        if (r >= 50 && !rows._currentTasks[1].complete && skip[1]) skip[1]->gameObject().SetActive(true);
    }
    const bool capped = PlayerInfo::Instance().rawMultiplier() >= 30;
    Write(RewardExplanationLine1, Strings::Get(capped ? LanguageKey::TASK_POPUP_SUPER : LanguageKey::TASK_POPUP_SCORE));
    Write(RewardExplanationLine2,
          Strings::Get(capped ? LanguageKey::TASK_POPUP_MYSTERY_BOX : LanguageKey::TASK_POPUP_MULTIPLIER));
    rows.ShowGoal();
}

void TaskPopup::OnClickSkip(int slot) {
    // A second click while a video is pending must not request another one.
    if (slot < 0 || slot > 2 || skipVideo_.waiting()) return;
    // The skip is granted once the video has been watched to its end, not when it is asked for.
    skipVideo_.Request(6, [this, slot] { GrantSkip(slot); });
}

bool TaskPopup::GrantSkip(int slot) {
    TasksManager& tasks = TasksManager::Instance();
    // Read afresh, because the task may have moved on or been completed while the video ran. The
    // rows' cache is not touched, so the refresh at the end still sees the change.
    rows._currentTasks = tasks.GetTaskInfo();
    // A copy, so the values stay as they were before the report below.
    const TasksManager::TaskInfo info = rows._currentTasks[static_cast<std::size_t>(slot)];
    if (info.complete) return false;
    // Reports more than the whole aim, so a counting task is passed whatever its progress: an aim
    // of 50 reports 60.
    tasks.PlayerDidThis(info.taskTemplate.taskTarget, info.task.aim + 10, -1, true);
    // Asks the manager again, since info still holds the state from before the report.
    const bool done = tasks.GetTaskInfo()[static_cast<std::size_t>(slot)].complete;
    if (done) {
        engine::KeyValueStore& store = engine::KeyValueStore::Instance();
        store.SetInt("taskCompletedSum", store.GetInt("taskCompletedSum") + 1);
        store.SetString("CurrentDayTask", TodayName());
    } else {
        // A task that must stay below or at a count is not completed by the skip's report: the day's skip
        // is kept for another task.
        engine::Log::Info("TaskPopup: the skip could not complete task " + std::to_string(slot + 1) +
                          "; the day's skip is kept.");
    }
    // Comes after the store is written, because the refresh reads "CurrentDayTask" to decide on
    // the skip buttons.
    RefreshContents();
    return done;
}

}  // namespace game
