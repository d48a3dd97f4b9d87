/*
 * Runs a timed burst of speed as a coroutine in three stages: a ramp to a raised speed that is
 * then held, a cool-down to the level speed, and a hand-over to the running state. Both loops go
 * by elapsed time alone, so clearing isActive does not cut them short. The capsule and the
 * attachments are put on hold at the start and dealt with again in the hand-over.
 */
#include "game/powerups/Sprint.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/track/TrackPiece.h"

namespace game {

Sprint* Sprint::instance = nullptr;

Sprint* Sprint::Instance() {
    if (!instance) instance = Utils::FindObject<Sprint>();
    return instance;
}

void Sprint::Awake() { instance = this; }
void Sprint::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Sprint::HandleSwipe(SwipeDir swipeDir) {
    Character* runner = Character::Instance();
    Game* g = Game::Instance();
    if (!runner || !g) return;
    // A lane change covers a fixed length of road, so it gets quicker as the sprint speeds up: 60
    // at speed 240 gives 0.25. Plain left and right swipes fall through to the default; only leans
    // change lanes.
    const float duration = g->currentSpeed > 0 ? characterChangeTrackLength / g->currentSpeed : 0.0f;
    switch (swipeDir) {
        case SwipeDir::Up: runner->Jump(); break;
        case SwipeDir::Down: runner->Roll(); break;
        case SwipeDir::LeftLean: runner->ChangeTrack(-1, duration); break;
        case SwipeDir::RightLean: runner->ChangeTrack(1, duration); break;
        default: break;
    }
}

engine::Routine Sprint::Begin() {
    Game* g = Game::Instance();
    Character* runner = Character::Instance();
    if (!g || !runner) co_return;
    GameCamera* camera = GameCamera::Instance();
    CharacterRendering* rendering = CharacterRendering::Instance();

    isActive = true;
    inColding = false;
    Powerup = GameStats::Instance().RegisterPowerup(headStart ? PropType::headstart2000 : PropType::sprint);
    runner->IsGrounded.SetValue(false);
    if (g->Attachment()) g->Attachment()->PauseInFlypackMode();
    runner->SetControllerEnabled(false);
    if (headStart) {
        const PlayerInfo& profile = PlayerInfo::Instance();
        // The ramp is added on top, so the catalogue's duration is spent past it: 5 with a ramp of
        // 1 gives 6 in all.
        duration_ = profile.GetPowerupDuration(powerType) + fovTransition;
        targetSpeed_ = profile.GetPowerupSpeed(powerType);
        // A catalogue entry without a speed would bring the runner to a halt.
        if (!(targetSpeed_ > 0)) {
            engine::Log::Warning("Sprint: the headstart has no speed in the upgrades catalogue; sprinting at twice the level speed");
            targetSpeed_ = g->currentLevelSpeed * speedup;
        }
    } else {
        // Read once, so later changes to timeLeft do not alter this sprint. Without a prop the
        // duration is 0 and the cool-down starts directly.
        duration_ = Powerup ? Powerup->timeLeft : 0.0f;
        targetSpeed_ = g->currentLevelSpeed * speedup;
    }
    const float startSpeed = g->currentSpeed;
    // Raised once the duration and target speed are set, so listeners can read both.
    OnSprintStart.Raise();

    auto step = [&] {
        g->HandleControls();
        runner->ApplyGravity();
        runner->MoveForwardMixture();
    };
    for (float time = 0; time < duration_; time += engine::Time::deltaTime()) {
        if (time < fovTransition) {
            const float ramp = fovTransition > 0 ? time / fovTransition : 1.0f;
            // Starting at 100 with a target of 200, a quarter of the ramp gives 125. After the
            // ramp this loop leaves the speed alone.
            g->currentSpeed = FollowMath::Lerp(startSpeed, targetSpeed_, ramp);
            if (rendering) rendering->SetSprintParticleRate(ramp);
        }
        step();
        if (camera) camera->OnLateUpdate(false);
        g->UpdateMeters();
        co_yield 0;
    }

    inColding = true;
    for (float time = 0; time < coldDown; time += engine::Time::deltaTime()) {
        const float part = coldDown > 0 ? time / coldDown : 1.0f;
        if (rendering) rendering->SetSprintParticleRate(part);
        step();
        // Starts from the speed already eased last frame, so the steps compound and the drop is
        // faster than linear: from 200 to a level of 100, part 0.5 gives 150, and part 0.51 in the
        // next frame gives 124.5.
        g->currentSpeed = FollowMath::Lerp(g->currentSpeed, g->currentLevelSpeed, part);
        if (camera) camera->OnLateUpdate(false);
        g->UpdateMeters();
        co_yield 0;
    }

    inColding = false;
    isActive = false;
    // The headstart flag serves one run and has to be set again before the next. The flags are
    // cleared before the event so that listeners see the sprint as over.
    headStart = false;
    OnSprintEnd.Raise();
    // A slope piece keeps the capsule off until the runner leaves it, as on foot.
    if (!(runner->currentTrackPiece && runner->currentTrackPiece->IsSlope())) runner->SetControllerEnabled(true);
    runner->lastGroundedY = runner->transform().position().y;
    // The running state's first step comes next frame: this one still carries the runner on.
    runner->ApplyGravity();
    runner->MoveForwardMixture();
    if (camera) camera->OnLateUpdate(false);
    g->UpdateMeters();
    g->ChangeState(g->GetRunning());
    if (g->Attachment()) g->Attachment()->Resume();
}

}  // namespace game
