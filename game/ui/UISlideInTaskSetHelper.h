#pragma once
#include <string>

#include "game/ui/UISlideIn.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// The task-set notice view ("Task Set complete" with the new multiplier, or the super mystery box once
/// the multiplier is past the storyline), also used for the daily word's box, coin or key reward.
class UISlideInTaskSetHelper final : public UISlideIn {
public:
    engine::UILabel* line1 = nullptr;
    engine::UILabel* lineReward = nullptr;
    engine::UILabel* lineRewardShadow = nullptr;
    engine::UISprite* superChest = nullptr;
    engine::UISprite* background = nullptr;
    engine::UISprite* coinIcon = nullptr;
    engine::UILabel* coinLabel = nullptr;

    /// Takes the number of storyline sets.
    void Awake() override;

    /// A task set completed; multiplier is the raw multiplier after every completion so far.
    void SetupSlideInTaskSet(int multiplier);
    void SetupChestForDailyChallenge();
    void SetupCoinForDailyChallenge();
    /// Writes the amount with the coin icon (the view is switched on for the change and off again).
    void NewCoinAmount(int coinAmount);
    /// Writes the amount with the key icon "diamond".
    void NewKeyAmount(int keyAmount);

    /// The multiplier to show while further task-set notices wait: 4 to 7 in quick succession shows x5,
    /// x6 and x7 in turn.
    int CalculateTheDisplayedMultiplierNumber(int multiplier);

    int displayedMultiplier() const { return _displayedMultiplier; }

private:
    void SetReward(int amount, const char* icon);
    void ShowReward(bool multiplier, bool chest, bool coins, float chestX);

    int _displayedMultiplier = 0;
    int _tasksInStoryLineSet = 0;
    bool _multiplierIsIncrementing = false;
    int _queuedTaskSetSlideIns = 0;
};

}  // namespace game
