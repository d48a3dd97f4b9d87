#include "game/screens/ChoicPowerUpPopUp.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/powerups/DoubleSkill.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Game.h"

namespace game {

ChoicPowerUpPopUp* ChoicPowerUpPopUp::instance = nullptr;

namespace {

constexpr const char* kInitKey = "initDoubleSkill";

void Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

// ---- card ----

DoubleSkill* ChoicPoweUpButton::data() const {
    std::vector<DoubleSkill>& skills = PlayerInfo::Instance().DoubleSkills();
    return index_ < skills.size() ? &skills[index_] : nullptr;
}

void ChoicPoweUpButton::UpdateUIInfo() {
    const DoubleSkill* skill = data();
    if (!skill) return;
    if (SkillDesCription) SkillDesCription->SetText(skill->skillDescription);
    if (SkillUnLock) SkillUnLock->SetText(skill->requries);
    if (SkillIcon) SkillIcon->SetSpriteName(std::string(DoubleSkill::IconSprite(skill->skillType)));
    if (SkillName) SkillName->SetText(std::string(DoubleSkill::DisplayName(skill->skillType)));
    Show(SkillUnLock ? &SkillUnLock->gameObject() : nullptr, !skill->skillCanuse);
    Show(SkillUse, skill->skillCanuse && !skill->isSelect);
    Show(chosenMark, skill->skillCanuse && skill->isSelect);
}

void ChoicPoweUpButton::OnClickUserSkill() {
    DoubleSkill* skill = data();
    // A locked card has no use button; a click that still arrives (a script, a stale press) changes nothing.
    if (!skill || !skill->skillCanuse) return;
    skill->isSelect = true;
    Show(SkillUse, false);
    if (Game* game = Game::Instance()) game->CurrentSkillType = skill->skillType;
    DoubleSkill::Log(skill->skillType, "chosen");
    UpdateDoubleSkliis();
}

void ChoicPoweUpButton::UpdateDoubleSkliis() {
    PlayerInfo& profile = PlayerInfo::Instance();
    const Game* game = Game::Instance();
    const DoubleSkillType current = game ? game->CurrentSkillType : DoubleSkillType::Shield;
    for (DoubleSkill& skill : profile.DoubleSkills())
        if (skill.skillType != current) skill.isSelect = false;
    // Kept with the profile, so the cards and the run agree after a restart.
    profile.DoubleSkillsChanged();
    if (ChoicPowerUpPopUp::instance) ChoicPowerUpPopUp::instance->SetChildInfo();
}

// ---- popup ----

void ChoicPowerUpPopUp::Awake() {
    PlayerInfo& profile = PlayerInfo::Instance();
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    // Filled whenever the list is empty, not only the first time: a profile that lost its list (a new
    // profile on a device that had one) would otherwise never show a card again. A list that is already
    // there only gains the skills it lacks, so no skill gets two cards.
    if (store.GetInt(kInitKey) != 1 || profile.DoubleSkills().empty()) {
        std::vector<DoubleSkill> skills = profile.DoubleSkills();
        const std::size_t had = skills.size();
        for (const DoubleSkill& skill : DoubleSkillData::_doubleSkills)
            if (std::none_of(skills.begin(), skills.end(), [&](const DoubleSkill& s) { return s.skillType == skill.skillType; }))
                skills.push_back(skill);
        if (skills.size() != had) profile.SetDoubleSkills(std::move(skills));
        store.SetInt(kInitKey, 1);
    }
    for (std::size_t i = 0; i < profile.DoubleSkills().size(); ++i) {
        engine::GameObject* card = engine::Templates::Instantiate(choicPowerUpObj, table);
        ChoicPoweUpButton* button = card ? card->GetComponent<ChoicPoweUpButton>() : nullptr;
        if (!button) {
            engine::Log::Error("ChoicPowerUpPopUp: the card template '" + choicPowerUpObj + "' makes no card");
            break;
        }
        card->name = "doubleSkill" + std::to_string(i);
        if (button->useButton) button->useButton->name = "UseSkill" + std::to_string(i);
        button->SetData(i);
        button->UpdateUIInfo();
        choicPoweUpButtons.push_back(button);
    }
    if (table)
        if (auto* layout = table->gameObject().GetComponent<engine::UITable>()) layout->repositionNow = true;
    if (!instance) instance = this;
}

void ChoicPowerUpPopUp::OnEnable() {
    PlayerInfo& profile = PlayerInfo::Instance();
    const int completed = profile.taskCompletedSum();
    for (DoubleSkill& skill : profile.DoubleSkills()) skill.skillCanuse = DoubleSkill::UsableAfter(skill.skillType, completed);
    SetChildInfo();
}

void ChoicPowerUpPopUp::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChoicPowerUpPopUp::SetChildInfo() {
    for (std::size_t i = 0; i < choicPoweUpButtons.size(); ++i) {
        choicPoweUpButtons[i]->SetData(i);
        choicPoweUpButtons[i]->UpdateUIInfo();
    }
}

}  // namespace game
