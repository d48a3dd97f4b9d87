/*
 * Fills the text labels of the reward celebration. The popup creates the prize label from a
 * template, calls Init for its depth and then one Setup method, which leaves the big line at alpha
 * 0 for the caller to fade in. The high-score display fills itself from the profile when it
 * starts. Label pointers may be null, and a null one is skipped.
 */
#include "game/progression/CelebrationLabels.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/Upgrades.h"

namespace game {

float CelebrationPopupLabelTemplate::Alpha() const { return bigLabel ? bigLabel->alpha() : 0.0f; }

void CelebrationPopupLabelTemplate::SetAlpha(float alpha) {
    if (bigLabel) bigLabel->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

// Set switches this object back on, so the text has to be set after enabling or it stays hidden.
void CelebrationPopupLabelTemplate::OnEnable() {
    if (normalStateGO) normalStateGO->SetActive(false);
}

void CelebrationPopupLabelTemplate::Init(int backgroundDepth) {
    if (auto* panel = GetComponent<engine::UIPanel>()) panel->SetDepth(backgroundDepth + 1);
}

void CelebrationPopupLabelTemplate::Set(const std::string& big, const std::string& sub) {
    if (normalStateGO) normalStateGO->SetActive(true);
    if (bigLabel) bigLabel->SetText(big);
    if (subLabel) subLabel->SetText(sub);
}

// Alpha drops to 0 before the text changes, so the prize stays unseen until the caller fades it
// in; UpdateCoins leaves the alpha alone.
void CelebrationPopupLabelTemplate::SetupCoins(int amount) {
    SetAlpha(0);
    Set(_GetCoinsLabel(amount), "");
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    SetAlpha(0);
    Set(_GetKeysLabel(amount), "");
}

void CelebrationPopupLabelTemplate::SetupPowerup(PropType powerup, int amount) {
    SetAlpha(0);
    // A powerup without an entry gets an empty second line.
    const auto it = Upgrades::upgrades.find(powerup);
    Set(_GetPowerupLabel(powerup, amount), it == Upgrades::upgrades.end() ? "" : Strings::Get(it->second.mysteryBoxDescription));
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& name) {
    SetAlpha(0);
    Set(engine::TextFormat::Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK), {name}), "");
}

void CelebrationPopupLabelTemplate::UpdateCoins(int amount) { Set(_GetCoinsLabel(amount), ""); }

std::string CelebrationPopupLabelTemplate::_GetCoinsLabel(int amount) {
    return engine::TextFormat::Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT),
                                      {engine::TextFormat::FormatNumber(amount, true, "#,###0")});
}

// Amounts 0 and 1 take the single-key text; 2 is the first to take the plural.
std::string CelebrationPopupLabelTemplate::_GetKeysLabel(int amount) {
    return engine::TextFormat::Format(
        Strings::Get(amount < 2 ? LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT : LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT), {amount});
}

// An amount of 3 gives "3x " followed by the name, which is empty for an unlisted powerup.
std::string CelebrationPopupLabelTemplate::_GetPowerupLabel(PropType powerup, int amount) {
    const auto it = Upgrades::upgrades.find(powerup);
    return std::to_string(amount) + "x " + (it == Upgrades::upgrades.end() ? std::string() : Strings::Get(it->second.name));
}

// Both labels start invisible, so no template text shows before SetUI fills them.
void NewHighScoreHandler::Start() {
    if (_Title) _Title->SetAlpha(0);
    if (_highScoreLbl) _highScoreLbl->SetAlpha(0);
    StartRoutine(SetUI());
}

engine::Routine NewHighScoreHandler::SetUI() {
    if (_Title) {
        _Title->SetText(Strings::Get(LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE));
        _Title->SetAlpha(1);
    }
    if (_highScoreLbl) {
        _highScoreLbl->SetText(std::to_string(PlayerInfo::Instance().highestScore()));
        _highScoreLbl->SetAlpha(1);
    }
    co_await engine::WaitSeconds{1};
}

}  // namespace game
