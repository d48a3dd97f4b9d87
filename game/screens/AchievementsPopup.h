#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/Achievements.h"
#include "game/screens/AchieveRow.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// One row of the achievements list: the trophy cup of its grade, its name, description, progress and
/// reward, and the claim button once it is reached.
class AchievementsCell final : public engine::Component {
public:
    AchieveRow row;
    engine::UISprite* cupIcon = nullptr;
    engine::UILabel* achieveName = nullptr;

    /// The record shown and its index in the achievements file.
    void SetData(Achievements::Record record, int index);
    const Achievements::Record& data() const { return _data; }
    int index() const { return index_; }
    void CheckAchieveComplete();
    void UpdateUI();
    /// Pays a reached achievement's coins or gems, marks it claimed and writes the file.
    void OnClickGetReward();
    /// Marks the record at this cell's index claimed in the loaded achievements and writes the file.
    void SaveAchieve();

private:
    Achievements::Record _data;
    int index_ = -1;
};

/// The scrolling list of the achievements screen: one cell per achievement, built once when it first
/// starts; a report that reaches an achievement redraws its cell.
class AchievementsScrollView final : public engine::Component {
public:
    /// The cell's template.
    const char* cellTemplate = "Prefabs/UI/AchievementCell";
    engine::Transform* table = nullptr;
    std::vector<AchievementsCell*> achievementsCells;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Connection updated_;
};

/// The achievements screen "AchievementPopup": the list, with the achievement badge kept in step.
class AchievementsPopup final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "AchievementPopup";

    void Start() override;
    /// Reloads the achievements (after writing what was reached in play) and raises the badge when one
    /// waits to be claimed.
    void OnEnable() override;
    /// The badge says whether an achievement still waits to be claimed.
    void OnDisable() override;

    static bool AnyReachedUnclaimed();
    static void RefreshTopBadges();
};

}  // namespace game
