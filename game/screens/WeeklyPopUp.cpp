/*
 * Keeps three weekly tasks in the player's profile and shows them in the popup's slots. A task's
 * complete value drives everything: 0 is still open, 1 is reached and waiting to be claimed, 2 is
 * claimed. Opening the popup draws new tasks when the stored week is not the current one, and a
 * watched video can swap the open ones. Each change is made on a separate list and stored whole,
 * after which the slots are drawn from the profile again.
 */
#include "game/screens/WeeklyPopUp.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/profile/Globals.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"
#include "game/screens/TaskPopup.h"
#include "game/services/DateManager.h"

namespace game {
namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

constexpr int kDrawTries = 64;

/// The draws have a generator of their own, seeded from the day (UTC) of its first use: a seeded run's
/// track is never moved by the opening of this popup, and a day's draws can be played again.
int DrawIndex(int count) {
    static engine::Random generator(Globals::DrawSeedOr(static_cast<std::uint32_t>(engine::WallClock::UnixSeconds() / 86400)));
    return generator.Range(0, count);
}

}  // namespace

std::string WeeklyPopUp::WeekOf(const DateTime& local) {
    // Names a week by its Monday. DayOfWeek counts from Sunday as 0, so Sunday goes back (0 + 6) %
    // 7 = 6 days, Wednesday 2 and Monday none.
    const DateTime monday = local.Date().AddDays(-((local.DayOfWeek() + 6) % 7));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", monday.Year(), monday.Month(), monday.Day());
    return text;
}

// Any one reason is enough: no draw recorded, a list that is not three long, or a draw from
// another week.
bool WeeklyPopUp::DrawDue() {
    return Store().GetInt("initWeekly") != 1 || PlayerInfo::Instance().CurrentWeeklyTaks().size() != 3 ||
           Store().GetString("WeeklyDrawWeek") != WeekOf(DateTime::Now());
}

// The catalogue must not be empty, which the callers check beforehand. With first given, a draw of
// its type is repeated up to kDrawTries times; if the catalogue has no other type, the last draw
// is used all the same.
Achieves WeeklyPopUp::DrawFromCatalogue(const Achieves* first) {
    const std::vector<Achieves>& catalogue = Achievements::weeklyTasks;
    Achieves drawn;
    for (int i = 0; i < kDrawTries; ++i) {
        drawn = catalogue[static_cast<std::size_t>(DrawIndex(static_cast<int>(catalogue.size())))];
        if (!first || drawn.type != first->type) break;
    }
    return drawn;
}

void WeeklyPopUp::InitWeeklyTasks() {
    if (Achievements::weeklyTasks.empty()) {
        engine::Log::Warning("WeeklyPopUp: no weekly-task catalogue; no tasks are drawn.");
        return;
    }
    if (refreshButton) refreshButton->SetActive(true);
    const std::vector<Achieves>& old = PlayerInfo::Instance().CurrentWeeklyTaks();
    std::vector<Achieves> tasks;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < old.size() && old[i].complete == 1)
            tasks.push_back(old[i]);  // reached and not claimed: the player keeps what was earned
        else
            tasks.push_back(DrawFromCatalogue(tasks.empty() ? nullptr : &tasks.front()));
    }
    PlayerInfo::Instance().SetCurrentWeeklyTaks(std::move(tasks));
    Store().SetInt("initWeekly", 1);
    Store().SetString("WeeklyDrawWeek", WeekOf(DateTime::Now()));
}

void WeeklyPopUp::OnEnable() {
    // Tasks the start drew for a profile without any are this week's: kept with their progress.
    if (PlayerInfo::Instance().CurrentWeeklyTaks().size() == 3 && Store().GetString("WeeklyDrawWeek").empty()) {
        Store().SetString("WeeklyDrawWeek", WeekOf(DateTime::Now()));
        Store().SetInt("initWeekly", 1);
    }
    if (DrawDue()) InitWeeklyTasks();
    CheckWeeklyTaskComplete();
    InitWeeklyTasksInfo();
    if (refreshButton && Store().GetInt("WeeklyReClick") >= 3 &&
        Store().GetString("CurrentDayWeekly") == TaskPopup::TodayName())
        refreshButton->SetActive(false);
}

