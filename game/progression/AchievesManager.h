#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Event.h"
#include "game/progression/AchieveType.h"
#include "game/progression/Achievements.h"
#include "game/progression/Achieves.h"

namespace game {

/// Advances achievements and weekly tasks from what the player did. One per application.
class AchievesManager {
public:
    /// The player's current weekly tasks (`PlayerInfo::CurrentWeeklyTaks`); wired by the profile.
    static std::function<std::vector<Achieves>*()> currentWeeklyTasks;
    /// Told when a report advanced a weekly task (the profile marks itself dirty); wired by the profile.
    static std::function<void()> weeklyTasksChanged;

    /// Raised with the index of every achievement record a report reached, completed or not (the
    /// achievements list redraws that row).
    engine::Event<void(std::size_t)> onAchievementUpdated;

    static AchievesManager& Instance();

    /// The records this service advances: always `Achievements`' current array, so that what it advances
    /// is what the achievements file saves, also after the file is loaded again.
    const std::vector<Achievements::Record>& achieves();

    /// For every open achievement of that type, in catalogue order: a single-run one keeps the larger of
    /// its progress and amount, any other adds amount; at the aim it completes (progress = aim, complete
    /// 1), queues a notice with its description and raises the badges.
    void DidAchivements(AchieveType type, int amount);
    /// The same report for each of the types in turn, with one walk of the records.
    void DidAchivements(std::initializer_list<AchieveType> types, int amount);
    /// The same rules for the player's current weekly tasks, without notice and badges.
    void DidWeeklyTasks(AchieveType type, int amount);

    /// One report applied to one record; answers whether it completed now.
    static bool Advance(Achieves& record, int amount);

private:
    /// Advances the open record at that index, with its notice and badges if it completes.
    void Report(std::size_t index, int amount);
};

}  // namespace game
