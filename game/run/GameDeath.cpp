/*
 * Takes a run from a crash to its outcome. OnCriticalHit notes the cause and passes the hit to the
 * current state; Die then lets the hoverboard absorb it, sends a tutorial runner back to a
 * checkpoint, or ends the run. A real death goes through SwitchToDieStateWhenGrounded and
 * DieSequence, and is resolved by Revive, which returns to the running state, or by SkipRevive,
 * which leads to the menu and the game over screen. The steps share isDead, canRevive,
 * reviveStarted_, dieType and lastCrashType_, so these have to be set before the next step reads
 * them.
 */
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Shield.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Revive.h"
#include "game/run/Running.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/track/MovingCoin.h"
#include "game/track/MovingTrain.h"
#include "game/track/Track.h"
#include "game/ui/UIScreenController.h"

namespace game {

namespace {

const char* CrashName(Character::CriticalHitType t) {
    switch (t) {
        case Character::CriticalHitType::Scene: return "scenery";
        case Character::CriticalHitType::Gear: return "obstacle";
        case Character::CriticalHitType::MovingTrain: return "moving train";
        case Character::CriticalHitType::Fall: return "fall";
        case Character::CriticalHitType::None: break;
    }
    // Reached for None and for an integer that matches no enumerator, since the callers cast
    // lastCrashType_ from int.
    return "crash";
}

}  // namespace

bool Game::FrozenRunClock() const {
    return SaveMeManager::IS_PURCHASE_RUNNING_INGAME || (track && track->IsRunningOnTutorialTrack());
}

void Game::OnBackKey() {
    if (!UIScreenController::isInstanced()) return;
    UIScreenController* ui = UIScreenController::Instance();
    const std::string popup = ui->GetCurrentPopupName();
    // With one of these on top the method returns before ClaimBackKeyForExitPopup, so the press is
    // not claimed here.
    if (popup == "SaveMePopup" || popup == "CelebrationPopup" || popup == "EXITPopup") return;
    // One press acts once: the quit question opens only from the front screen with nothing else open.
    if (ui->ClaimBackKeyForExitPopup()) ui->PushPopup("EXITPopup");
}

// The conditions are tested at the moment of the call, and separately: with both counts at zero
// one call reports four achievements, all with the same tens value.
void Game::ReportDistanceAchievements(int tens) {
    if (GameStats::Instance().coins() == 0) {
        AchievesManager& a = AchievesManager::Instance();
        a.DidAchivements(AchieveType::Stingy, tens);
        a.DidAchivements(AchieveType::MiserRun, tens);
        a.DidAchivements(AchieveType::AllergictoGold, tens);
    }
    if (SaveMeManager::GetNumberOfSavMe() == 0) AchievesManager::Instance().DidAchivements(AchieveType::NoTripRunner, tens);
}

void Game::OnCriticalHit(int type) {
    if (!characterState) return;
    const auto t = static_cast<Character::CriticalHitType>(type);
    // Stored before the state handles the hit, because Die reads it for the log and to recognise a
    // fall.
    lastCrashType_ = type;
    if (SoundManager* sm = SoundManager::Instance()) {
        const bool girl = characterRendering && characterRendering->CharacterModel() &&
                          characterRendering->CharacterModel()->IsGirl;
        // DieSound holds the girl's clip at 0 and the other at 1. A missing model counts as the
        // other, and a list too short for the index plays nothing.
        const std::size_t i = girl ? 0 : 1;
        if (i < DieSound.size()) sm->PlayAudioClip(DieSound[i]);
    }
    // The choice matters in Die: Hit sends the trains and coins on by themselves, FixedPoint does
    // not.
    dieType = (t == Character::CriticalHitType::Fall || t == Character::CriticalHitType::Scene) ? DieType::FixedPoint
                                                                                                : DieType::Hit;
    characterState->HandleCriticalHit(dieType);
}

// The outcomes are tried in a fixed order: an active hoverboard takes the crash, then the tutorial
// sends the runner back, and only what is left is a death. The first two return before canRevive
// or isDead is touched.
void Game::Die() {
    Helmet* helmet = Helmet::Instance();
    if (helmet && attachment->IsActive(*helmet)) {
        // The crash that breaks the board, not those it takes while the road is cleared.
        if (helmet->stop == CharacterAttachment::NONE)
            engine::Log::Info("Hoverboard: takes the crash (" +
                              std::string(CrashName(static_cast<Character::CriticalHitType>(lastCrashType_))) + ")");
        // A further crash while the board is still active finds stop already set: it is absorbed
        // as well, but not logged again.
        helmet->stop = CharacterAttachment::STOP;
        if (character && character->IsStumbling) character->StopStumble();
        GameStats::Instance().RemoveHoverHelmPowerup();
        // A fall the board takes would leave the runner dropping under the road for good: it goes back on
        // the path, at the next checkpoint as a revive after a fall does.
        if (character && static_cast<Character::CriticalHitType>(lastCrashType_) == Character::CriticalHitType::Fall) {
            character->IsOverGround = true;
            character->IsFalling = false;
            character->verticalSpeed = 0;
            character->MoveCharacterToRevivePosition();
        }
        return;
    }
    if (track && track->IsRunningOnTutorialTrack()) {
        // The flag stays set until the sequence has finished, so crashes in the meantime do not
        // start a second one.
        if (!goingBackToCheckpoint) StartRoutine(BackToCheckPointSequence(), "BackToCheckPointSequence");
        return;
    }
    GameStats& stats = GameStats::Instance();
    // The shield does not prevent the death; it is ended and taken out of the statistics along
    // with the run.
    if (Shield* shield = Shield::Instance(); attachment->IsActive(*shield)) {
        shield->stop = CharacterAttachment::STOP_NO_EFFECTS;
        stats.RemoveShieldPowerup();
    }
    // The death's flags and the run's duration are set before OnGameEnded is raised, so its
    // listeners find them complete.
    canRevive = true;
    reviveStarted_ = false;
    stats.pausePowerups = true;
    isDead = true;
    // A fall stops nothing on the track: only a crash sends the movers on without the runner.
    if (dieType == DieType::Hit || dieType == DieType::Stumble) {
        MovingTrain::ActivateAutoPilot();
        MovingCoin::ActivateAutoPilot();
    }
    stats.duration = engine::Time::time() - startTime;
    const std::string tag = character && !character->lastHitTag.empty() ? " (" + character->lastHitTag + ")" : "";
    engine::Log::Info("Death: " + std::string(CrashName(static_cast<Character::CriticalHitType>(lastCrashType_))) + tag +
                      " at " +
                      std::to_string(static_cast<int>(stats.meters)) + " m, score " + std::to_string(stats.score()));
    OnGameEnded.Raise();
    // Old routines are stopped before the new thread is set, so that the stop cannot reach the
    // death sequence.
    StopAllRoutines();
    SetThread(SwitchToDieStateWhenGrounded(), "SwitchToDieStateWhenGrounded");
    ChangeState(nullptr);
}

// Lets a runner who died in the air come down first. The game has no state by now, so this routine
// applies the gravity itself, for at most three seconds in case no ground is ever met.
engine::Routine Game::SwitchToDieStateWhenGrounded() {
    float remaining = 3;
    for (;;) {
        // Tested before moving, so a runner already on the ground, or a missing one, goes to
        // DieSequence on the first step.
        if ((character && character->ControllerGrounded()) || remaining <= 0 || !character) {
            SetThread(DieSequence(), "DieSequence");
            ChangeState(nullptr);
            co_return;
        }
        character->MoveWithGravity();
        remaining -= engine::Time::deltaTime();
        co_yield 0;
    }
}

engine::Routine Game::DieSequence() {
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + 0.5f) co_yield 0;
    TasksManager::Instance().PlayerDidThis(TaskTarget::TimeDeath, static_cast<int>(engine::Time::time() - startTime), -1,
                                           false);
    UIScreenController* ui = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    if (ui) ui->QueuePopup("SaveMePopup");
    for (;;) {
        if (engine::Time::time() >= t0 + waitTimeBeforeScreen) break;
        if (engine::Input::touchCount() > 0) {
            const auto phase = engine::Input::GetTouch(0).phase;
            // Only the end of a touch cuts the wait short; a finger still held down from the crash
            // does not.
            if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) break;
        }
        co_yield 0;
    }
    // Without a revive offer to answer, the offer counts as declined once the wait is over (unless a
    // revive was started meanwhile).
    if (canRevive && isDead && !reviveStarted_ && !(ui && ui->HasTemplate("SaveMePopup", true)))
        if (::game::Revive* revive = ::game::Revive::Instance()) revive->SendSkipRevive();
}

