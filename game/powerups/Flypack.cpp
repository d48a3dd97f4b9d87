/*
 * Runs a flight as one routine: it plans the distance, raises the runner with an eased climb,
 * holds it at flight height for the cruise, then restores what it switched off and hands over to
 * the running state. The plan depends on the track, which answers how much it really laid, so
 * durations are worked out again from that length. Swipes start a lane-change routine beside the
 * flight. The head start uses the same path with speed and duration from the profile, and adds
 * groups of pickups over the landing piece.
 */
#include "game/powerups/Flypack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/AirLanes.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/IPickup.h"
#include "game/presentation/Sky.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/screens/SlideinPowerupHelper.h"
#include "game/track/InAirCoinsManager.h"
#include "game/track/Track.h"

namespace game {

Flypack* Flypack::instance = nullptr;
engine::Event<void(bool)> Flypack::OnStart;
engine::Event<void()> Flypack::OnStop;
engine::Event<void()> Flypack::OnDeactivateTurboHeadstart;
engine::Event<void()> Flypack::OnHidTurboHeadstartButtons;

namespace {

// Smoothstep: flat at both ends, so the climb starts and stops without a jerk. A quarter of the
// time gives 0.0625 * 2.5 = 0.156 of the height, half the time gives half.
float CubicEase(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    return a * a * (3 - 2 * a);
}

/// Divides, answering 0 where a flight's speed is none (no distance can be flown).
float Over(float distance, float speed) { return speed > 0 ? distance / speed : 0.0f; }

void SetCollisions(Character& runner, bool on) {
    if (runner.characterController) runner.characterController->SetDetectCollisions(on);
}

}  // namespace

Flypack* Flypack::Instance() {
    if (!instance) instance = Utils::FindObject<Flypack>();
    return instance;
}

void Flypack::Awake() { instance = this; }

void Flypack::Start() {
    // After every creation step: the game and the coin trail exist by now.
    if (Game* g = Game::Instance())
        stageMenuConnection_ = g->OnStageMenuSequence.Add([this] { HandleOnStageMenuSequence(); });
    if (!coinsManager) coinsManager = gameObject().scene().FindObjectOfType<InAirCoinsManager>();
    // The groups are built once and stay hidden until PlacePickups shows them; the filled list
    // keeps a second call from building them again.
    if (TurboHeadstartPickupPrefab && pickupLists.empty()) {
        for (engine::GameObject*& group : HeadstartPickups) {
            group = TurboHeadstartPickupPrefab(nullptr);
            if (!group) continue;
            std::vector<IPickup*> pickups;
            group->GetComponentsInChildren(pickups, true);
            pickupLists.push_back(std::move(pickups));
            group->SetActive(false);
        }
    }
}

void Flypack::OnDestroy() {
    stageMenuConnection_.Reset();
    // Another instance may have taken the place since, and must not be cleared.
    if (instance == this) instance = nullptr;
}

void Flypack::HandleSwipe(SwipeDir swipeDir) {
    Character* runner = Character::Instance();
    Game* g = Game::Instance();
    if (!runner || !g) return;
    const int move = swipeDir == SwipeDir::Right ? 1 : (swipeDir == SwipeDir::Left ? -1 : 0);
    if (move == 0) return;
    // The step covers a fixed length, so it gets shorter as speed rises: 60 units at 300 units per
    // second take 0.2 s. A standing runner gets a duration of 0 instead of a division by zero.
    const float duration = g->currentSpeed > 0 ? characterChangeTrackLength / g->currentSpeed : 0.0f;
    // A new swipe replaces the step still under way, so two steps never steer the runner at once.
    StopRoutine("AirLane");
    StartRoutine(airlanes::Step(*runner, move, duration), "AirLane");
}

void Flypack::HandleOnStageMenuSequence() {
    headStart = false;
    ResetPickups();
    StopRoutine("AirLane");
    phase_ = Phase::None;
    if (Character* runner = Character::Instance()) {
        SetCollisions(*runner, true);
        runner->SetColliderEnabled(true);
    }
}

void Flypack::ResetPickups() {
    for (engine::GameObject* group : HeadstartPickups)
        if (group) group->SetActive(false);
}

void Flypack::ReleaseCoins() {
    if (coinsManager) coinsManager->ReleaseCoins();
}

// Plans the stretch again from the runner's present position, with the same arithmetic as Begin.
// The cruise loop reads extendedFlyDuration on every step, so a cruise under way takes up the new
// length at once.
void Flypack::ResetDistance() {
    Track* track = Track::Instance();
    Character* runner = Character::Instance();
    if (!track || !runner) return;
    flyAheadDistance = flypackSpeed * flyAheadDuration;
    flypackDistance = flypackSpeed * flyingDuration + flyAheadDistance;
    const float laid = track->LayJetpackPieces(runner->z, flypackDistance, true);
    flypackDistance = laid - 2 * stopBeforeLandingChunkDistance;
    extendedFlyDuration = Over(flypackDistance, flypackSpeed) - flyAheadDuration;
}

void Flypack::PlacePickups(engine::Transform& landingPiece) {
    if (!headStart) return;
    std::array<int, 3> chosen{-1, -1, -1};
    for (std::size_t g = 0; g < HeadstartPickups.size() && g < pickupLists.size(); ++g) {
        engine::GameObject* group = HeadstartPickups[g];
        if (!group) continue;
        group->SetActive(true);
        // Groups 0, 1 and 2 stand at -20, 0 and +20 along the piece's right axis, 5 below flight
        // height and 60 back against this object's own forward direction.
        group->transform().SetPosition(landingPiece.position() +
                                       landingPiece.right() * (20.0f * static_cast<float>(g) - 20.0f) +
                                       landingPiece.up() * (flyHeight - 5) - transform().forward() * 60.0f);
        const std::vector<IPickup*>& pickups = pickupLists[g];
        int pick = -1;
        // Each group shows a different one of the first three (fewer in a group are taken as they are).
        const int kinds = std::min<int>(3, static_cast<int>(pickups.size()));
        // Earlier groups have taken at most g numbers, so with more than g kinds one is still free
        // and the draw can end. Otherwise pick stays -1, which matches no index below, and the
        // group activates none.
        if (kinds > static_cast<int>(g)) {
            do {
                pick = engine::Random::RangeInt(0, kinds);
            } while (std::find(chosen.begin(), chosen.end(), pick) != chosen.end());
        }
        chosen[g] = pick;
        for (int i = 0; i < static_cast<int>(pickups.size()); ++i) {
            if (i == pick)
                pickups[static_cast<std::size_t>(i)]->Activate();
            else
                pickups[static_cast<std::size_t>(i)]->Deactivate();
        }
    }
}

// Blends the camera from its present field of view to a wider one at a head start, or to the one
// the running state needs at a landing. Angles are divided by the aspect ratio: base 60, widened
// by 10, at aspect 1.5 gives 46.7 against a plain 40.
void Flypack::TweenFieldOfView(bool widen) {
    GameCamera* camera = GameCamera::Instance();
    Game* g = Game::Instance();
    if (!camera || !g) return;
    const float aspect = camera->aspect() > 0 ? camera->aspect() : 1.0f;
    const Running* running = g->GetRunning();
    const float base = running ? running->cameraFOV : 60.0f;
    float target = base / aspect;
    if (widen) {
        target = (base + megaHeadstartFOV) / aspect;
    } else if (const Helmet* board = Helmet::Instance(); board && board->isActive) {
        if (board->isHighSpeedHelm)
            target = (base + g->HighSpeedFOV()) / aspect;
        else if (board->isSpeedHelm)
            target = (base + g->SpeedFOV()) / aspect;
    }
    const float from = camera->fieldOfView;
    const float plain = base / aspect;
    StartRoutine(myTween::To(trasitionTime, [=, this](float p) {
                     Game* game = Game::Instance();
                     const CharacterState* state = game ? game->GetCharacterState() : nullptr;
                     // The landing blend outlives the flight and continues in the running state,
                     // so both states count. In another state the plain value is set, without the
                     // board's or the head start's widening.
                     const bool ours = game && (state == static_cast<const CharacterState*>(game->GetRunning()) ||
                                                state == static_cast<const CharacterState*>(this));
                     camera->fieldOfView = ours ? FollowMath::Lerp(from, target, p) : plain;
                 }),
                 "FieldOfView");
}

// Each co_yield ends one frame's step, so everything before the first one happens at take-off. The
// track and the camera may be absent; without a game or a runner there is no flight.
engine::Routine Flypack::Begin() {
    Game* g = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    GameCamera* camera = GameCamera::Instance();
    if (!g || !runner) co_return;
    engine::Transform& body = runner->transform();

    isActive = true;
    flyingDuration = 0;
    runner->IsGrounded.SetValue(false);
    runner->verticalSpeed = 0;
    GameStats& stats = GameStats::Instance();
    // The headstart2000 flight is not something picked up during the run, so it is left out of the
    // count.
    if (powerType != PropType::headstart2000) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(powerType);
    if (g->Attachment()) g->Attachment()->PauseInFlypackMode();
    OnStart.Raise(headStart);
    SetCollisions(*runner, false);
    runner->SetColliderEnabled(false);
    const float startY = body.position().y;

    if (headStart) {
        const PlayerInfo& profile = PlayerInfo::Instance();
        const float duration = profile.GetPowerupDuration(powerType);
        const float speed = profile.GetPowerupSpeed(powerType);
        // The rise takes its share out of the profile's duration: 10 s at 300 units per second
        // with a 1.5 s rise leave 2550 units, or 8.5 s, to cruise.
        headStartDistance = (duration - flyAheadDuration) * speed;
        headStartSpeed = speed;
        flyingDuration = Over(headStartDistance, speed);
        TweenFieldOfView(true);
    } else {
        flyingDuration = Powerup ? Powerup->timeLeft : 0.0f;
    }
    // A flight of no time (or less) still rises, crosses what is laid and lands: the plan never runs
    // backwards.
    flyingDuration = std::max(flyingDuration, 0.0f);
    flypackSpeed = headStart ? headStartSpeed : g->currentLevelSpeed * speedup;

    float flyDistance = flypackSpeed * flyingDuration;
    flyAheadDistance = flypackSpeed * flyAheadDuration;
    flypackDistance = flyAheadDistance + flyDistance;
    const float laid = track ? track->LayJetpackPieces(runner->z, flypackDistance, false) : flypackDistance;
    // The track may lay a length other than the one asked for, so the cruise is derived from its
    // answer. At 200 units per second, a 1.5 s rise and a 10 s cruise ask for 2300 units; if 2500
    // are laid, 2 * 50 is kept free before the landing, 2400 remain, and the cruise becomes 12 -
    // 1.5 = 10.5 s or 2100 units.
    flypackDistance = laid - 2 * stopBeforeLandingChunkDistance;
    extendedFlyDuration = Over(flypackDistance, flypackSpeed) - flyAheadDuration;
    flyDistance = flypackSpeed * extendedFlyDuration;
    // The trail begins coinOffset past the planned end of the rise and is shortened by the same
    // amount, so it still ends where the planned cruise does.
    if (!headStart && coinsManager)
        coinsManager->Spawn(runner->z + flyAheadDistance + coinOffset, flyDistance - coinOffset, flyHeight);
    engine::Log::Info("Flight: " + std::to_string(static_cast<int>(flypackSpeed)) + " units/s over " +
                      std::to_string(static_cast<int>(laid)) + " units laid");

    const float startZ = runner->z;
    startTime = engine::Time::time();
    g->currentSpeed = flypackSpeed;
    bool ceilingBroken = false;

    phase_ = Phase::Rise;
    for (;;) {
        // A rise of no duration counts as finished, which also avoids dividing by zero.
        const float a = flyAheadDuration > 0 ? (engine::Time::time() - startTime) / flyAheadDuration : 1.0f;
        if (a >= 1) break;
        g->HandleControls();
        runner->MoveForwardMixture();
        const float y = startY + (flyHeight - startY) * CubicEase(a);
        const engine::Vec3 at = body.position();
        // The move just made decides x and z; only the height is replaced. The camera follows
        // afterwards so that it sees the final position.
        body.SetPosition({at.x, y, at.z});
        if (camera) camera->OnLateUpdate(false);
        // Breaking out of a cave happens at most once in a flight. The limit is compared with the
        // height, whatever its name says.
        if (!ceilingBroken && y > hitCeilingZPosition && runner->IsInsideCave()) {
            if (ceilingBrickExpolsion) {
                ceilingBrickExpolsion->gameObject().SetActive(true);
                ceilingBrickExpolsion->Play();
            }
            ceilingBroken = true;
            runner->ForceLeaveCave();
            if (g->sky) {
                g->sky->SetMatOriginalColor();
                g->sky->SetMatOriginalTintValue();
            }
        }
        g->UpdateMeters();
        co_yield 0;
    }

    // Only the collider comes back here; collision detection stays off until the landing.
    runner->SetColliderEnabled(true);
    // The cruise makes up for what the rise covered more or less than planned.
    flyDistance += flyAheadDistance - (runner->z - startZ);
    extendedFlyDuration = Over(flyDistance, flypackSpeed);
    // The clock restarts, as the cruise measures its progress from its own beginning.
    startTime = engine::Time::time();

    phase_ = Phase::Cruise;
    for (;;) {
        // No cruise time left (a flight of no time, a stretch shorter than the rise): the cruise is over.
        const float t = extendedFlyDuration > 0 ? (engine::Time::time() - startTime) / extendedFlyDuration : 1.0f;
        if (!(t < 1)) break;
        // The hide event is raised again on each step past 80 percent until the flag is set, so
        // its handlers must bear repeats. The deactivate event comes once per flight, past 90
        // percent.
        if (t > 0.8f && !deactivateTurboHeadstart) OnHidTurboHeadstartButtons.Raise();
        if (t > 0.9f && !deactivateTurboHeadstart) {
            deactivateTurboHeadstart = true;
            OnDeactivateTurboHeadstart.Raise();
        }
        if (headStart) currentHeadstartTime += engine::Time::deltaTime();
        g->HandleControls();
        runner->MoveForwardMixture();
        const engine::Vec3 at = body.position();
        body.SetPosition({at.x, flyHeight, at.z});
        if (camera) camera->OnLateUpdate(false);
        g->UpdateMeters();
        co_yield 0;
    }

    phase_ = Phase::None;
    if (SlideinPowerupHelper* slidein = SlideinPowerupHelper::Instance()) slidein->HidePowerups();
    isActive = false;
    OnStop.Raise();
    SetCollisions(*runner, true);
    // The runner is still at flight height here; from now on its vertical speed carries it, no
    // longer this routine.
    runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(0);
    TweenFieldOfView(false);
    ReleaseCoins();
    if (headStart) {
        g->ChangeCurrentSpeed(g->speed.rampUpDuration * PlayerInfo::Instance().GetPowerupLandSpeed(PropType::headstart2000));
        // Cleared so that landing pieces laid later get no headstart pickups.
        headStart = false;
    }
    runner->lastGroundedY = body.position().y;
    // Both are reset for the next flight; with the flag left set its two turbo events would stay
    // silent.
    deactivateTurboHeadstart = false;
    currentHeadstartTime = 0;
    // The running state's first step comes next frame: this one still carries the runner on.
    runner->MoveForwardMixture();
    if (camera) camera->OnLateUpdate(false);
    g->UpdateMeters();
    g->ChangeState(g->GetRunning());
    // Ends the pause made at take-off, after the running state has been set, so the attachments
    // resume into a run and not into a flight.
    if (g->Attachment()) g->Attachment()->Resume();
}

}  // namespace game
