/*
 * Presents pending rewards one after another: it opens a box or shows a model, displays the prize,
 * pays it and waits for a tap. Show leads to SetupCelebrationScreen, which loads a batch from
 * RewardManager; OnReleased then starts the ShowReward routine, whose end runs CloseOut and
 * FinishOpening. FinishOpening moves to the next reward, loads another batch or closes the popup.
 * The flags celebrationHasStarted, _isFingerPressed and isWaitingForInput keep taps, the Escape
 * key and the routine in step, and paidUids_ stops a reward from being paid twice. The popup also
 * owns the time scale while it shows, and Hide puts the earlier one back.
 */
#include "game/progression/CelebrationPopup.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/presentation/AnimationCtrl.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/profile/Utility.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/CelebrationLabels.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/RewardManager.h"
#include "game/ui/UIModelController.h"
#include "game/ui/UIScreenController.h"

namespace game {

namespace {

void PlayLoop(LoopType loop) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(loop);
        sound->BackgroundSoundChange(false);
    }
}

// A missing object, animation or clip is skipped silently, so a template may lack any of them.
// Rewinding is for an object that is used again after its clip has already played.
void PlayClip(engine::GameObject* object, const char* clip, bool rewind = false) {
    if (!object) return;
    auto* animation = object->GetComponentInChildren<engine::Animation>(true);
    if (!animation || !animation->GetClip(clip)) return;
    if (rewind) animation->Rewind(clip);
    animation->Play(clip);
}

}  // namespace

// Falls back to the popup's own transform when there is no overlay camera, so the result is never
// null and callers use it unchecked.
engine::Transform* CelebrationPopup::OverlayParent() {
    UIScreenController* ui = UIScreenController::Instance();
    return ui && ui->CameraOverlay2d ? &ui->CameraOverlay2d->transform() : &transform();
}

// Reading a tap held in continueTapped_ also clears it, so one tap ends one wait only. Otherwise
// just the finger with id 0 counts, and only in the frame in which it is lifted.
bool CelebrationPopup::PointerReleasedThisFrame() {
    if (continueTapped_) {
        continueTapped_ = false;
        return true;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch& t = engine::Input::GetTouch(i);
        if (t.fingerId == 0 && t.phase == engine::TouchPhase::Ended) return true;
    }
    return false;
}

void CelebrationPopup::Show() {
    // Shown again while it shows (pushed once more), it keeps the time scale it found the first time.
    if (!isActive()) _timeScaleBeforeCelebrationPopup = engine::Time::timeScale();
    UIBaseScreen::Show();
    // The saved scale must be read before this line. If the game was at 0, for example, 0 is
    // saved, the celebration runs at 1, and Hide returns to 0.
    engine::Time::SetTimeScale(1);
    if (GlowEffect) GlowEffect->SetEnabled(false);
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    UIBaseScreen::Hide();
    for (engine::GameObject* b : {chestBackground, otherBackground})
        if (b) b->SetActive(false);
    if (GlowEffect) GlowEffect->SetEnabled(false);
    // This also ends the fourfold speed that SkipNow or the Escape key may have set.
    engine::Time::SetTimeScale(_timeScaleBeforeCelebrationPopup);
}

// Takes the pointer by reference and clears it, so the caller's own variable cannot dangle and a
// second call does nothing. An object that is already destroyed is only forgotten.
void CelebrationPopup::DestroyObject(engine::GameObject*& object) {
    if (object && !object->destroyed()) {
        object->SetActive(false);
        object->scene().Destroy(*object);
    }
    object = nullptr;
}