// Undoes what Die set, puts the game back into the running state, and then pauses it for the
// countdown while a shield covers the restart.
void Game::Revive() {
    // The lane is read from the target position: x above 1 is logged as 2, below -1 as 0, and
    // anything between as 1.
    engine::Log::Info("Revive: at " + std::to_string(static_cast<int>(GameStats::Instance().meters)) + " m, lane " +
                      (character ? std::to_string(character->NextCharPos.x > 1 ? 2 : (character->NextCharPos.x < -1 ? 0 : 1))
                                 : std::string("none")));
    userSideAnimation = isRunHua = isRunSide = isLeftSide = isRightSide = checkSideFall = false;
    if (character && character->IsStumbling) character->StopStumble();
    // The movement capsule comes back; the hit capsule follows the character's own rules.
    if (characterRendering && characterRendering->characterController)
        characterRendering->characterController->SetEnabled(true);
    GameStats::Instance().pausePowerups = false;
    IsInGame.SetValue(true);
    // Has to come before the StartRoutine calls below, or PauseGame and InvincibleShow would be
    // stopped with the old routines.
    StopAllRoutines();
    if (characterCamera) {
        characterCamera->OnLateUpdate(false);
        characterCamera->SetCamRotation();
    }
    // The death stopped any speed blend half-way: the run goes on from the base speed set (no board runs
    // at a revive).
    currentSpeedInfo = speed;
    ChangeState(running);
    StartRoutine(PauseGame(), "PauseGame");
    // With canRevive and isDead cleared, a revive video that ends later finds no death waiting and
    // OnApplicationPause pays nothing for it.
    canRevive = false;
    isDead = false;
    dieType = DieType::None;
    reviveStarted_ = false;
    Shield* shield = Shield::Instance();
    // Set before Add, so the shield already carries the mark when the collection takes it.
    shield->Revive = true;
    attachment->Add(*shield);
    StartRoutine(InvincibleShow(), "OnInvincibleShowChange");
}

