/*
 * Runs a coin from laying to pickup. `Awake` records the rest positions and the two renderers,
 * `OnActivate` puts the parts back, `ChangeMats` switches the materials once, and `OnDeactivate`
 * switches them back for the next laying. `NotifyPickup` pays the coin into the run's stats, the
 * HUD and the achievements, then hides it and blocks a second payment.
 */
#include "game/track/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/PickupParticles.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/progression/AchieveType.h"
#include "game/progression/AchievesManager.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/screens/IngameScreen.h"
#include "game/track/Glow.h"

namespace game {

void Coin::Awake() {
    gameStats = &GameStats::Instance();
    pivot = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (pivot) initialPivotPosition = pivot->localPosition();
    if (glow) {
        glow->SetUp();
        initialGlowPosition = glow->transform().localPosition();
        glowRender = glow->meshRenderer;
    }
    IPickup::Awake();
    // Either renderer may be null, which is why the loops that update materials test `render`
    // first.
    renders[0].render = meshRenderer;
    renders[1].render = glowRender;
    // Made with the fading look: that is how a coin far ahead is first seen.
    renders[0].UsingOpaque = renders[1].UsingOpaque = false;
    for (TrackPiece::TrackRenderer& r : renders) r.ReservePartners();
}

void Coin::OnActivate() {
    IPickup::OnActivate();
    if (pivot) pivot->SetLocalPosition(initialPivotPosition);
    if (glow) glow->transform().SetLocalPosition(initialGlowPosition);
}

void Coin::OnDeactivate() {
    IPickup::OnDeactivate();
    for (TrackPiece::TrackRenderer& r : renders)
        if (r.render) r.UpdateMaterials(false);
    // Cleared along with the materials, or `ChangeMats` would return early at the next laying and
    // leave the coin with its first look.
    hasChanged = false;
}

void Coin::ChangeMats() {
    if (hasChanged) return;
    for (TrackPiece::TrackRenderer& r : renders)
        if (r.render) r.UpdateMaterials(true);
    hasChanged = true;
}

void Coin::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    if (!character) character = Character::Instance();
    GameStats& stats = gameStats ? *gameStats : GameStats::Instance();
    // Doubling reaches the coin total, the HUD and the achievements, while the air and lane counts
    // use plain `worth`: a coin worth 1 with double coins adds 2 to the total and 1 to its lane.
    const int amount = PlayerInfo::Instance().hasDoubleCoins() ? worth * 2 : worth;
    stats.SetCoins(SaturatingAdd(stats.coins(), amount));
    collectedTotal += amount;
    if (IngameScreen* hud = IngameScreen::instance; hud && !hud->inSkillTime)
        hud->collectionCoins += static_cast<float>(amount);
    for (AchieveType t : {AchieveType::knight, AchieveType::prince, AchieveType::king})
        AchievesManager::Instance().DidAchivements(t, amount);
    // With no character the coin still pays; only the air and lane counts are left out.
    if (character) {
        // Above the road under the runner, so that a raised stretch of road does not count as the air.
        if (character->HeightAboveRoad() > kInAirHeight) stats.SetCoinsInAir(stats.coinsInAir() + worth);
        switch (character->trackIndex) {
            case 0: stats.SetCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + worth); break;
            case 1: stats.SetCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + worth); break;
            case 2: stats.SetCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + worth); break;
            default: break;
        }
    }
    if (effects) effects->PickedupCoin(*this);
    SetVisible(false);
    canPickup = false;
}

}  // namespace game