// Loads one batch of rewards and starts its first one. It runs from Show and again from
// FinishOpening when more rewards are queued, so it rebuilds the slot, the box and the prompt that
// FinishOpening destroyed.
void CelebrationPopup::SetupCelebrationScreen() {
    UIModelController* models = UIModelController::Instance();
    if (boxParent && models && models->CelebrationPopupAnchor)
        boxParent->transform().SetPosition(models->CelebrationPopupAnchor->transform().position());
    rewardsToUnlock = RewardManager::GetRewardsToUnlockForCelebration();
    // A reward can still be listed after this popup has paid it. PayoutReward would refuse it, but
    // without this filter the player would see the prize presented again.
    std::erase_if(rewardsToUnlock, [this](const CelebrationReward& r) {
        if (!paidUids_.contains(r.Uid)) return false;
        engine::Log::Warning("Celebration: a paid reward is still pending; it is not paid again: " + r.ToString());
        return true;
    });
    _numberOfRewards = static_cast<int>(rewardsToUnlock.size());
    chestRewardCount = 0;
    if (rewardsToUnlock.empty()) {
        anotherReward = false;
        if (openButton) openButton->SetActive(false);
        // Closed from its own showing, the popup would leave the controller believing a popup is up; it
        // closes once the showing is over.
        StartRoutine([]() -> engine::Routine {
            // The routine outlives the temporary lambda it comes from, so the lambda must stay
            // free of captures; a captured value would be gone once this resumes.
            co_yield 0;
            if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("CelebrationPopup");
        }());
        return;
    }
    // Every box origin has its slot, so a batch of a super or a mini box alone shows its prize too.
    chestRewardCount = static_cast<int>(std::count_if(rewardsToUnlock.begin(), rewardsToUnlock.end(),
                                                      [](const CelebrationReward& r) { return RewardManager::IsRewardChest(r); }));
    // An empty batch has already returned, so anything but 1 means at least two rewards.
    anotherReward = _numberOfRewards != 1;
    InitTapToStart();
    // One box object serves all box rewards of the batch and is replayed for each. A batch without
    // boxes leaves the container null, which below means that nothing has to be opened.
    if (chestRewardCount > 0 && boxParent) {
        slots = &gameObject().scene().CreateObject("Slots", &boxParent->transform());
        slots->SetLayer(boxParent->layer());
        slots->transform().SetLocalPosition(FIRST_SLOT_POSITION);
        _celebrationRewardContainer = engine::Templates::Instantiate(boxTemplate, &slots->transform());
        if (_celebrationRewardContainer) {
            _celebrationRewardContainer->transform().SetLocalScale(_boxScale);
            _celebrationRewardContainer->transform().SetLocalEulerAngles(_boxRotation);
            Utility::SetLayerRecursively(*_celebrationRewardContainer, boxParent->layer());
        }
    }
    // The glow starts black so that ShowReward can animate it up to white.
    if (GlowEffect && GlowEffect->sharedMaterial()) GlowEffect->sharedMaterial()->SetColor({0, 0, 0, 1});
    _currentReward = 0;
    UpdateGui(rewardsToUnlock[0]);
    // With a box on screen the reveal waits for the player to open it; without one it starts
    // immediately.
    if (_celebrationRewardContainer)
        StartIdleAnim(_celebrationRewardContainer);
    else
        OnReleased();
}

void CelebrationPopup::UpdateGui(const CelebrationReward& reward) {
    using O = CelebrationRewardOrigin;
    switch (reward.CelebrationRewardOrigin) {
        case O::CharacterUnlock:
        case O::NewHighScore:
            for (engine::GameObject* b : {chestBackground, otherBackground})
                if (b) b->SetActive(true);
            if (openButton) openButton->SetActive(false);
            // The display is created here, before ShowReward runs, and CloseOut destroys it. Its
            // handler fills in the score by itself.
            if (reward.CelebrationRewardOrigin == O::NewHighScore && !newHighScoreTemplate.empty()) {
                engine::Transform* overlay = OverlayParent();
                if (engine::GameObject* o = engine::Templates::Instantiate(newHighScoreTemplate, overlay)) {
                    Utility::SetLayerRecursively(*o, overlay->gameObject().layer());
                    o->transform().SetLocalPosition(_highScorePosition);
                    _currentNewHighScoreHandler = o->GetComponent<NewHighScoreHandler>();
                }
            }
            break;
        case O::Chest:
        case O::SuperChest:
        case O::ChestMini:
            if (chestBackground) chestBackground->SetActive(true);
            if (otherBackground) otherBackground->SetActive(false);
            if (openButton) openButton->SetActive(true);
            break;
        case O::Notset: break;
    }
}

