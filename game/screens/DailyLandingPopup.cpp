/*
 * Runs the daily login bonus from three stored values: the cycle index, a claimed flag and the day
 * of the last claim. Awake first rolls the cycle over on a new day, then Refresh hands each cell
 * its status. A tap passes the current bonus to FreeRewardManager, whose callback writes the claim
 * back to the store.
 */
#include "game/screens/DailyLandingPopup.h"

#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/DateTime.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::UISprite* s, bool on) {
    if (s) s->gameObject().SetActive(on);
}

}  // namespace

DailyLandingPopup* DailyLandingPopup::Instance = nullptr;

void DailyLandingHelp::Refresh(int status, bool canReceive) {
    const bool today = status == DailyLandingPopup::TodayReceive;
    if (dayLbl) dayLbl->SetText(today ? "Today" : "Day " + std::to_string(dayIndex));
    // Today's cell is checked only once its bonus is gone; other cells are checked when they lie
    // before the current index.
    Show(checkMskSpr, today ? !canReceive : status == DailyLandingPopup::Before);
    Show(backgroundInactive, !today);
    // Once today's bonus is taken the cell takes no more taps.
    Show(getCollider, today && canReceive);
    Show(getIconSpr, today && canReceive);
}

int DailyLandingPopup::Today() { return DateTime::Now().DayOfYear(); }
int DailyLandingPopup::GetIndex() { return Store().GetInt("DailyGetIndex", 0); }
void DailyLandingPopup::SetIndex(int index) { Store().SetInt("DailyGetIndex", index >= 6 ? 0 : index); }

bool DailyLandingPopup::CanOpen() { return Store().GetInt("LastDailyDay", 0) != Today(); }

bool DailyLandingPopup::TodayCanReceive() {
    if (Store().GetInt("LastDailyDay", 0) == Today()) return false;
    // The flag stays 1 after midnight until Awake runs again. Until then the index still points at
    // the claimed day, so a true here would offer the same bonus twice.
    return Store().GetInt("DailyTodayReceiveD", 0) != 1;
}

int DailyLandingPopup::GetDailyStatus(int index) {
    const int current = GetIndex();
    // With current index 2, cells 0 and 1 are Before, 2 is TodayReceive and 3 to 5 are After.
    return index == current ? TodayReceive : index < current ? Before : After;
}

DailyLandingPopup::Bonus DailyLandingPopup::BonusOf(int index) {
    switch (index) {
        case 1: return {FreeRewardType::keys, 2};
        case 2: return {FreeRewardType::coins, 1000};
        case 3: return {FreeRewardType::coins, 1500};
        case 4: return {FreeRewardType::coins, 2000};
        case 5: return {FreeRewardType::keys, 5};
        // Index 0, the first cycle day, has no case of its own and is paid from here.
        default: return {FreeRewardType::coins, 500};
    }
}

void DailyLandingPopup::Awake() {
    Instance = this;
    if (Store().GetInt("LastDailyDay", 0) == Today()) return;
    // The index moves here and not at the claim, so the claimed cell keeps its check mark for the
    // rest of the day. A claim at index 5 becomes SetIndex(6), which stores 0. An unclaimed day
    // leaves the index alone.
    if (Store().GetInt("DailyTodayReceiveD", 0) == 1) SetIndex(GetIndex() + 1);
    Store().SetInt("DailyTodayReceiveD", 0);
}

void DailyLandingPopup::OnDestroy() {
    // A newer popup may have taken over Instance, and its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void DailyLandingPopup::Init() {
    UIBaseScreen::Init();
    for (std::size_t i = 0; i < helps.size(); ++i)
        if (helps[i]) helps[i]->Init(static_cast<int>(i) + 1);
}

void DailyLandingPopup::Show() {
    UIBaseScreen::Show();
    Refresh();
}

void DailyLandingPopup::Refresh() {
    const bool canReceive = TodayCanReceive();
    for (std::size_t i = 0; i < helps.size(); ++i)
        if (helps[i]) helps[i]->Refresh(GetDailyStatus(static_cast<int>(i)), canReceive);
}

void DailyLandingPopup::OnReceiceClick() {
    // One bonus a day: a claimed day's cell pays nothing more.
    if (!TodayCanReceive()) return;
    ReceiveDailyLandingPayout(GetIndex());
}

void DailyLandingPopup::ReceiveDailyLandingPayout(int index) {
    const Bonus bonus = BonusOf(index);
    // The claim is recorded in the callback, so until that runs the bonus still counts as open.
    // The lambda captures nothing and therefore does not depend on this popup still existing.
    FreeRewardManager::Instance().SetFreeRewardType(
        bonus.type, bonus.amount, false, false, false,
        [] {
            Store().SetInt("DailyTodayReceiveD", 1);
            Store().SetInt("LastDailyDay", Today());
            if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName(screenName);
        },
        nullptr);
}

}  // namespace game
