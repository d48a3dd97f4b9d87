#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/powerups/PropType.h"
#include "game/progression/Characters.h"

namespace game {

class UIBaseScreen;

/// The badge flags of the front and game-over screens: a new high score and a completed task set
/// (both kept in the key-value store) and a completed achievement (in memory).
class NotificationSystem final : public engine::Component {
public:
    NotificationSystem() { ++alive_; }
    ~NotificationSystem() override { --alive_; }
    /// The scene's component, or a new scene object "NotificationSystem" carrying one.
    static NotificationSystem& Instance();

    /// Loads the two stored flags.
    void Awake() override;
    /// Subscribes to the task manager's set completion.
    void Start() override;
    void OnDestroy() override;

    bool NewHighScore() const { return newHighScore_; }
    /// Also stores 1 or 0 under "NewHighScore".
    void SetNewHighScore(bool value);
    bool TaskSetCompleted() const { return taskSetCompleted_; }
    /// Also stores 1 or 0 under "TaskSetCompleted".
    void SetTaskSetCompleted(bool value);
    bool AchieveCompleted() const { return achieveCompleted_; }
    void SetAchieveCompleted(bool value) { achieveCompleted_ = value; }

    /// Switches the badges of that screen: on "FrontUI" 0 affordable items, 1 task set completed, 2 new
    /// high score, 3 achievement completed; on "GameoverUI" 0 new high score. With force, the new-high-score
    /// flag is set and the affordable items count as present.
    void SetNotificationIconsForThisPage(const std::string& screenName, UIBaseScreen* screen, bool force);
    /// A new best waits to be seen when the week's best is below the score.
    void OnNewHighScore(int scoreToSubmit);
    bool IsHighestscore(int scoreToSubmit) const;
    void OnTaskSetCompleted() { SetTaskSetCompleted(true); }
    /// Characters 0..3 not owned that the balances afford, and unbought themes of the owned ones.
    int GetCharacterNotification() const;
    /// Upgrades 0..3 whose next tier the coins afford.
    int GetUpgradesNotification() const;
    /// Coins and keys prices against the balance; free and symbols never count.
    static bool CanPurchasable(Characters::UnlockType unlockType, int price);
    static bool IsUpgradePurchasable(PropType type);

private:
    bool newHighScore_ = false;
    bool taskSetCompleted_ = false;
    bool achieveCompleted_ = false;
    engine::Connection taskSetComplete_;
    static NotificationSystem* instance_;
    /// Components of this kind in existence: with none, there is nothing to look for in the scene (a walk
    /// over every object, which cost milliseconds in the first game over).
    inline static int alive_ = 0;
};

}  // namespace game