// Only sets the flag for the prompt's enter animation; Update plays it on its next pass and then
// moves on to the idle one.
void CelebrationPopup::StartIdleAnim(engine::GameObject* box) {
    if (tapToStartLabel) {
        tapToStartLabel->SetText(Strings::Get(LanguageKey::CELEBRATION_POPUP_OPEN));
        tapToStartLabel->SetAlpha(1);
        tapToStartEnterPending = true;
    }
    PlayClip(box, "Idle");
}

// Further presses are ignored until FinishOpening clears the flag, so the opening clip is not
// restarted by repeated taps.
void CelebrationPopup::OnPressed() {
    if (_isFingerPressed) return;
    _isFingerPressed = true;
    stopIdleAnim = true;
    if (tapToStartAnim) tapToStartAnim->PlaySelectAni();
    PlayClip(_celebrationRewardContainer, "Open");
}

// Starts the reveal of the current reward. It does not need OnPressed first: setup calls it
// directly for a batch without boxes, and MoveNextBoxToFront for every later reward. The
// celebrationHasStarted check keeps a second release from running ShowReward twice for one reward,
// and FinishOpening must clear that flag before the next can begin.
void CelebrationPopup::OnReleased() {
    if (celebrationHasStarted) return;
    if (openButton) openButton->SetActive(false);
    if (continueButton) continueButton->SetActive(true);
    if (tapToStartLabel) AnimateAlpha(tapToStartLabel, 0.5f, 0);
    StartRoutine(ShowReward(_currentReward), "ShowReward");
    celebrationHasStarted = true;
}

// Drives the prompt's animations, then lets Escape stand in for taps: it opens a waiting box,
// speeds up a running reveal or answers the final wait. In the last case it leaves
// skipWaitBackButtonPressed for ShouldWaitForInput to consume.
void CelebrationPopup::Update() {
    if (tapToStartAnim) {
        if (tapToStartEnterPending) {
            tapToStartEnterPending = false;
            tapToStartAnim->PlayEnterAni();
        } else if (tapToStartAnim->state() == AnimationCtrl::AniState::enter && !tapToStartAnim->IsInAnimation()) {
            tapToStartAnim->PlayIdleAni();
        }
    }
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (openButton && openButton->activeSelf()) {
        OnPressed();
        OnReleased();
    }
    if (continueButton && continueButton->activeSelf() && _maySetTimeScale && !isWaitingForInput) engine::Time::SetTimeScale(4);
    if (isWaitingForInput) skipWaitBackButtonPressed = true;
}

// If the app was paused between press and release, the release may never arrive, so returning
// completes it. When the reveal is already running, OnReleased ignores the call.
void CelebrationPopup::OnApplicationPause(bool paused) {
    if (!paused && _isFingerPressed) OnReleased();
}

// Neither ShowReward nor CloseOut resets the scale, so the higher speed carries over to the
// following rewards of the batch.
void CelebrationPopup::SkipNow() {
    if (_maySetTimeScale) engine::Time::SetTimeScale(4);
}

void CelebrationPopup::ShowModel(const CelebrationReward& reward) {
    if (UIModelController* models = UIModelController::Instance())
        models->ShowCharacterInCelebration(reward.characterType, reward.characterThemeIndex, ModelScreen::CelebrationCharacterUnlock);
}

void CelebrationPopup::HideModel() {
    if (UIModelController* models = UIModelController::Instance()) models->DeactivateCelebrationPopupModels();
}

// Everything unmatched ends at rewardCoins, so a reward kind that needs a prize object of its own
// needs a branch here.
std::string CelebrationPopup::ChooseRewardTemplate(const CelebrationReward& reward) const {
    if (reward.rewardType == CelebrationRewardType::keys) return rewardKey;
    if (reward.rewardType == CelebrationRewardType::powerup) {
        if (reward.powerupType == PropType::scorebooster) return rewardPowerupScoreBooster;
        if (reward.powerupType == PropType::headstart2000) return rewardPowerupHeadstart2000;
    }
    return rewardCoins;
}

