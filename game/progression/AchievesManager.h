#pragma once
#include <cstddef>
#include <functional>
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

    /// Raised with the index of every achievement record a report reached, completed or not (the
    /// achievements list redraws that row).
    engine::Event<void(std::size_t)> onAchievementUpdated;

    static AchievesManager& Instance();

    /// The records this service advances: taken from `Achievements` at the first use that finds them and
    /// kept from then on, also after `Achievements` reloads its file.
    const std::vector<Achievements::Record>& achieves();

    /// Goes on with these records (the achievements screen's reload, after it wrote the ones held here).
    void Follow(std::vector<Achievements::Record> records) { achieves_ = std::move(records); }

    /// For every open achievement of that type, in catalogue order: a single-run one keeps the larger of
    /// its progress and amount, any other adds amount; at the aim it completes (progress = aim, complete
    /// 1), queues a notice with its description and raises the badges.
    void DidAchivements(AchieveType type, int amount);
    /// The same rules for the player's current weekly tasks, without notice and badges.
    void DidWeeklyTasks(AchieveType type, int amount);

    /// One report applied to one record; answers whether it completed now.
    static bool Advance(Achieves& record, int amount);

private:
    std::vector<Achievements::Record> achieves_;
};

}  // namespace game
