/*
 * Wears the super shoes for as long as their registered power-up has time left. The pickup adds
 * them to the runner's attachments; Begin then puts them on through Before, waits frame by frame,
 * and takes them off through After. The wait only reads the time left and the stop flag, so the
 * countdown and an early stop both come from outside the loop.
 */
#include "game/powerups/SuperShoes.h"

#include "engine/core/Time.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/LongMagnet.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/Pickups.h"
#include "game/powerups/RideLooks.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Utils.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"

namespace game {

SuperShoes* SuperShoes::instance_ = nullptr;

SuperShoes* SuperShoes::Instance() {
    if (!instance_) instance_ = Utils::FindObject<SuperShoes>();
    return instance_;
}

void SuperShoes::Awake() { instance_ = this; }

void SuperShoes::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SuperShoes::Before() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::supershoes);
    isPaused = false;
    isActive = true;
    if (LongMagnet* magnet = LongMagnet::Instance()) magnet->Activate();
    if (CharacterModel* model = worn::Model()) rides::ShowSuperShoes(&model->transform(), true);
    OnSwitchToSuperShoes.Raise();
    // A stop left over from the last wearing would end the loop in Begin before its first frame.
    stop = NONE;
    worn::LogStart(*this, Powerup->timeLeft);
}

void SuperShoes::After() {
    timeActiveInARow = 0;
    // Cleared before the magnet is asked to switch off, so that the shoes no longer count as worn
    // from here on.
    isActive = false;
    if (LongMagnet* magnet = LongMagnet::Instance()) magnet->DeactivateUnlessNeeded();
    if (CharacterModel* model = worn::Model()) rides::ShowSuperShoes(&model->transform(), false);
    // The sound belongs to time running out; shoes stopped early with time left come off silently.
    // The clip is looked up on first need and kept.
    if (Powerup && Powerup->timeLeft <= 0) {
        if (powerDownSound.Clip.empty()) powerDownSound = SoundCatalogue::Info("powerdown");
        worn::PlayOnce(powerDownSound);
    }
    SuperShoesOnStop.Raise();
    worn::LogEnd(*this, stop);
}

engine::Routine SuperShoes::Begin() {
    Before();
    while (Powerup->timeLeft > 0 && stop == NONE) {
        // A pause holds back only the counter and its event. Time running out or a stop still ends
        // the wearing while paused.
        if (!isPaused) {
            timeActiveInARow += engine::Time::deltaTime();
            OnSupershoesTimeActiveChange.Raise();
        }
        co_yield 0;
    }
    After();
}

void SuperShoesPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    if (effects) effects->PickedupPowerUp();
    // Nothing else would ever start them: the pickup puts them on.
    if (Game* game = Game::Instance(); game && game->Attachment())
        if (SuperShoes* shoes = SuperShoes::Instance()) game->Attachment()->Add(*shoes);
    PowerupPickups::Count(PropType::supershoes);
    IPickup::NotifyPickup(effects);
}

}  // namespace game
