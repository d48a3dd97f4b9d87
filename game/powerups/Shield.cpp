/*
 * Runs the shield as a coroutine: Begin registers its timer, shows the look and the loop sound,
 * then waits a frame at a time until the time is used up or stop is set. The ending takes all of
 * it away again and, unless STOP_NO_EFFECTS was asked for, plays the crash. Nothing here lowers
 * timeLeft; the loop only watches it.
 */
#include "game/powerups/Shield.h"

#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/run/GameStats.h"

namespace game {

namespace {

// A missing model or effects component is skipped, each without affecting the other.
void ShowShield(bool on) {
    if (CharacterModel* model = worn::Model(); model && model->shield) worn::Show(&model->shield->gameObject(), on);
    if (CharacterRenderingEffects* fx = worn::Effects()) {
        if (on)
            fx->PlayShield();
        else
            fx->DisplayShield();
    }
}

}  // namespace

Shield* Shield::Instance() { return &engine::Services::Get<Shield>(); }

engine::Routine Shield::Begin() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    powerup = stats.RegisterPowerup(PropType::shield);
    // Replaces the registered time after the fact, so it has to follow RegisterPowerup.
    if (Revive) powerup->timeLeft = kReviveSeconds;
    ShowShield(true);
    worn::Loop(LoopType::shield, true);
    isActive = true;
    isPaused = false;
    // Drops a stop left from an earlier run, which would otherwise end this one at once.
    stop = NONE;
    worn::LogStart(*this, powerup->timeLeft);
    while (powerup->timeLeft > 0 && stop == NONE) co_yield 0;

    isActive = false;
    worn::Loop(LoopType::shield, false);
    // Quietly too: nothing of the shield stays on the runner.
    ShowShield(false);
    stats.RemoveShieldPowerup();
    // Running out of time counts as a break too, not just an obstacle.
    if (stop != STOP_NO_EFFECTS) Explored();
    // A revive's shield that ended quietly must not make the next shield a short one.
    Revive = false;
    worn::LogEnd(*this, stop);
}

void Shield::Explored() {
    Revive = false;
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayShieldCrash();
    // Looked up on first use and then kept.
    if (powerdownClip.Clip.empty()) powerdownClip = SoundCatalogue::Info("powerdown");
    worn::PlayOnce(powerdownClip);
}

}  // namespace game
