#pragma once
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scene/Component.h"
#include "game/profile/IntMask.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace game {

/// One day cell of the daily challenge: past days of the streak checked, today highlighted, the last
/// (fifth) day with its own look once it is reached.
class DayHelper final : public engine::Component {
public:
    enum class DayType { _notset = 0, regular = 1, lastDay = 2 };

    DayType dayType = DayType::_notset;
    engine::UILabel* dayLabel = nullptr;
    engine::UILabel* rewardLabel = nullptr;
    engine::UILabel* checkBackLabel = nullptr;
    engine::UISprite* checkMark = nullptr;
    engine::UISprite* frontBgActive = nullptr;
    engine::UISprite* backgroundInactive = nullptr;
    bool ForceActive = false;
    bool UnlockColors = false;

    engine::Vec4 ActiveDayColor = Rgba(0, 70, 139), InactiveDayColor = Rgba(70, 59, 41);
    engine::Vec4 ActiveDayShadowColor = Rgba(255, 255, 255), InactiveDayShadowColor = Rgba(255, 255, 255);
    engine::Vec4 ActiveRewardColor = Rgba(9, 255, 0), InactiveRewardColor = Rgba(255, 248, 0);
    engine::Vec4 ActiveRewardShadowColor = Rgba(71, 71, 71), InactiveRewardShadowColor = Rgba(71, 71, 71);
    engine::Vec4 ActiveLastDayBackgroundColor = Rgba(255, 255, 255), InactiveLastDayBackgroundColor = Rgba(255, 255, 255);
    engine::Vec4 ActiveLastDayDayColor = Rgba(0, 70, 139), InactiveLastDayDayColor = Rgba(70, 59, 41);
    engine::Vec4 ActiveLastDayDayShadowColor = Rgba(255, 255, 255), InactiveLastDayDayShadowColor = Rgba(255, 255, 255);
    engine::Vec4 ActiveLastDayRewardShadowColor = Rgba(255, 255, 255),
                 InactiveLastDayRewardShadowColor = Rgba(255, 255, 255);

    /// Stores the day index; unless that ladder step is a mystery box, the reward label shows its amount.
    void Init(int dayIndex);
    void RefreshDay();
    int dayIndex() const { return _dayIndex; }

    static engine::Vec4 Rgba(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

private:
    int _dayIndex = -1;
};

/// The daily word on a label, each collected letter in the active colour, the others in the inactive
/// one (and the same on its shadow label).
class DailyChallengeColorChanger final : public engine::Component {
public:
    engine::UILabel* shadowLabel = nullptr;
    engine::Vec4 MyColorActive{0.15f, 0.75f, 0.2f, 1}, MyColorInactive{0.55f, 0.55f, 0.6f, 1};
    engine::Vec4 shadowColorActive{0, 0, 0, 1}, shadowColorInactive{0, 0, 0, 1};

    void Awake() override;
    void OnEnable() override { UpdateDailyWord(); }
    void Update() override { UpdateDailyWord(); }
    void UpdateDailyWord();
    const std::string& text() const { return _cachedText; }

    /// The marked-up word: "[code]" + letter for each letter, the codes by the mask, joined by blanks.
    static std::string Colour(const std::u32string& letters, IntMask mask, const std::string& active,
                              const std::string& inactive);
    /// "rrggbb" of a colour.
    static std::string Code(const engine::Vec4& colour);

private:
    std::string active_, inactive_, shadowActive_, shadowInactive_;
    std::string _cachedDailyWord;
    IntMask _cachedDailyMask{-1};
    std::string _cachedText;
};

/// The daily challenge panel of the tasks-and-daily popup: the five days of the daily-word streak with
/// their rewards, which day is today, whether today's word is done, the next completion's reward and the
/// word with its collected letters coloured.
class DailyChallengeScreen final : public UIBaseScreen {
public:
    std::vector<DayHelper*> dayHelpers;
    /// One per ladder step; the sprites under the icon of the next reward are on.
    std::vector<engine::GameObject*> rewardIcons;
    engine::UILabel* coinRewardLabel = nullptr;
    engine::GameObject* challengeActive = nullptr;
    std::vector<engine::GameObject*> challengeCompletedWidgets;
    engine::UILabel* topTitleLabel = nullptr;
    engine::UILabel* collectLettersLabel = nullptr;
    engine::UILabel* nextChallengeLabel = nullptr;
    engine::UILabel* comeBackLabel = nullptr;
    engine::UILabel* mysteryBoxRewardLabel = nullptr;
    engine::UILabel* comeBackForMoreLabel = nullptr;
    /// Tells that the day's reward was paid when the word was completed (the claim control's answer).
    engine::UILabel* paidLabel = nullptr;

    void Awake() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void RefreshDailyChallengeScreen();
    /// The claim control: a completed word was paid by the profile the moment it completed, so this only
    /// shows the day as paid; it neither pays again nor moves the streak's day.
    void GetReward();
    bool hasInited() const { return _hasInited; }

    /// Days in a row clamped to 0..5, and whether today's word is done.
    static int Streak(bool& done);

private:
    bool _hasInited = false;
};

}  // namespace game
