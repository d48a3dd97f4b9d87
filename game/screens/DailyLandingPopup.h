#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "game/services/FreeRewardManager.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// One day of the login bonus cycle: "Today" or "Day N", the check mark of a claimed day, and the touch
/// area with its "get" mark while today's bonus can be taken.
class DailyLandingHelp final : public engine::Component {
public:
    int dayIndex = 0;  // 1-based
    engine::UILabel* dayLbl = nullptr;
    engine::UISprite* checkMskSpr = nullptr;
    engine::UISprite* backgroundInactive = nullptr;
    engine::UISprite* getIconSpr = nullptr;
    engine::GameObject* getCollider = nullptr;
    /// Filled by the template.
    engine::UILabel* rewardLbl = nullptr;
    engine::UISprite* rewardIconSpr = nullptr;

    void Init(int day) { dayIndex = day; }
    void Refresh(int status, bool canReceive);
};

/// The daily login bonus "DailyChallengePopup": a cycle of six days, one bonus a calendar day (local
/// time), paid through the claim popup. The cycle lives in the key-value store ("LastDailyDay",
/// "DailyTodayReceiveD", "DailyGetIndex"); it moves on to the next day only past a claimed day.
class DailyLandingPopup final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "DailyChallengePopup";
    enum dailyStatus { None = 0, TodayReceive = 1, Before = 2, After = 3 };
    struct Bonus {
        FreeRewardType type;
        int amount;
    };

    std::array<DailyLandingHelp*, 6> helps{};
    /// The popup last created.
    static DailyLandingPopup* Instance;

    /// The day roll-over: past a claimed day the cycle moves to its next day (after the sixth, the first).
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Show() override;
    void Refresh();
    /// A cell's tap: today's bonus, when it can still be taken, goes to the claim popup.
    void OnReceiceClick();
    void ReceiveDailyLandingPayout(int index);

    /// The last claim was not today (day of the year, local time).
    static bool CanOpen();
    static bool TodayCanReceive();
    static int GetDailyStatus(int index);
    /// The bonus of a cycle day index (0..5); any other index gives 500 coins.
    static Bonus BonusOf(int index);
    /// The current cycle day, 0 to 5.
    static int GetIndex();
    /// Stores the cycle day; 6 or more stores 0.
    static void SetIndex(int index);
    static int Today();
};

}  // namespace game
