/*
 * Brings the runner back after a death. SendRevive flags the game and starts ReviveNow, which
 * waits, clears the track ahead, places the runner and then resumes the game; SendSkipRevive runs
 * the game's own skip routine instead. Game, character and track are looked up once in Awake.
 */
#include "game/run/Revive.h"

#include "engine/core/Time.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/Track.h"

namespace game {

Revive* Revive::instance = nullptr;

Revive* Revive::Instance() {
    if (!instance) instance = Utils::FindObject<Revive>();
    return instance;
}

void Revive::Awake() {
    instance = this;
    character = Character::Instance();
    game = Game::Instance();
    track = Track::Instance();
}

void Revive::OnDestroy() {
    // The check keeps a newer instance registered when an older one is destroyed after it.
    if (instance == this) instance = nullptr;
}

void Revive::SendRevive() {
    if (game) game->reviveStarted_ = true;
    StartRoutine(ReviveNow(), "ReviveNow");
}

void Revive::SendSkipRevive() {
    if (game) StartRoutine(game->SkipRevive(), "SkipRevive");
}

engine::Routine Revive::ReviveNow() {
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::revive);
        sm->BackgroundSoundChange(false);
    }
    float remaining = WaitForParticlesDelay;
    // Counts down one frame per yield; a delay of zero or less goes straight on.
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        co_yield 0;
    }
    if (!game || !character) co_return;
    // The cleared stretch grows with speed: a distance of 200 at 1.5 times the minimum speed
    // clears 300.
    if (track) track->LayEmptyPieces(character->z, RemoveObstaclesDistance * game->NormalizedGameSpeed());
    // After a fall or a scenery crash the runner goes back to the next checkpoint; otherwise obstacles
    // are cleared a second time from where it stands.
    if (game->dieType == DieType::FixedPoint)
        character->MoveCharacterToRevivePosition();
    else if (track)
        track->LayEmptyPieces(character->z, RemoveObstaclesDistance * game->NormalizedGameSpeed());
    // Counted before the event, so listeners already see the new number.
    ++revives_;
    OnRevive.Raise();
    game->Revive();
    if (!Tramcar::IsActive()) OnSwitchToRunning.Raise();
    character->IsJumping = false;
    character->IsFalling = false;
    // Set after the game has resumed, so the runner starts out moving downwards.
    character->verticalSpeed = -20;
    character->trackMovement = 1;
}

}  // namespace game