void CelebrationPopup::PayoutReward(const CelebrationReward& reward) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // insert reports false in second when the Uid was already present. Recording it before paying
    // makes a repeated call for the same reward return without touching the profile.
    if (!paidUids_.insert(reward.Uid).second) {
        engine::Log::Warning("Celebration: a reward is paid once only: " + reward.ToString());
        return;
    }
    switch (reward.rewardType) {
        case CelebrationRewardType::coins: profile.SetAmountOfCoins(profile.amountOfCoins() + reward.amount); break;
        case CelebrationRewardType::keys: profile.SetAmountOfKeys(profile.amountOfKeys() + reward.amount); break;
        case CelebrationRewardType::powerup: profile.IncreaseUpgradeAmount(reward.powerupType, reward.amount); break;
        default: break;  // a character is unlocked by the shop, a best score needs no payment
    }
    // Paid and gone from the pending list in one save: a restart never pays it twice, nor loses it.
    RewardManager::RewardPayedOut(reward);
    profile.SaveIfDirty();
    engine::Log::Info("Celebration: paid " + reward.ToString());
}

// Creates the prize text under the overlay and fills it according to the reward type. The label
// comes back at alpha 0, and ShowReward fades it in. The result can be null, for example when the
// template yields no object, so callers check it.
CelebrationPopupLabelTemplate* CelebrationPopup::InitRewardLabelTemplate(const CelebrationReward& reward) {
    engine::Transform* overlay = OverlayParent();
    engine::GameObject* o = engine::Templates::Instantiate(rewardLabelTemplate, overlay);
    if (!o) return nullptr;
    Utility::SetLayerRecursively(*o, overlay->gameObject().layer());
    o->transform().SetLocalPosition(reward.CelebrationRewardOrigin == CelebrationRewardOrigin::CharacterUnlock
                                        ? _labelPositionCelebration
                                        : _labelPosition);
    auto* label = o->GetComponent<CelebrationPopupLabelTemplate>();
    if (!label) return nullptr;
    label->Init(_backgroundPanel ? _backgroundPanel->depth() : 0);
    switch (reward.rewardType) {
        case CelebrationRewardType::coins: label->SetupCoins(reward.amount); break;
        case CelebrationRewardType::powerup: label->SetupPowerup(reward.powerupType, reward.amount); break;
        case CelebrationRewardType::keys: label->SetupKeys(reward.amount); break;
        // A theme's title takes precedence over the character's own name; if neither is found, the
        // name stays empty.
        case CelebrationRewardType::character: {
            std::string name;
            if (const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(reward.characterType, reward.characterThemeIndex))
                name = Strings::Get(theme->title);
            else if (auto it = Characters::characterData.find(reward.characterType); it != Characters::characterData.end())
                name = Strings::Get(it->second.name);
            label->SetupCharacter(name);
            break;
        }
        // The score is shown by NewHighScoreHandler, so this text is switched off; it is still
        // returned so that CloseOut can destroy it.
        case CelebrationRewardType::highscore: o->SetActive(false); break;
        default: break;
    }
    return label;
}

// Does nothing while a prompt exists, so each batch has one. It stays invisible until
// StartIdleAnim or ShowReward gives it text, and sits one depth above the background panel.
void CelebrationPopup::InitTapToStart() {
    if (tapToStartGo || tapToStartTemplate.empty()) return;
    engine::Transform* overlay = OverlayParent();
    tapToStartGo = engine::Templates::Instantiate(tapToStartTemplate, overlay);
    if (!tapToStartGo) return;
    Utility::SetLayerRecursively(*tapToStartGo, overlay->gameObject().layer());
    tapToStartGo->transform().SetLocalPosition(_continueLabelPosition);
    tapToStartLabel = tapToStartGo->GetComponentInChildren<engine::UILabel>(true);
    tapToStartAnim = tapToStartGo->GetComponent<AnimationCtrl>();
    if (tapToStartLabel) tapToStartLabel->SetAlpha(0);
    if (auto* panel = tapToStartGo->GetComponent<engine::UIPanel>())
        panel->SetDepth((_backgroundPanel ? _backgroundPanel->depth() : 0) + 1);
}

