// The run statistics' power-up timers.
#include "engine/core/Time.h"
#include "game/powerups/Helmet.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/screens/IngameScreen.h"

namespace game {

// Progress is removed first so that the task holds the present number of timers and not a running
// sum: going from 3 to 2 must leave 2, not 5.
void GameStats::ReportActivePowerups() {
    TasksManager& tasks = TasksManager::Instance();
    tasks.RemoveProgressForThis(TaskTarget::ActivePowerups);
    tasks.PlayerDidThis(TaskTarget::ActivePowerups, static_cast<int>(activePowerups_.size()));
}

std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type) {
    auto record = std::make_shared<ActiveProp>();
    record->type = type;
    record->timeActivated = engine::Time::time();
    const IngameScreen* hud = IngameScreen::instance;
    record->timeLeft = hud && hud->inSkillTime ? hud->SkillTime - 1 : PlayerInfo::Instance().GetPowerupDuration(type);
    if (type == PropType::headstart2000) {
        // Overrides the duration chosen above. The record still counts as active until the next
        // unpaused update with a positive deltaTime removes it.
        record->timeLeft = 0;
        AchievesManager& a = AchievesManager::Instance();
        a.DidAchivements(AchieveType::HeadStart, 1);
        a.DidAchivements(AchieveType::SpeedyStart, 1);
        for (AchieveType w : {AchieveType::UserHeadSprint1, AchieveType::UserHeadSprint2, AchieveType::UserHeadSprint3})
            a.DidWeeklyTasks(w, 1);
    }
    // Walks backwards so that an erase doesn't shift entries still to be visited. A replaced
    // record may live on with its holder, but its time no longer runs.
    for (std::size_t i = activePowerups_.size(); i-- > 0;)
        if (activePowerups_[i]->type == type) activePowerups_.erase(activePowerups_.begin() + static_cast<std::ptrdiff_t>(i));
    AddScoreForPickup(type);
    activePowerups_.push_back(record);
    ReportActivePowerups();
    return record;
}

void GameStats::UpdatePowerupTimes(float deltaTime) {
    if (pausePowerups) return;
    const Game* game = Game::Instance();
    const bool flying = game && game->IsInFlypackMode();
    const bool sprinting = game && game->IsInSprintMode();
    const bool springing = game && game->IsInSpringJumpMode();
    const bool noState = !game || !game->GetCharacterState();
    Helmet* board = Helmet::Instance();
    // Backwards again, because expired timers are erased inside the loop.
    for (std::size_t i = activePowerups_.size(); i-- > 0;) {
        ActiveProp& p = *activePowerups_[i];
        const bool worn = p.type == PropType::helmet || p.type == PropType::shield;
        if (worn && (flying || sprinting || springing || noState)) continue;
        // The shield's time is held while the hoverboard is active and goes on afterwards from
        // where it stood.
        if (p.type == PropType::shield && board && board->isActive) continue;
        p.timeLeft -= deltaTime;
        if (p.timeLeft >= 0) continue;
        // The time keeps falling below zero meanwhile, so the timer goes at the first update after
        // the state has ended.
        if ((p.type == PropType::flypack && flying) || (p.type == PropType::sprint && sprinting)) continue;
        if (p.type == PropType::helmet) {
            // With a particle delay of 1 and a cool-down of 4, the record stays until timeLeft
            // reaches -5; only then is the board allowed again.
            const float tail = (board ? board->WaitForParticlesDelay : 0.0f) + PlayerInfo::Instance().GetHelmCoolDown();
            if (p.timeLeft > -tail) continue;
            if (board) {
                board->isActive = false;
                board->isInCooldown = false;
                board->isAllowed = true;
            }
        }
        activePowerups_.erase(activePowerups_.begin() + static_cast<std::ptrdiff_t>(i));
        ReportActivePowerups();
    }
}

void GameStats::ClearPowerups() {
    activePowerups_.clear();
    TasksManager::Instance().RemoveProgressForThis(TaskTarget::ActivePowerups);
}

void GameStats::RemoveHoverHelmPowerup() {
    // Only the time is zeroed. The next update that counts it down starts the cool-down, so the
    // entry must not be erased here.
    for (const auto& p : activePowerups_)
        if (p->type == PropType::helmet) p->timeLeft = 0;
}

void GameStats::RemoveShieldPowerup() {
    // The entry itself leaves the list in UpdatePowerupTimes, which also reports the new count.
    for (const auto& p : activePowerups_)
        if (p->type == PropType::shield) p->timeLeft = 0;
}

}  // namespace game
