#pragma once
#include <string>

#include "game/progression/Achieves.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

namespace game {

/// One achievement or weekly task as the achievements list and the weekly popup draw it: its description,
/// its progress bar with "progress/goal", the reward preview, the claim button (with the reward again)
/// and the claimed mark; which of these show follows the record's `complete`.
struct AchieveRow {
    engine::UILabel* description = nullptr;
    engine::UILabel* rewardNum = nullptr;
    engine::UISprite* rewardIcon = nullptr;
    engine::UIProgressBar* progressSlider = nullptr;
    engine::UILabel* progressText = nullptr;
    /// Holds the reward preview.
    engine::GameObject* rewardObj = nullptr;
    engine::GameObject* getReward = nullptr;
    engine::UISprite* getIcon = nullptr;
    engine::UILabel* getNum = nullptr;
    engine::GameObject* complet = nullptr;

    /// 0 open: progress and preview; 1 reached: the claim button only; 2 claimed: the mark only.
    void ApplyState(int complete) const;
    /// The texts, icons and progress of the record.
    void Draw(const Achieves& record) const;
    /// "A_coins" for "gold", "A_gemsa" for "diamond"; none (logged) for another reward type.
    static const char* RewardSprite(const std::string& rewardType);
    /// Coins or keys of the record's reward added to the balance.
    static void Pay(const Achieves& record);
};

}  // namespace game
