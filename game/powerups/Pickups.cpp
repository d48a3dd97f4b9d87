/*
 * Carries out what happens when the runner takes a pickup. Each NotifyPickup checks canPickup
 * first, then updates rewards, run counters or the character's state, and calls the IPickup base
 * last. The worn power-ups share Wear, which receives the counter's getter and setter as member
 * pointers, so they differ only in the attachment, kind and accessors they pass. SuperChestPickup
 * stands apart: its canPickup is raised by the activation of its track object and lowered by its
 * own OnPickup.
 */
#include "game/powerups/Pickups.h"

#include "engine/core/Log.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Tramcar.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/RewardManager.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/track/TrackObject.h"

namespace game {

namespace {

// Null effects are accepted, so a pickup can be taken without the flash.
void Flash(PickupParticles* effects) {
    if (effects) effects->PickedupPowerUp();
}

/// A worn power-up's pickup: the power-up added to the run's collection, its run counter, the flash.
void Wear(CharacterAttachment* attachment, PropType kind, int (GameStats::*count)() const,
          void (GameStats::*setCount)(int), PickupParticles* effects) {
    // With no run, no collection or no attachment nothing is worn, yet the counter, the flash and
    // the count below still happen.
    Game* game = Game::Instance();
    if (game && game->Attachment() && attachment) game->Attachment()->Add(*attachment);
    // Reads through one member pointer and writes one more through the other, so both must belong
    // to the same counter.
    GameStats& stats = GameStats::Instance();
    (stats.*setCount)((stats.*count)() + 1);
    Flash(effects);
    PowerupPickups::Count(kind);
}

}  // namespace

// Chests and gems do not come through here: they write their own log line and leave taken
// unchanged.
void PowerupPickups::Count(PropType kind) {
    ++taken;
    engine::Log::Info("Pickup: " + std::string(PropTypeName(kind)));
}

void ChestPickup::NotifyPickup(PickupParticles* effects) {
    // Returns before a reward is queued, so a repeated notification pays nothing once canPickup is
    // false.
    if (!canPickup) return;
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    GameStats& stats = GameStats::Instance();
    stats.SetChestPickups(stats.chestPickups() + 1);
    Flash(effects);
    stats.AddScoreForPickup(PropType::chest);
    engine::Log::Info("Pickup: chest");
    IPickup::NotifyPickup(effects);
}

void PickupSuperChest::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
    GameStats& stats = GameStats::Instance();
    stats.SetSuperChestPickups(stats.superChestPickups() + 1);
    Flash(effects);
    engine::Log::Info("Pickup: super chest");
    IPickup::NotifyPickup(effects);
}

void GemPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.AddSaveGemToUnlock();
    GameStats& stats = GameStats::Instance();
    stats.SetSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    // One gem raises two run counters and, below, the profile's KeysCollected statistic, each by
    // one.
    stats.SetGems(stats.gems() + 1);
    Flash(effects);
    profile.stats().Add(Stat::KeysCollected, 1);
    engine::Log::Info("Pickup: gem");
    IPickup::NotifyPickup(effects);
}

void ShieldPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    Wear(Shield::Instance(), PropType::shield, &GameStats::shieldPickups, &GameStats::SetShieldPickups, effects);
    IPickup::NotifyPickup(effects);
}

void CoinMagnetPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    Wear(CoinMagnet::Instance(), PropType::coinmagnet, &GameStats::coinMagnetsPickups, &GameStats::SetCoinMagnetsPickups, effects);
    IPickup::NotifyPickup(effects);
}

void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    Wear(DoubleScoreMultiplier::Instance(), PropType::doubleMultiplier, &GameStats::doubleMultiplierPickups, &GameStats::SetDoubleMultiplierPickups, effects);
    IPickup::NotifyPickup(effects);
}

void FlypackPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    if (Game* game = Game::Instance()) game->PickupFlypack();
    Flash(effects);
    // An idle ride keeps its stop value; only a running one is told to end.
    if (Tramcar* ride = Tramcar::Instance(); ride && Tramcar::IsActive()) ride->stop = CharacterAttachment::STOP_NO_EFFECTS;
    PowerupPickups::Count(PropType::flypack);
    IPickup::NotifyPickup(effects);
}

void SprintPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    // Sprint raises the general power-up counter itself; for the shield, Shield::Begin does that
    // when the power-up starts.
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Flash(effects);
    if (Game* game = Game::Instance()) game->PickupSprint();
    PowerupPickups::Count(PropType::sprint);
    IPickup::NotifyPickup(effects);
}

void SuperChestPickup::Awake() {
    // The handler captures this and is added for good, so the component has to live as long as the
    // event can fire. Each activation makes the box takeable again after OnPickup has closed it.
    TrackObject::On(gameObject()).OnActivate.AddForever([this] { canPickup = true; });
}

void SuperChestPickup::OnPickup(PickupParticles* effects) {
    if (!canPickup) return;
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
    GameStats& stats = GameStats::Instance();
    stats.SetSuperChestPickups(stats.superChestPickups() + 1);
    Flash(effects);
    // There is no IPickup base to rely on here, so the flag is lowered directly and stays down
    // until the next activation.
    canPickup = false;
}

}  // namespace game
