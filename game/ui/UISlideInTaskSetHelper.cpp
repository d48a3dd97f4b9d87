#include "game/ui/UISlideInTaskSetHelper.h"

#include "engine/scene/GameObject.h"

namespace game {

void UISlideInTaskSetHelper::NewCoinAmount(int coinAmount) { SetReward(coinAmount, "QRX_Icon_Coin"); }

void UISlideInTaskSetHelper::NewKeyAmount(int keyAmount) { SetReward(keyAmount, "diamond"); }

void UISlideInTaskSetHelper::SetReward(int amount, const char* icon) {
    gameObject().SetActive(true);
    coinLabel = std::to_string(amount);
    coinIcon = icon;
    gameObject().SetActive(false);
}

}  // namespace game
