/*
 * Counts what the runner does during a run. `Start` hooks handlers to the events of the
 * `Character` on the same object, the handlers raise counters in the shared `GameStats`, and
 * `OnDestroy` drops the hooks, whose handlers hold a bare pointer to this component.
 */
#include "game/run/CharacterStats.h"

#include "engine/scene/GameObject.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"

namespace game {

void CharacterStats::Start() {
    stats_ = &GameStats::Instance();
    character_ = GetComponent<Character>();
    // Without a runner nothing is subscribed, so the handlers can use `character_` unchecked.
    if (!character_) return;
    connections_ += character_->OnChangeTrack.Add([this](Character::OnChangeTrackDirection) { ++stats_->trackChanges; });
    connections_ += character_->OnJump.Add([this] { stats_->SetJumps(stats_->jumps() + 1); });
    connections_ += character_->OnRoll.Add([this] {
        GameStats& s = *stats_;
        s.SetRolls(s.rolls() + 1);
        // The total is raised first, so a roll with an index outside 0 to 2 counts there only; one
        // at index 2 raises both the total and the right-track counter.
        switch (character_->trackIndex) {
            case 0: s.SetRollsLeftTrack(s.rollsLeftTrack() + 1); break;
            case 1: s.SetRollsCenterTrack(s.rollsCenterTrack() + 1); break;
            case 2: s.SetRollsRightTrack(s.rollsRightTrack() + 1); break;
            default: break;
        }
    });
    connections_ += character_->OnCriticalHit.Add([this](Character::CriticalHitType type) {
        GameStats& s = *stats_;
        switch (type) {
            // Falls into the next case: both kinds raise the gear counter.
            case Character::CriticalHitType::Scene:
            case Character::CriticalHitType::Gear: s.SetGearHit(s.gearHit() + 1); break;
            case Character::CriticalHitType::MovingTrain: s.SetMovingTrainHit(s.movingTrainHit() + 1); break;
            case Character::CriticalHitType::Fall: s.SetFall(s.fall() + 1); break;
            case Character::CriticalHitType::None: break;
        }
    });
    connections_ += character_->OnStumble.Add([] {});
}

void CharacterStats::OnDestroy() { connections_.Clear(); }

}  // namespace game
