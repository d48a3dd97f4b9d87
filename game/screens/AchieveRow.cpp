/*
 * Fills a row of optional widgets from one record and pays its reward. Null widgets are skipped,
 * so rows with different parts can share this code. ApplyState chooses what shows, Draw writes the
 * contents, and Pay changes only the balance, which leaves it to the caller to check the state and
 * mark the record claimed.
 */
#include "game/screens/AchieveRow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/RecordText.h"

namespace game {
namespace {

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void AchieveRow::ApplyState(int complete) const {
    if (progressSlider) progressSlider->gameObject().SetActive(complete == 0);
    Show(rewardObj, complete == 0);
    Show(getReward, complete == 1);
    Show(complet, complete == 2);
}

const char* AchieveRow::RewardSprite(const std::string& rewardType) {
    if (rewardType == "gold") return "A_coins";
    if (rewardType == "diamond") return "A_gemsa";
    engine::Log::Error("rewardType 'gold & diamond' ");
    return nullptr;
}

void AchieveRow::Draw(const Achieves& record) const {
    if (description) description->SetText(record.achieveDes);
    const std::string amount = std::to_string(record.rewardNum);
    if (rewardNum) rewardNum->SetText(amount);
    if (getNum) getNum->SetText(amount);
    // An unknown reward type leaves both icons as they were, while the amounts above are still
    // written.
    if (const char* sprite = RewardSprite(record.rewardType)) {
        if (rewardIcon) rewardIcon->SetSpriteName(sprite);
        if (getIcon) getIcon->SetSpriteName(sprite);
    }
    // A goal of 0 or less gives an empty bar instead of a division by zero.
    if (progressSlider) progressSlider->SetValue(record.aim > 0 ? record.currentGoal / record.aim : 0.0f);
    if (progressText)
        progressText->SetText(RecordText::FormatFloat(record.currentGoal) + "/" + RecordText::FormatFloat(record.aim));
}

void AchieveRow::Pay(const Achieves& record) {
    PlayerInfo& p = PlayerInfo::Instance();
    // Diamonds are credited as keys; any other type pays nothing.
    if (record.rewardType == "gold")
        p.SetAmountOfCoins(p.amountOfCoins() + record.rewardNum);
    else if (record.rewardType == "diamond")
        p.SetAmountOfKeys(p.amountOfKeys() + record.rewardNum);
}

}  // namespace game
