#include "game/screens/TaskPopup.h"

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
    NotificationSystem::Instance().SetTaskSetCompleted(false);
}

void TaskPopup::RefreshContents() {
    if (!rows.Refresh(*this)) return;
    int done = 0;
    for (const TasksManager::TaskInfo& t : rows._currentTasks) done += t.complete ? 1 : 0;
    if (progressSlider) progressSlider->SetValue(static_cast<float>(done) / 3.0f);
    Write(progressLabel,
          engine::TextFormat::Format(Strings::Get(LanguageKey::TASK_POPUP_PROGRESS_DONE), {static_cast<double>(done) / 3.0}));
    Write(SetLabel, Strings::Get(LanguageKey::TASK_POPUP_TASK_SET_NUMBER) + " " +
                        std::to_string(PlayerInfo::Instance().taskCompletedSum()));
    if (engine::KeyValueStore::Instance().GetString("CurrentDayTask") == TodayName()) {
        for (engine::UISprite* s : skip)
            if (s) s->gameObject().SetActive(false);
    } else {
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
    if (slot < 0 || slot > 2) return;
    UIScreenController* ui = UIScreenController::Instance();
    if (!UIScreenController::CheckNetwork()) {
        if (ui) ui->PushPopup("NoNetworkPopup");
        return;
    }
    QelmoSdk& sdk = QelmoSdk::Instance();
    if (!sdk.HasRewardAd()) {
        if (UISliderInController* slides = UISliderInController::Instance()) slides->OnNetErrorPickedUp();
        return;
    }
    sdk.ShowRewardAd(6);
    TasksManager& tasks = TasksManager::Instance();
    rows._currentTasks = tasks.GetTaskInfo();
    const TasksManager::TaskInfo& info = rows._currentTasks[static_cast<std::size_t>(slot)];
    tasks.PlayerDidThis(info.taskTemplate.taskTarget, info.task.aim + 10, -1, true);
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.SetInt("taskCompletedSum", store.GetInt("taskCompletedSum") + 1);
    store.SetString("CurrentDayTask", TodayName());
    RefreshContents();
}

}  // namespace game
