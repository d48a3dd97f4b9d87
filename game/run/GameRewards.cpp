// Rewarded videos seen from the run: the ad events are noted, and the reward is paid when the
// application comes back from the video.
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/Settings.h"
#include "game/run/Game.h"
#include "game/screens/SaveMeButton.h"
#include "game/services/FreeRewardManager.h"
#include "game/services/QelmoSdkListener.h"
#include "game/services/WatchFreeViewSystem.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

void ClosePopupOnTop() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup();
}

/// A claim popup for a video's gift; claiming runs `onClaim`.
void OfferGift(FreeRewardType type, int amount, std::function<void()> onClaim) {
    FreeRewardManager::Instance().SetFreeRewardType(type, amount, false, false, false, std::move(onClaim), nullptr);
}

// The volume is either full or silent, as the player's sound option says; whatever it was before
// the video is not remembered.
void RestoreVolume() { engine::AudioListener::volume = Settings::optionSound() ? 1.0f : 0.0f; }

}  // namespace

void Game::OnEnable() {
    // Dropping any earlier connection first keeps a repeated enable from leaving two handlers that
    // both note the same event.
    adEventConnection_.Reset();
    adEventConnection_ = QelmoSdkListener::OnAdEvent.Add(
        [this](QelmoSdk::AdEventType type, int id, const std::string& tag) { OnFreeReward(type, id, tag); });
}

void Game::OnDisable() { adEventConnection_.Reset(); }

// Only notes what happened; nothing is paid until the application resumes. Each event overwrites
// Rewardid, whatever its type, so the id of the latest one decides the reward.
void Game::OnFreeReward(QelmoSdk::AdEventType type, int adid, const std::string&) {
    Rewardid = adid;
    if (type == QelmoSdk::AdEventType::AdClosed) rewardclose = true;
    if (type == QelmoSdk::AdEventType::RewardAdShowFinished) reward = true;
}

// Acts only on the resume. The reward is dealt with before the close, so when both were noted the
// gift is offered first.
void Game::OnApplicationPause(bool paused) {
    if (paused) return;
    if (reward) {
        // Cleared before paying, so a later resume cannot pay the same video twice.
        reward = false;
        engine::Log::Info("Game: paying the video's reward " + std::to_string(Rewardid));
        switch (Rewardid) {
            case 0:
                // An even chance between 300 coins and 2 keys.
                if (engine::Random::value() < 0.5f)
                    OfferGift(FreeRewardType::viewcoins, 300, ClosePopupOnTop);
                else
                    OfferGift(FreeRewardType::viewkeys, 2, ClosePopupOnTop);
                break;
            // SetFreeTime sits in the claim callback, so it runs when the gift is claimed and not
            // when it is offered.
            case 1: OfferGift(FreeRewardType::viewkeys, 2, [] { WatchFreeViewSystem::Instance().SetFreeTime(1); }); break;
            case 2: OfferGift(FreeRewardType::viewcoins, 300, [] { WatchFreeViewSystem::Instance().SetFreeTime(2); }); break;
            case 3:
                // Only a death that still waits for its answer can be revived.
                if (isDead && canRevive) {
                    // The offer is closed first, so that it does not stay open over the revived
                    // run.
                    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("SaveMePopup");
                    SaveMeButton::ReviveGameSuc();
                } else {
                    engine::Log::Warning("Game: a revive video ended with no death waiting for it; nothing is paid");
                }
                break;
            case 4: OfferGift(FreeRewardType::viewcoins, 300, [] { WatchFreeViewSystem::Instance().SetFreeTime(0); }); break;
            // The reward flag is already cleared here, while a noted close keeps waiting for a
            // later resume.
            case 6: return;  // its requester pays; the rest of the resume is left alone
            default: break;
        }
        if (!_paused && ingameTouchDetection) TriggerPause(false, true);
        RestoreVolume();
    }
    if (rewardclose) {
        rewardclose = false;
        UIScreenController* ui = UIScreenController::Instance();
        // With the pause screen on top the run stays paused; the volume is restored either way.
        if (!ui || ui->GetTopScreenName() != "PauseUI") TriggerPause(false, true);
        RestoreVolume();
    }
}

}  // namespace game
