#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

struct DoubleSkill;

/// One card of the double-skill choice: the skill's icon, name and description, and either its use
/// button (unlocked) or what unlocks it (locked). It shows skill `index` of the profile's list.
class ChoicPoweUpButton final : public engine::Component {
public:
    engine::UILabel* SkillName = nullptr;
    engine::UILabel* SkillDesCription = nullptr;
    engine::UILabel* SkillUnLock = nullptr;
    /// The use button with its shadow: shown or hidden as one.
    engine::GameObject* SkillUse = nullptr;
    /// The part of the use button that takes the click; named "UseSkill" and the card's number.
    engine::GameObject* useButton = nullptr;
    engine::UISprite* SkillIcon = nullptr;
    /// Shown on the chosen card, where the use button would be.
    engine::GameObject* chosenMark = nullptr;

    /// Points the card at skill index of the profile's list.
    void SetData(std::size_t index) { index_ = index; }
    /// The profile's skill the card shows; none when the list no longer has it.
    DoubleSkill* data() const;
    void UpdateUIInfo();
    /// The use button: this skill becomes the run's double skill and the only chosen one.
    void OnClickUserSkill();
    /// Every other skill of the profile's list is chosen no more, and every card is refreshed.
    static void UpdateDoubleSkliis();

private:
    std::size_t index_ = 0;
};

/// The popup "ChoicPowerUpPopUp": one card per double skill of the profile, in skill order. It fills the
/// profile's list from the catalogue the first time it finds the list empty, and unlocks the skills by
/// completed tasks each time it is shown.
class ChoicPowerUpPopUp final : public UIBaseScreen {
public:
    /// The card template.
    std::string choicPowerUpObj = "Prefabs/UI/DoubleSkillCard";
    /// The layout that holds the cards.
    engine::Transform* table = nullptr;
    std::vector<ChoicPoweUpButton*> choicPoweUpButtons;
    /// The first popup made.
    static ChoicPowerUpPopUp* instance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Card i shows the profile's skill i.
    void SetChildInfo();
};

}  // namespace game
