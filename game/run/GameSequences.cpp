/*
 * Brings the game from loading to the menu and from there into a run. Awake collects the objects
 * and event connections the rest relies on, and Start sets the first thread, GameIntro, which
 * hands over to TopMenu. StartNewRun prepares a run and sets Intro, which resets the run's state,
 * lays the track and changes to the running state once the intro clip's time is over. Each
 * handover sets the next thread and gives up the current state. The debug keys and small helpers
 * that the other run code calls are here too.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/DoubleSkill.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SuperShoes.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/SpawnUpgradeManager.h"
#include "game/powerups/Sprint.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/Sky.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/AchievesManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/ProfileSaver.h"
#include "game/progression/Characters.h"
#include "game/progression/RewardManager.h"
#include "game/run/Character.h"
#include "game/run/FollowingGuard.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/SaveMeManager.h"
#include "game/services/DateManager.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/ui/TopMenuAnimations.h"
#include "game/ui/UIScreenController.h"

namespace game {

// Most of the objects looked up here may be missing, so the results are kept as they are and
// tested where they are used.
void Game::Awake() {
    instance = this;
    originalSpeed = &speed;
    HasLoaded = true;
    character = Character::Instance();
    if (character) character->Initialize();
    characterRendering = CharacterRendering::Instance();
    if (characterRendering) characterAnimation = characterRendering->characterAnimation;
    track = Track::Instance();
    if (track) {
        topMenu = track->GetComponentInChildren<TopMenuAnimations>(true);
        if (topMenu) topMenu->SetEnabled(false);
    }
    characterCamera = GameCamera::Instance();
    if (characterCamera) characterCameraTransform = &characterCamera->transform();
    running = Running::Instance();
    flypack = Flypack::Instance();
    sprint = Sprint::Instance();
    springJump = SpringJump::Instance();
    attachmentOwned_ = std::make_unique<CharacterAttachmentCollection>();
    // attachmentOwned_ owns the collection and attachment only points into it. It exists from here
    // on, which lets Die and TopMenu use it without a test.
    attachment = attachmentOwned_.get();
    if (sprint) {
        // The connections are kept in members because the handlers capture this and must not
        // outlive the game object.
        sprintStartConnection_ = sprint->OnSprintStart.Add([this] { OnSprintStart(); });
        sprintEndConnection_ = sprint->OnSprintEnd.Add([this] { OnSprintEnd(); });
    }
    if (character)
        criticalHitConnection_ =
            character->OnCriticalHit.Add([this](Character::CriticalHitType t) { OnCriticalHit(static_cast<int>(t)); });
    currentLevelSpeed = Speed(0, currentSpeedInfo);
    stats = &GameStats::Instance();
    // The cards keep the choice with the profile; the run takes it back so the two agree after a restart.
    if (const std::optional<DoubleSkillType> chosen = DoubleSkill::Chosen(PlayerInfo::Instance().DoubleSkills()))
        CurrentSkillType = *chosen;
    // Set last, so whoever sees it true can count on everything above having been done.
    awakeDone = true;
}

void Game::Start() {
    DateManager::SetRankWeekString(0, false);
    if (track) track->Restart();
    SetThread(GameIntro(), "GameIntro");
    // Runs the intro's first step at once, without waiting for the next update.
    StepCurrentThread();
}

engine::Routine Game::GameIntro() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ShowMainMenu();
    SetThread(TopMenu(), "TopMenu");
    ChangeState(nullptr);
    co_yield 0;
}

engine::Routine Game::TopMenu() {
    // Leaving a run drops the whole track in this frame: what it asks to save is written on the next.
    if (PlayerInfo* profile = engine::Services::Find<PlayerInfo>(); profile && IsInGame.Value())
        profile->HoldRequestedSaveToNextFrame();
    // The test above reads IsInGame to tell whether a run is being left, so the value may change
    // only after it.
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::ingame);
        sm->BackgroundSoundChange(true);
    }
    if (sky) sky->Init();
    if (characterRendering && characterRendering->CharacterRenderingEffects())
        characterRendering->CharacterRenderingEffects()->Reset();
    if (track) track->DeactivateTrackPieces();
    // Paused ones too (a jetpack or sprint left for the menu): the next run starts with none.
    attachment->EndForMenu();
    GameStats::Instance().ClearPowerups();
    if (flypack) {
        flypack->ReleaseCoins();
        flypack->isActive = false;
    }
    // Emptied with the old track; StageMenuSequence sets a new root after restarting the track.
    rootTrack = nullptr;
    if (characterCamera) {
        engine::Transform& cam = characterCamera->animatedTransform();
        cam.SetPosition({0, 0, 0});
        // (1, 0, 0, 0) is the rotation that turns nothing, with w first.
        cam.SetRotation(engine::Quat(1, 0, 0, 0));
    }
    StageMenuSequence();
    // Comes after StageMenuSequence, which resets the camera; started earlier, the menu clip would
    // be subject to that reset.
    if (characterCamera) characterCamera->CrossFadeClip("menuIdle", 0.1f);
    co_yield 0;
}

// Builds the scene behind the menu: the runner standing at the start, a restarted track with a new
// root, the camera reset, and no power-up, board or tramcar left from the last run.
void Game::StageMenuSequence() {
    if (character) {
        // The runner's own routines are stopped before it is placed, so none of them can move it
        // away again.
        character->StopAllRoutines();
        if (characterRendering && characterRendering->CharacterModel())
            characterRendering->CharacterModel()->ShowBlobShadow();
        character->transform().SetPosition({0, 0.68f, 0});
        character->transform().SetRotation(engine::Quat(1, 0, 0, 0));
        character->Restart();
        // Taken again from the model now shown, because the one found in Awake may belong to
        // another character. IntroClipLength and the stumble use this pointer.
        if (characterRendering && characterRendering->CharacterModel())
            characterAnimation = characterRendering->CharacterModel()->characterAnimation;
        if (character->characterRoot) character->characterRoot->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    if (topMenu) topMenu->StartPlayIdleRummagesAnimation();
    if (track) {
        track->Restart();
        rootTrack = track->CreateTrackRoot(TrackDatas::CalcFirstEnvType());
    }
    if (characterCamera) {
        characterCamera->SetEnabled(false);
        characterCamera->fieldOfView = 80;
    }
    isDead = false;
    if (characterCamera) characterCamera->StartReset();
    OnStageMenuSequence.Raise();
    if (Helmet* h = Helmet::Instance()) {
        h->isActive = false;
        h->isInCooldown = false;
        h->isAllowed = true;
    }
    Tramcar::SetTramcarDeActive();
    GameStats::Instance().ClearPowerups();
    GameStats::Instance().pausePowerups = false;
}

// This music lasts only until Intro switches the loop to ingame.
void Game::PlayStartClip() {
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::start);
        sm->BackgroundSoundChange(false);
    }
}

// Prepares a run in one go and leaves the timed part to Intro. The argument is not used.
void Game::StartNewRun(bool) {
    // What the last game over asked to keep is on disk before anything of the next run happens.
    FlushRequestedSaves();
    // Local time taken as if it were universal: the stored value keeps the zone's offset.
    newRunTime = engine::WallClock::UnixSeconds() + engine::WallClock::LocalOffsetSeconds();
    // With an offset of two hours, a clock at 1000000 is stored as "1007200". Code that reads it
    // back must compare it with a time shifted in the same way.
    engine::KeyValueStore::Instance().SetString("newRunTime", std::to_string(newRunTime));
    if (IngameScreen* screen = IngameScreen::instance) {
        screen->collectionCoins = 0;
        screen->inSkillTime = false;
    }
    OnInvincibleShowChange(false, false);
    // Comes from a different clock than startTime, which Intro sets, so the two must not be
    // subtracted from each other.
    runStartTime = engine::Time::realtimeSinceStartup();
    if (sky) sky->Init();
    // The character and theme are noted at the start, so a later change of selection does not
    // alter what this run began with.
    startCharacterName = CurrentCharacterModelName();
    startCharacterTheme = CurrentCharacterTheme();
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    PlayStartClip();
    SendGuardBack();
    SetThread(Intro(), "Intro");
    ChangeState(nullptr);
    OnGameStarted.Raise();
    GameStats::Instance().SetCharacterDayEventActivated(false);
}

// Clears what the last run left, lays the new track and then counts through the intro clip before
// handing over to the running state.
engine::Routine Game::Intro() {
    isInMine = false;
    furthestZ_ = 0;
    reviveStarted_ = false;
    GameStats::Instance().Reset();
    attachment->Stop();
    // Updating right after the stop lets the collection deal with it now, before the new track is
    // laid.
    attachment->Update();
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::ingame);
        sm->BackgroundSoundChange(false);
    }
    isDead = false;
    // A speed set left half-blended by a death, a revive or the menu ends with the run that had it.
    StopRoutine("SpeedBlend");
    currentSpeedInfo = speed;
    currentLevelSpeed = Speed(0, currentSpeedInfo);
    // Set from the first step: pieces coming to life divide by it.
    currentSpeed = currentLevelSpeed;
    // Die and DieSequence subtract startTime from the current time, so the durations they work out
    // include the intro.
    startTime = internalStartTime = engine::Time::time();
    if (character) character->Restart();
    SpawnUpgradeManager::Instance().Restart();
    if (track) {
        // The order matters: restart clears the old track, the root is created for it, and the
        // pieces are laid last.
        track->Restart();
        rootTrack = track->CreateTrackRoot(TrackDatas::firstEnvType);
        track->LayTrackPieces();
    }
    if (characterCamera) characterCamera->PlayClip("startPan", 1.6f);
    if (topMenu) topMenu->StopPlayIdleRummagesAnimation();
    OnIntroRun.Raise();
    const float introDuration = IntroClipLength();
    float progress = 0;

    // Progress is the share of the clip that has passed: a clip of 2 seconds at 0.5 second steps
    // gains 0.25 a step and reaches 1 after four. The test stands at the top, so running begins on
    // the step after that.
    for (;;) {
        if (progress >= 1) {
            if (characterCamera) characterCamera->fieldOfView = 80;
            // Reset a second time, so that nothing counted during the intro goes into the run.
            GameStats::Instance().Reset();
            if (!(track && track->IsRunningOnTutorialTrack())) isReadyForSlideinPowerups = true;
            if (characterCamera) characterCamera->state = 1;
            ChangeState(running);
            UIScreenController::isGetBtnPressed = false;
            co_yield 0;
            co_return;
        }
        // A missing intro clip counts as one of no length: running starts on the next frame.
        progress += introDuration > 0 ? engine::Time::deltaTime() / introDuration : 1.0f;
        if (characterCamera) characterCamera->fieldOfView = 80;
        co_yield 0;
    }
}

}  // namespace game

namespace game {

// Gives an empty name when the profile's character has no entry in the table.
std::string Game::CurrentCharacterModelName() const {
    auto it = Characters::characterData.find(PlayerInfo::Instance().currentCharacter());
    return it == Characters::characterData.end() ? std::string() : it->second.modelName;
}

int Game::CurrentCharacterTheme() const { return PlayerInfo::Instance().currentThemeIndex(); }

// Returns 0 when the animation or its clip is missing, which Intro takes as a clip that is already
// over.
float Game::IntroClipLength() const {
    if (!characterAnimation) return 0;
    auto clip = characterAnimation->GetClip("introRun");
    return clip ? clip->length() : 0;
}

void Game::DebugProfileAndPowerupKeys() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Q)) PlayerInfo::Instance().AddKeys(100);
    if (Input::GetKeyDown(Key::E))
        PlayerInfo::Instance().AddCoins(10000);
}

// The reward key works without a state; the attachment keys lower down need both the collection
// and a state, and return early otherwise.
void Game::DebugStartPowerupKeys() {
    using engine::Input;
    using engine::Key;
    GameStats& s = GameStats::Instance();
    if (Input::GetKeyUp(Key::F1)) {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
        s.SetChestPickups(s.chestPickups() + 1);
        s.AddScoreForPickup(PropType::chest);
    }
    // The states are entered only from running, as their pickups enter them.
    const bool runningOnFoot = characterState && characterState == running;
    if (Input::GetKeyUp(Key::F) && runningOnFoot) PickupFlypack();
    if (Input::GetKeyUp(Key::P) && runningOnFoot) StartSpringJump();
    if (!attachment || !characterState) return;
    // The shield, magnet and multiplier keys also raise the pickup count, as a real pickup would
    // show in the statistics; the shoes and the tramcar are only added.
    if (Input::GetKeyDown(Key::S)) {
        s.SetShieldPickups(s.shieldPickups() + 1);
        attachment->Add(*Shield::Instance());
    }
    if (Input::GetKeyDown(Key::M))
        if (CoinMagnet* magnet = CoinMagnet::Instance()) {
            s.SetCoinMagnetsPickups(s.coinMagnetsPickups() + 1);
            attachment->Add(*magnet);
        }
    if (Input::GetKeyDown(Key::B)) {
        s.SetDoubleMultiplierPickups(s.doubleMultiplierPickups() + 1);
        attachment->Add(*DoubleScoreMultiplier::Instance());
    }
    // The board as the double tap starts it: from stock, one at a time.
    if (Input::GetKeyDown(Key::V) && runningOnFoot) running->HandleDoubleTap();
    if (Input::GetKeyDown(Key::U))
        if (SuperShoes* shoes = SuperShoes::Instance()) attachment->Add(*shoes);
    if (Input::GetKeyDown(Key::C) && runningOnFoot && !Tramcar::IsActive())
        if (Tramcar* ride = Tramcar::Instance()) attachment->Add(*ride);
}

// One key toggles the guard: if it is close it is sent back, otherwise it catches up.
void Game::DebugGuardKey() {
    if (!followingGuard || !engine::Input::GetKeyDown(engine::Key::R)) return;
    if (followingGuard->closeToCharacter)
        followingGuard->ResetCatchUp();
    else
        followingGuard->CatchUp();
}

// Hidden after the restart, so that being out of sight is the last thing set, and its proximity
// sound is silenced with it.
void Game::SendGuardBack() {
    if (!followingGuard) return;
    followingGuard->Restart(false);
    followingGuard->ShowEnemies(false);
    followingGuard->MuteProximityLoop();
}

}  // namespace game
