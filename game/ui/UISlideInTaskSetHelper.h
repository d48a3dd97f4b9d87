#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The task-set notice view, also used for the daily word's coin or key reward.
class UISlideInTaskSetHelper final : public engine::Component {
public:
    std::string coinLabel;
    /// Sprite name of the reward icon.
    std::string coinIcon;

    /// Shows the amount with the coin icon (the view is switched on for the change and off again).
    void NewCoinAmount(int coinAmount);
    /// Shows the amount with the key icon "diamond".
    void NewKeyAmount(int keyAmount);

private:
    void SetReward(int amount, const char* icon);
};

}  // namespace game
