/*
 * Fills one reusable view with a multiplier, a chest or an amount with its icon, then starts the
 * slide through Begin. Several sets can complete before their notices appear, so the number shown
 * may trail the real multiplier, and the last one shown is remembered between notices. Amounts are
 * written separately: SetupCoinForDailyChallenge shows whatever NewCoinAmount or NewKeyAmount
 * wrote last.
 */
#include "game/ui/UISlideInTaskSetHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

// With 29 story sets the limit is 30. It has to be set before the first notice, which compares the
// multiplier with it.
void UISlideInTaskSetHelper::Awake() { _tasksInStoryLineSet = TasksManager::Instance().taskSetStoryCount() + 1; }

int UISlideInTaskSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
    int waiting = 0;
    // Below the limit, the task-set notices still queued are subtracted; the one being set up has
    // already left the queue. At 7 with two waiting, the result is 5.
    if (multiplier < _tasksInStoryLineSet) {
        if (UISliderInController* c = UISliderInController::Instance()) waiting = c->NumberOfTaskSetSlideIns();
        _multiplierIsIncrementing = true;
    } else {
        // From the limit on, the step follows the last number shown: with limit 30, multiplier 30
        // and 27 shown, waiting is 2 and the result 28.
        waiting = _displayedMultiplier != 0 ? _tasksInStoryLineSet - _displayedMultiplier - 1 : 0;
    }
    _queuedTaskSetSlideIns = waiting;
    return multiplier - waiting;
}

void UISlideInTaskSetHelper::ShowReward(bool multiplier, bool chest, bool coins, float chestX) {
    // Every reward widget is switched on each call, because the previous notice may have left
    // another kind visible.
    Show(lineReward, multiplier);
    Show(lineRewardShadow, multiplier);
    Show(superChest, chest);
    if (chest && superChest) superChest->transform().SetLocalPosition({chestX, superChest->transform().localPosition().y, 0});
    Show(coinIcon, coins);
    Show(coinLabel, coins);
}

void UISlideInTaskSetHelper::SetupSlideInTaskSet(int multiplier) {
    gameObject().SetActive(true);
    // The flag keeps queued notices on the multiplier form even if the completed sum has passed
    // the limit, until the limit itself has been shown.
    if (_displayedMultiplier == _tasksInStoryLineSet) _multiplierIsIncrementing = false;
    if (_tasksInStoryLineSet >= PlayerInfo::Instance().taskCompletedSum() || _multiplierIsIncrementing) {
        const int number = CalculateTheDisplayedMultiplierNumber(multiplier);
        _displayedMultiplier = number;
        ShowReward(true, false, false, 0);
        const std::string text = std::string("x").append(std::to_string(number));
        if (lineReward) lineReward->SetText(text);
        if (lineRewardShadow) lineRewardShadow->SetText(text);
    } else {
        ShowReward(false, true, false, -52);
    }
    if (line1) line1->SetText("Task Set\ncomplete");
    if (background) background->SetWidth(300);
    Begin();
}

void UISlideInTaskSetHelper::SetupChestForDailyChallenge() {
    gameObject().SetActive(true);
    ShowReward(false, true, false, -58);
    if (line1) line1->SetText("Daily Challenge\ncomplete");
    if (background) background->SetWidth(300);
    Begin();
}

void UISlideInTaskSetHelper::SetupCoinForDailyChallenge() {
    gameObject().SetActive(true);
    ShowReward(false, false, true, 0);
    if (line1) line1->SetText("Daily Challenge\ncomplete");
    if (background) background->SetWidth(300);
    Begin();
}

void UISlideInTaskSetHelper::NewCoinAmount(int coinAmount) { SetReward(coinAmount, "QRX_Icon_Coin"); }

void UISlideInTaskSetHelper::NewKeyAmount(int keyAmount) { SetReward(keyAmount, "diamond"); }

void UISlideInTaskSetHelper::SetReward(int amount, const char* icon) {
    gameObject().SetActive(true);
    if (coinLabel) coinLabel->SetText(std::to_string(amount));
    if (coinIcon) coinIcon->SetSpriteName(icon);
    // A notice on screen keeps its view.
    if (!busy()) gameObject().SetActive(false);
}

}  // namespace game