// The run moves for a tenth of a second before it is paused; ReviveInit then has to bring about
// the resume.
engine::Routine Game::PauseGame() {
    co_await engine::WaitSeconds{0.1f};
    TriggerPause(true, false);
    if (IngameScreen::instance)
        IngameScreen::instance->ReviveInit();
    else
        // No in-run screen to count down and resume: the run resumes at once.
        TriggerPause(false, false);
}

// Shows the effect for four seconds. If the routine is stopped early its last call never runs,
// which is why StartNewRun switches the effect off itself.
engine::Routine Game::InvincibleShow() {
    OnInvincibleShowChange(false, true);
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + 4.0f) co_yield 0;
    OnInvincibleShowChange(false, false);
}

engine::Routine Game::SkipRevive() {
    // Cleared before the wait, so that no revive is accepted during the tenth of a second in which
    // the run is being given up.
    canRevive = false;
    co_await engine::WaitSeconds{0.1f};
    GameStats& stats = GameStats::Instance();
    engine::Log::Info("Game over: " + std::to_string(static_cast<int>(stats.meters)) + " m, score " +
                      std::to_string(stats.score()) + ", coins " + std::to_string(stats.coins()));
    SetThread(TopMenu(), "TopMenu");
    ChangeState(nullptr);
    StartRoutine(DelayGameOverScreen(), "DelayGameOverScreen");
}

engine::Routine Game::DelayGameOverScreen() {
    // One step's delay, so that the TopMenu thread set just before can start ahead of the game
    // over screen.
    co_yield 0;
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->GameOverTriggered();
}

// Takes the state away for the whole return: first a pause at the place of the crash, then the
// move back over backToCheckpointZoomTime. The flag is cleared last, which lets the next tutorial
// crash start a new return.
engine::Routine Game::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    // The checkpoint before the crash: the runner may run on past another while it waits.
    if (character && track) character->backToCheckPointZ = track->GetLastCheckPoint(character->z);
    ChangeState(nullptr);
    co_await engine::WaitSeconds{backToCheckpointDelayTime};
    // Asked again after the wait, because the run may have been left in the meantime.
    if (IsInGame.Value() && character) {
        character->SetBackToCheckPoint(backToCheckpointZoomTime);
        co_await engine::WaitSeconds{backToCheckpointZoomTime};
    }
    goingBackToCheckpoint = false;
}

void Game::OnStumble() { StartRoutine(StumbleDeathSequence(), "StumbleDeathSequence"); }

// Slows the runner at once but delivers the hit 0.2 seconds later. The conditions are tested after
// that wait, so a flypack or sprint begun meanwhile cancels the hit. It goes straight to the state
// and not through OnCriticalHit, so no DieSound is played here.
engine::Routine Game::StumbleDeathSequence() {
    currentSpeed = speed.min;
    co_await engine::WaitSeconds{0.2f};
    if (IsInFlypackMode() || IsInSprintMode() || !IsInGame.Value() || !characterState) co_return;
    if (characterAnimation && characterAnimation->GetClip("stumble")) characterAnimation->CrossFade("stumble", 0.2f);
    dieType = DieType::Stumble;
    characterState->HandleCriticalHit(dieType);
}

// Ignores its arguments; being caught only changes how long DieSequence waits.
void Game::OnCatchPlayer(const std::string&, float, float) { waitTimeBeforeScreen = reviveWaitTime; }

}  // namespace game
