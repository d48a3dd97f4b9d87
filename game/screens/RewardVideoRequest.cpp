/*
 * Puts one gate in front of the rewarded videos: first the network check, then whether an ad is
 * ready. `VideoRewardWait` builds a one-time grant on that gate: it subscribes to the ad events,
 * sends the request, and drops subscription, grant and id together when the wait ends.
 */
#include "game/screens/RewardVideoRequest.h"

#include "game/screens/MainScreen.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

bool RequestRewardVideo(int rewardId, bool countRequest) {
    if (countRequest) MainScreen::CountFreeVideoRequest();
    UIScreenController* ui = UIScreenController::Instance();
    // Without a screen controller the network check is skipped and the ad is tried directly.
    if (ui && !UIScreenController::CheckNetwork()) {
        ui->PushPopup("NoNetworkPopup");
        return false;
    }
    if (QelmoSdk::Instance().HasRewardAd()) {
        QelmoSdk::Instance().ShowRewardAd(rewardId);
        return true;
    }
    if (UISliderInController* slider = UISliderInController::Instance()) slider->OnNetErrorPickedUp();
    return false;
}

bool VideoRewardWait::Request(int rewardId, std::function<void()> grant) {
    Cancel();
    // Subscribed before the request: a network that reports at once is heard.
    rewardId_ = rewardId;
    grant_ = std::move(grant);
    connection_ = QelmoSdkListener::OnAdEvent.Add(
        [this](QelmoSdk::AdEventType type, int id, const std::string&) { OnAdEvent(type, id); });
    if (RequestRewardVideo(rewardId, false)) return true;
    Cancel();
    return false;
}

void VideoRewardWait::Cancel() {
    connection_.Reset();
    grant_ = nullptr;
    rewardId_ = -1;
}

void VideoRewardWait::OnAdEvent(QelmoSdk::AdEventType type, int rewardId) {
    if (!grant_) return;
    if (rewardId != rewardId_) {
        Cancel();
        return;
    }
    if (type == QelmoSdk::AdEventType::RewardAdShowFinished) {
        // Moved out first because `Cancel` empties `grant_`. Running it last leaves this object
        // idle, so the grant may itself start a new request.
        std::function<void()> grant = std::move(grant_);
        Cancel();
        grant();
    } else if (type == QelmoSdk::AdEventType::RewardAdClosed) {
        Cancel();
    }
}

}  // namespace game