// Runs one reward from reveal to closing, with waits between the steps. For a box, the text
// appears after 0.5 + 0.5 + 1 = 2 seconds, payment follows at 2.5 and the prompt at 3. A best
// score skips the box part: text at 0, payment at 0.5, prompt at 1. A character is the same,
// except that its prompt comes together with the payment at 0.5.
engine::Routine CelebrationPopup::ShowReward(int index) {
    using O = CelebrationRewardOrigin;
    // This has to be a copy. The routine is suspended many times, and FinishOpening, called
    // through CloseOut, can refill rewardsToUnlock while CloseOut still holds a reference to this
    // reward.
    const CelebrationReward reward = rewardsToUnlock[static_cast<std::size_t>(index)];
    const O origin = reward.CelebrationRewardOrigin;
    // Step 0.
    if (RewardManager::IsRewardChest(reward)) PlayerInfo::Instance().stats().Add(Stat::ChestesOpened, 1);
    if (GlowEffect) GlowEffect->SetEnabled(true);
    const bool modelOnly = origin == O::CharacterUnlock || origin == O::NewHighScore;
    if (origin == O::CharacterUnlock) {
        ShowModel(reward);
        PlayLoop(LoopType::unlock);
    } else if (origin == O::NewHighScore) {
        if (UIModelController* models = UIModelController::Instance())
            models->ActivateCelebrationHelmWithStripes(PlayerInfo::Instance().currentHelmet(), ModelScreen::CelebrationHighScore);
        PlayLoop(LoopType::unlock);
    }
    if (!modelOnly) {
        co_await engine::WaitSeconds{0.5f};
        // Step 1: the prize flies out of the box.
        engine::Transform* holder = slots ? &slots->transform() : (boxParent ? &boxParent->transform() : nullptr);
        prizeObject = holder ? engine::Templates::Instantiate(ChooseRewardTemplate(reward), holder) : nullptr;
        if (prizeObject) {
            prizeObject->transform().SetLocalScale(_rewardStartScale);
            prizeObject->transform().SetLocalEulerAngles(_rewardStartRotation);
            Utility::SetLayerRecursively(*prizeObject, holder->gameObject().layer());
        }
        PlayLoop(LoopType::chestopen);
        // The three movements are started without being awaited, so they overlap. The longest
        // takes 1 second, and the waits of 0.5 and 1 that follow let it finish before the text
        // appears.
        ScaleObject(prizeObject, 1, _rewardEndScale);
        RotateObject(prizeObject, 1, {0, 1500, 0});
        MoveObject(prizeObject, 0.7f, _rewardEndPosition);
        co_await engine::WaitSeconds{0.5f};
        // Step 2: the glow flares behind it.
        if (GlowEffect) {
            // The flare lasts 1.5 seconds, just the waits of 1 and 0.5 before step 4 starts fading
            // the glow to black.
            AnimateColor(GlowEffect->sharedMaterial(), 1.5f, {1, 1, 1, 1});
            RotateObject(&GlowEffect->gameObject(), 3, {0, 0, -270});
        }
        co_await engine::WaitSeconds{1};
    }
    // Step 3: the prize's text.
    prizeLabel = InitRewardLabelTemplate(reward);
    if (prizeLabel && reward.rewardType != CelebrationRewardType::highscore) AnimateAlpha(prizeLabel, 0.2f, 1);
    co_await engine::WaitSeconds{0.5f};
    // Step 4: paid.
    if (GlowEffect) AnimateColor(GlowEffect->sharedMaterial(), 0.5f, {0, 0, 0, 1});
    // Payment comes before the prompt, so the player already has the reward if the popup is left
    // waiting for a tap.
    PayoutReward(reward);
    auto prompt = [this] {
        if (tapToStartLabel) {
            tapToStartLabel->SetText(Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE));
            AnimateAlpha(tapToStartLabel, 0.5f, 1);
            tapToStartEnterPending = true;
        }
        // From here Escape answers the wait instead of raising the time scale.
        isWaitingForInput = true;
    };
    if (origin == O::CharacterUnlock) {
        prompt();
    } else {
        co_await engine::WaitSeconds{0.5f};
        prompt();  // step 5
    }
    // Step 6: a tap (or the back key) goes on.
    while (ShouldWaitForInput()) co_yield 0;
    CloseOut(reward);
}

// Polled by ShowReward until it returns false. The back-key flag is cleared as it is read, so that
// one press cannot also dismiss the next reward.
bool CelebrationPopup::ShouldWaitForInput() {
    if (skipWaitBackButtonPressed) {
        skipWaitBackButtonPressed = false;
        return false;
    }
    return !PointerReleasedThisFrame();
}