void WeeklyPopUp::LateUpdate() {
    if (!timeLbl) return;
    std::string left = DateManager::TopRunRemainTimeToString();
    // Without the leaderboard's clock, the time until these tasks are drawn again: the local week's end.
    if (left.empty()) left = DateManager::RemainTimeToString(DateManager::CalcRemainTimeToWeekend(DateTime::Now(), false));
    timeLbl->SetText(left);
}

void WeeklyPopUp::CheckWeeklyTaskComplete() {
    const std::vector<Achieves>& tasks = PlayerInfo::Instance().CurrentWeeklyTaks();
    int claimed = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot without a task counts as claimed, so with two tasks in the list, claiming both
        // already hides the refresh button.
        const int complete = i < tasks.size() ? tasks[i].complete : 2;
        slots[i].ApplyState(complete);
        claimed += complete == 2 ? 1 : 0;
    }
    if (claimed > 2 && refreshButton) refreshButton->SetActive(false);
}

void WeeklyPopUp::InitWeeklyTasksInfo() {
    const std::vector<Achieves>& tasks = PlayerInfo::Instance().CurrentWeeklyTaks();
    for (std::size_t i = 0; i < slots.size() && i < tasks.size(); ++i) slots[i].Draw(tasks[i]);
}

// Compares with the stored list, not with a copy being edited, and only with its first task.
bool WeeklyPopUp::CheckWeeklyRepeat(const Achieves& task) {
    const std::vector<Achieves>& tasks = PlayerInfo::Instance().CurrentWeeklyTaks();
    return !tasks.empty() && task.type == tasks.front().type;
}

void WeeklyPopUp::OnClickRefresh() {
    // No second video is requested while one is awaited, and none without a catalogue to draw
    // from.
    if (TaskPopup::TodayName() != Store().GetString("CurrentDayWeekly") && !refreshVideo_.waiting() &&
        !Achievements::weeklyTasks.empty())
        refreshVideo_.Request(6, [this] { GrantRefresh(); });
    LimitRefreshes();
}

void WeeklyPopUp::GrantRefresh() {
    std::vector<Achieves> tasks = PlayerInfo::Instance().CurrentWeeklyTaks();
    for (Achieves& task : tasks) {
        if (task.complete != 0) continue;
        const Achieves drawn = DrawFromCatalogue(nullptr);
        // A draw of the same type as the stored first task is dropped and the slot keeps its old
        // task, so a refresh can leave a task unchanged.
        if (!CheckWeeklyRepeat(drawn)) task = drawn;
    }
    PlayerInfo::Instance().SetCurrentWeeklyTaks(std::move(tasks));
    CheckWeeklyTaskComplete();
    InitWeeklyTasksInfo();
    // Counted before the limit is checked, so the third grant itself stores the day and hides the
    // button.
    Store().SetInt("WeeklyReClick", Store().GetInt("WeeklyReClick") + 1);
    LimitRefreshes();
}

void WeeklyPopUp::LimitRefreshes() {
    if (Store().GetInt("WeeklyReClick") < 3) return;
    Store().SetString("CurrentDayWeekly", TaskPopup::TodayName());
    if (refreshButton) refreshButton->SetActive(false);
}

void WeeklyPopUp::OnClickGetTaskReward(int slot) {
    std::vector<Achieves> tasks = PlayerInfo::Instance().CurrentWeeklyTaks();
    const auto i = static_cast<std::size_t>(slot - 1);
    // Slots count from 1, so slot 1 is index 0. Slot 0 would wrap to a huge index, but it is
    // refused here before the list is read.
    if (slot < 1 || i >= tasks.size() || tasks[i].complete != 1) return;
    AchieveRow::Pay(tasks[i]);
    // Stored as claimed, the task fails the check above on another click, so its reward is paid
    // once.
    tasks[i].complete = 2;
    PlayerInfo::Instance().SetCurrentWeeklyTaks(std::move(tasks));
    CheckWeeklyTaskComplete();
}

}  // namespace game
