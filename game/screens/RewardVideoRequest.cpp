#include "game/screens/RewardVideoRequest.h"

#include "game/screens/MainScreen.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

void RequestRewardVideo(int rewardId, bool countRequest) {
    if (countRequest) MainScreen::CountFreeVideoRequest();
    UIScreenController* ui = UIScreenController::Instance();
    if (ui && !UIScreenController::CheckNetwork()) {
        ui->PushPopup("NoNetworkPopup");
        return;
    }
    if (QelmoSdk::Instance().HasRewardAd())
        QelmoSdk::Instance().ShowRewardAd(rewardId);
    else if (UISliderInController* slider = UISliderInController::Instance())
        slider->OnNetErrorPickedUp();
}

}  // namespace game