// Removes what belongs to this reward alone, then hands over to FinishOpening. The slot and the
// prompt stay, since later rewards of the batch use them.
void CelebrationPopup::CloseOut(const CelebrationReward& reward) {
    isWaitingForInput = false;
    if (reward.CelebrationRewardOrigin == CelebrationRewardOrigin::CharacterUnlock ||
        reward.CelebrationRewardOrigin == CelebrationRewardOrigin::NewHighScore)
        HideModel();
    DestroyObject(prizeObject);
    if (prizeLabel) {
        // prizeLabel points to a component, so its object is destroyed through a local pointer and
        // the member has to be cleared separately.
        engine::GameObject* label = &prizeLabel->gameObject();
        DestroyObject(label);
        prizeLabel = nullptr;
    }
    // The count drops only for box rewards, and the shared box goes with the last of them. With
    // two boxes and a character, the first box leaves 1 and keeps it, the second leaves 0 and
    // destroys it.
    if (RewardManager::IsRewardChest(reward) && --chestRewardCount <= 0) DestroyObject(_celebrationRewardContainer);
    if (_currentNewHighScoreHandler) {
        engine::GameObject* display = &_currentNewHighScoreHandler->gameObject();
        DestroyObject(display);
        _currentNewHighScoreHandler = nullptr;
    }
    FinishOpening();
}

// Decides what follows a finished reward. It reads _currentReward before MoveNextBoxToFront
// advances it, so the weekly tasks count the reward just shown.
void CelebrationPopup::FinishOpening() {
    // Only an opened box counts towards the weekly box tasks.
    if (RewardManager::IsRewardChest(rewardsToUnlock[static_cast<std::size_t>(_currentReward)]))
        for (AchieveType t : {AchieveType::OpenBox1, AchieveType::OpenBox2, AchieveType::OpenBox3})
            AchievesManager::Instance().DidWeeklyTasks(t, 1);
    // Both flags must be cleared before moving on, or OnReleased would return at once and the next
    // reward would never start.
    celebrationHasStarted = false;
    _isFingerPressed = false;
    if (anotherReward) {
        MoveNextBoxToFront();
        return;
    }
    // The box is a child of slots and goes with it, so its pointer is only cleared.
    DestroyObject(slots);
    _celebrationRewardContainer = nullptr;
    DestroyObject(tapToStartGo);
    tapToStartLabel = nullptr;
    tapToStartAnim = nullptr;
    tapToStartEnterPending = false;
    if (continueButton) continueButton->SetActive(true);
    if (openButton) openButton->SetActive(false);
    int pending = 0;
    // Each listed reward not yet paid here adds 1: three listed with one already paid give 2. With
    // none left the queue flag is cleared; otherwise that flag decides between loading another
    // batch and closing with the rest still pending.
    for (const CelebrationReward& r : RewardManager::GetRewardsToUnlockForCelebration()) pending += !paidUids_.contains(r.Uid);
    if (pending <= 0) {
        RewardManager::canShowMultipleQueuedCelebrations = false;
    } else if (RewardManager::canShowMultipleQueuedCelebrations) {
        SetupCelebrationScreen();
        return;
    }
    if (continueButton) continueButton->SetActive(false);
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("CelebrationPopup");
}

// Advances within the batch and starts the next reveal without waiting for a tap. With three
// rewards, index 1 keeps anotherReward true, and index 2 reaches 3 - 1 and clears it, so
// FinishOpening ends the batch after that one.
void CelebrationPopup::MoveNextBoxToFront() {
    ++_currentReward;
    if (_currentReward >= _numberOfRewards - 1) anotherReward = false;
    UpdateGui(rewardsToUnlock[static_cast<std::size_t>(_currentReward)]);
    if (GlowEffect) {
        GlowEffect->SetEnabled(false);
        if (GlowEffect->sharedMaterial()) GlowEffect->sharedMaterial()->SetColor({0, 0, 0, 1});
    }
    if (openButton) openButton->SetActive(false);
    if (_celebrationRewardContainer) {
        if (openButton) openButton->SetActive(true);
        // The same box object has already played this clip, so it is rewound to open again from
        // the start.
        PlayClip(_celebrationRewardContainer, "Open", true);
    }
    OnReleased();
}

}  // namespace game
