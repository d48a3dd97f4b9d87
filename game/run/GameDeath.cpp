#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/track/Track.h"
#include "game/ui/UIScreenController.h"

namespace game {

bool Game::FrozenRunClock() const {
    return SaveMeManager::IS_PURCHASE_RUNNING_INGAME || (track && track->IsRunningOnTutorialTrack());
}

void Game::OnBackKey() {
    if (!UIScreenController::isInstanced()) return;
    UIScreenController* ui = UIScreenController::Instance();
    const std::string popup = ui->GetCurrentPopupName();
    if (popup == "SaveMePopup" || popup == "CelebrationPopup" || popup == "EXITPopup") return;
    // One press acts once: the quit question opens only from the front screen with nothing else open.
    if (ui->ClaimBackKeyForExitPopup()) ui->PushPopup("EXITPopup");
}

void Game::ReportDistanceAchievements(int tens) {
    if (GameStats::Instance().coins == 0) {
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
    if (SoundManager* sm = SoundManager::Instance()) {
        const bool girl = characterRendering && characterRendering->CharacterModel() &&
                          characterRendering->CharacterModel()->IsGirl;
        const std::size_t i = girl ? 0 : 1;
        if (i < DieSound.size()) sm->PlayAudioClip(DieSound[i]);
    }
    dieType = (t == Character::CriticalHitType::Fall || t == Character::CriticalHitType::Scene) ? DieType::FixedPoint
                                                                                                : DieType::Hit;
    characterState->HandleCriticalHit(dieType);
}

void Game::Die() {
    Helmet* helmet = Helmet::Instance();
    if (helmet && attachment->IsActive(*helmet)) {
        helmet->stop = CharacterAttachment::STOP;
        if (character && character->IsStumbling) character->StopStumble();
        GameStats::Instance().RemoveHoverHelmPowerup();
        return;
    }
    if (track && track->IsRunningOnTutorialTrack()) {
        if (!goingBackToCheckpoint) StartRoutine(BackToCheckPointSequence(), "BackToCheckPointSequence");
        return;
    }
    GameStats& stats = GameStats::Instance();
    stats.RemoveShieldPowerup();
    canRevive = true;
    stats.pausePowerups = true;
    isDead = true;
    stats.duration = engine::Time::time() - startTime;
    OnGameEnded.Raise();
    StopAllRoutines();
    SetThread(SwitchToDieStateWhenGrounded(), "SwitchToDieStateWhenGrounded");
    ChangeState(nullptr);
}

engine::Routine Game::SwitchToDieStateWhenGrounded() {
    float remaining = 3;
    for (;;) {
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
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->QueuePopup("SaveMePopup");
    for (;;) {
        if (engine::Time::time() >= t0 + waitTimeBeforeScreen) break;
        if (engine::Input::touchCount() > 0) {
            const auto phase = engine::Input::GetTouch(0).phase;
            if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) break;
        }
        co_yield 0;
    }
}

void Game::Revive() {
    userSideAnimation = isRunHua = isRunSide = isLeftSide = isRightSide = checkSideFall = false;
    if (character && character->IsStumbling) character->StopStumble();
    // The movement capsule comes back; the hit capsule follows the character's own rules.
    if (characterRendering && characterRendering->characterController)
        characterRendering->characterController->SetEnabled(true);
    GameStats::Instance().pausePowerups = false;
    IsInGame.SetValue(true);
    StopAllRoutines();
    if (characterCamera) {
        characterCamera->OnLateUpdate(false);
        characterCamera->SetCamRotation();
    }
    ChangeState(running);
    StartRoutine(PauseGame(), "PauseGame");
    canRevive = false;
    isDead = false;
    dieType = DieType::None;
    StartRoutine(InvincibleShow(), "OnInvincibleShowChange");
}

engine::Routine Game::PauseGame() {
    co_await engine::WaitSeconds{0.1f};
    TriggerPause(true, false);
    if (IngameScreen::instance) IngameScreen::instance->ReviveInit();
}

engine::Routine Game::InvincibleShow() {
    OnInvincibleShowChange(false, true);
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + 4.0f) co_yield 0;
    OnInvincibleShowChange(false, false);
}

engine::Routine Game::SkipRevive() {
    canRevive = false;
    co_await engine::WaitSeconds{0.1f};
    SetThread(TopMenu(), "TopMenu");
    ChangeState(nullptr);
    StartRoutine(DelayGameOverScreen(), "DelayGameOverScreen");
}

engine::Routine Game::DelayGameOverScreen() {
    co_yield 0;
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->GameOverTriggered();
}

engine::Routine Game::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    ChangeState(nullptr);
    co_await engine::WaitSeconds{backToCheckpointDelayTime};
    if (IsInGame.Value() && character) {
        character->SetBackToCheckPoint(backToCheckpointZoomTime);
        co_await engine::WaitSeconds{backToCheckpointZoomTime};
    }
    goingBackToCheckpoint = false;
}

void Game::OnStumble() {}

void Game::OnCatchPlayer(const std::string&, float, float) { waitTimeBeforeScreen = reviveWaitTime; }

}  // namespace game
