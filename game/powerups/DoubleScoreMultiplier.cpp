/*
 * Doubles the score for as long as the power-up's timer runs, by switching a flag in the player
 * profile. Begin calls Before to set the flag and the looks, updates the remaining share of time
 * at each step, and calls After to undo both. Unlike a scene component, the single instance comes
 * from the service registry.
 */
#include "game/powerups/DoubleScoreMultiplier.h"

#include "engine/core/Services.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"

namespace game {

DoubleScoreMultiplier* DoubleScoreMultiplier::Instance() { return &engine::Services::Get<DoubleScoreMultiplier>(); }

// Dropping the routine skips After, so the profile flag has to be cleared here or the score would
// stay doubled.
void DoubleScoreMultiplier::Reset() { PlayerInfo::Instance().SetDoubleScore(false); }

void DoubleScoreMultiplier::Before() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    isPaused = false;
    stop = NONE;
    Powerup = stats.RegisterPowerup(PropType::doubleMultiplier);
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayDoubleScore(true);
    PlayerInfo::Instance().SetDoubleScore(true);
    isActive = true;
    ratio = 1;
    worn::LogStart(*this, Powerup->timeLeft);
}

void DoubleScoreMultiplier::After() {
    isActive = false;
    PlayerInfo::Instance().SetDoubleScore(false);
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayDoubleScore(false);
    // Only a timer that ran out plays the sound, not an early stop.
    if (Powerup->timeLeft <= 0) {
        if (powerDownSound.Clip.empty()) powerDownSound = SoundCatalogue::Info("powerdown");
        worn::PlayOnce(powerDownSound);
    }
    worn::LogEnd(*this, stop);
}

engine::Routine DoubleScoreMultiplier::Begin() {
    Before();
    // Taken once, after Before has registered the power-up, as the base for ratio: 4 seconds left
    // of 10 gives 0.4.
    const float duration = Powerup->timeLeft;
    while (Powerup->timeLeft > 0 && stop == NONE) {
        ratio = duration > 0 ? Powerup->timeLeft / duration : 0;
        co_yield 0;
    }
    After();
}

}  // namespace game
