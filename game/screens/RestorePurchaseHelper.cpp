/*
 * Rewrites the cool-down label on each update and lets a click through to the rewarded video only
 * once its slot has cooled down, asking `WatchFreeViewSystem` both times.
 */
#include "game/screens/RestorePurchaseHelper.h"

#include "engine/ui/UILabel.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/services/WatchFreeViewSystem.h"

namespace game {

void RestorePurchaseHelper::Update() {
    if (!FreeDelayTime) return;
    const WatchFreeViewSystem& cool = WatchFreeViewSystem::Instance();
    FreeDelayTime->SetText(cool.IsCoolingDownOver(slot) ? "" : "CD " + cool.GetCoolingDownTime(slot));
}

void RestorePurchaseHelper::OnClick() {
    if (!WatchFreeViewSystem::Instance().IsCoolingDownOver(slot)) return;
    RequestRewardVideo(1, true);
}

}  // namespace game
