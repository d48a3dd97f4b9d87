/*
 * Shows the weekly board from the profile and asks the server for a newer one when the last is too
 * old or a new high score is waiting. The reply reaches PullListListener through a callback; it is
 * checked, turned into entries, stored in the profile and then drawn from there. Meanwhile a
 * loading popup is up, closed by the reply, by a timer or by the player. The field result links
 * these steps: only Success lets a later show reuse the board. A player who closes the popup also
 * silences the notices that would follow.
 */
#include "game/screens/RankScreen.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIToggle.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/profile/RealTimeTracker.h"
#include "game/screens/NotificationSystem.h"
#include "game/screens/TopRunListAdapter.h"
#include "game/screens/TopRunScrollView.h"
#include "game/services/DateManager.h"
#include "game/services/TopRunReply.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

using SlideInType = UISliderInController::SlideInType;

// The screen is looked up afresh whenever it is needed, so a reply arriving late holds no pointer
// to it. Null when there is no controller or the cache has no such screen.
RankScreen* CachedRankScreen() {
    UIScreenController* ui = UIScreenController::Instance();
    return ui ? dynamic_cast<RankScreen*>(ui->GetScreenFromCache(RankScreen::screenName)) : nullptr;
}

/// One entry of the board's reply; none when the element is to be skipped.
std::optional<TopRun> ReadEntry(const JsonValue& element, std::size_t position, const JsonObject** info,
                                std::optional<JsonValue>& infoHolder) {
    if (!element.IsObject() || element.AsObject().empty()) return std::nullopt;
    TopRun entry;
    // A missing key silently leaves the field's default; a value that is no usable count does the
    // same, but with a warning.
    auto count = [&element, position](const char* key, int& field) {
        const JsonValue* v = element.Find(key);
        if (!v) return;
        if (const std::optional<int> n = TopRunReply::Count(v)) field = *n;
        else engine::Log::Warning("RankScreen: entry " + std::to_string(position) + " has no usable \"" + key + "\"");
    };
    count("r", entry.rank);
    count("s", entry.highestScore);
    *info = nullptr;
    if (const JsonValue* i = element.Find("i")) {
        // The value of "i" is itself JSON text inside a string. If present but unreadable or
        // empty, the whole entry is dropped; if absent, the entry stays without name or country.
        // The parsed value lives in the caller's infoHolder because *info points into it.
        infoHolder = i->IsString() ? QelmoJson::Deserialize(i->AsString()) : std::nullopt;
        if (!infoHolder || !infoHolder->IsObject() || infoHolder->AsObject().empty()) return std::nullopt;
        const JsonObject& object = infoHolder->AsObject();
        if (const JsonValue* nick = object.Find("nick"); nick && nick->IsString())
            entry.playerName = TopRunReply::CleanNickname(nick->AsString());
        // A country code that fails the check is left out, while the entry is kept.
        if (const JsonValue* c = object.Find("c"); c && c->IsString() && TopRunReply::IsCountry(c->AsString()))
            entry.coutryCode = c->AsString();
        *info = &object;
    }
    return entry;
}

}  // namespace

// ---- the screen ----

void RankScreen::Show() {
    UIBaseScreen::Show();
    UIScreenController* ui = UIScreenController::Instance();
    if (!UIScreenController::CheckNetwork()) {
        if (ui) ui->PushPopup("NoNetworkPopup");
        // Anything but Success makes the next show ask the server again.
        result = PullListResult::NetError;
        SliderIn(SlideInType::TopRunTip, "Net Error");
        return;
    }
    ChangeState(RankPopupType::HighScore);
    const float now = RealTimeTracker::time();
    NotificationSystem& badges = NotificationSystem::Instance();
    // With a kReuseSeconds of 60, say, a board asked for at 100 is reused up to and including 160.
    // A waiting high score forces a new request, since the stored board may not contain it.
    if (result == PullListResult::Success && !(pullListTime + kReuseSeconds < now) && !badges.NewHighScore()) {
        ShowBoard();
        badges.SetNewHighScore(false);
        if (ui) {
            const std::string top = ui->GetTopScreenName();
            badges.SetNotificationIconsForThisPage(top, ui->GetScreenFromCache(top), false);
        }
        return;
    }
    // None marks a request without an answer yet. The time is that of the request, not of the
    // reply.
    result = PullListResult::None;
    pullListTime = now;
    // What the profile kept shows while the board is asked for (and stays when no reply comes).
    ShowBoard();
    // The timer also serves as the sign that the popup is still waiting: PullListListener closes
    // the popup only while it is pending.
    Invoke("CloseLoadingPopup", kLoadingSeconds);
    if (ui) ui->PushPopup(RankLoadingPopup::screenName);
    DateManager::AddServerTimeCallBack("PullList", [](const std::string& reply) {
        if (RankScreen* screen = CachedRankScreen()) screen->PullListListener(reply);
    });
    DateManager::SetRankWeekString(0, true);
}

// Cancelling the timer means a reply that comes after hiding no longer tries to close the popup,
// though its data is still stored.
void RankScreen::Hide() {
    UIBaseScreen::Hide();
    CancelInvoke("CloseLoadingPopup");
    ChangeState(RankPopupType::None);
}

bool RankScreen::OnMessage(std::string_view operation) {
    if (operation != "CloseLoadingPopup") return false;
    CloseLoadingPopup();
    return true;
}

// None hides both lists.
void RankScreen::ChangeState(RankPopupType t) {
    type = t;
    if (highScore) highScore->gameObject().SetActive(t == RankPopupType::HighScore);
    if (medal) medal->gameObject().SetActive(t == RankPopupType::Medal);
    if (toggleScore) toggleScore->SetValue(t == RankPopupType::HighScore);
}

// The toggle has two positions, so it chooses between the two lists and never yields None.
void RankScreen::ToggleGroupChange(bool on) { ChangeState(on ? RankPopupType::HighScore : RankPopupType::Medal); }

void RankScreen::SliderIn(UISliderInController::SlideInType slideType, const std::string& message) {
    if (cancleShow) return;
    if (UISliderInController* slider = UISliderInController::Instance())
        slider->QueueSlideIn(UISliderInController::SlideIn(slideType, message));
}

void RankScreen::CloseLoadingPopup() {
    // After a success the listener has dealt with the popup already. On a timeout, result stays
    // None, so the next show asks again.
    if (result == PullListResult::Success) return;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName(RankLoadingPopup::screenName);
}

void RankScreen::ShowBoard() {
    if (highScore) highScore->FillTable();
    const TopRunData& identity = PlayerInfo::Instance().topRunData();
    if (medal) medal->UpdateUI(identity.hasGoldMedal, identity.hasSliverMedal, identity.hasBronzeMedal);
}

void RankScreen::PullListListener(const std::string& reply) {
    if (IsInvoking("CloseLoadingPopup")) {
        CancelInvoke("CloseLoadingPopup");
        if (!cancleShow)
            if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName(RankLoadingPopup::screenName);
    }
    if (reply.empty()) {
        result = PullListResult::NetError;
        SliderIn(SlideInType::TopRunTip, "Net Error");
        ShowBoard();
        return;
    }
    // Parsed once up front, since both the status branch and the board branch read it.
    const std::optional<JsonValue> parsed = QelmoJson::Deserialize(reply);
    if (TopRunReply::IsStatusReply(reply)) {
        // A damaged status reply leaves result as it was, and the board on screen is not redrawn.
        if (!parsed || !parsed->IsObject() || parsed->AsObject().empty()) {
            SliderIn(SlideInType::TopRunTip, "Data Error.");
            return;
        }
        if (const JsonValue* status = parsed->Find("status")) {
            // Status 1 means there is no board to show; any other value, or one that is not an
            // integer, counts as a server error.
            result = status->IsInt() && status->AsInt() == 1 ? PullListResult::NoData : PullListResult::ServerError;
            const JsonValue* msg = parsed->Find("msg");
            // The server's text is cleaned and limited in length before display; a missing or
            // non-text message becomes an empty one.
            SliderIn(SlideInType::TopRunTip,
                     msg && msg->IsString() ? TopRunReply::CleanText(msg->AsString(), TopRunReply::kMaxMessageLength)
                                            : std::string());
        }
        ShowBoard();
        return;
    }
    if (!parsed || !parsed->IsArray() || parsed->AsArray().empty()) {
        result = PullListResult::DataError;
        SliderIn(SlideInType::TopRunTip, "Data Error.");
        return;
    }
    const JsonArray& elements = parsed->AsArray();
    constexpr std::size_t kMostEntries = TopRunScrollView::kRows + 1;  // the own entry and the rows
    if (elements.size() > kMostEntries)
        engine::Log::Warning("RankScreen: the board has " + std::to_string(elements.size()) + " entries; the last " +
                             std::to_string(elements.size() - kMostEntries) + " are not shown");
    PlayerInfo& profile = PlayerInfo::Instance();
    std::vector<TopRun> entries;
    for (std::size_t p = 0; p < elements.size() && p < kMostEntries; ++p) {
        const JsonObject* info = nullptr;
        std::optional<JsonValue> infoHolder;
        std::optional<TopRun> entry = ReadEntry(elements[p], p, &info, infoHolder);
        if (!entry) continue;
        // The test uses the position in the reply, not the number of entries kept. If the first
        // element is skipped, the second is not mistaken for the player's own.
        if (p == 0) {
            if (info) profile.topRunData().PopulateFromJson(*info);
            // The server can only raise the weekly best: with 800 stored, a reply of 500 changes
            // nothing and 1200 replaces it. The check for "s" keeps a default score from being
            // taken as a reported one.
            if (elements[p].Find("s") && entry->highestScore > profile.weeklyHighestScore())
                profile.SetWeeklyHighestScore(entry->highestScore);
        }
        entries.push_back(std::move(*entry));
    }
    // Replaces the board even when every element was skipped, leaving an empty list.
    profile.SetPendingTopRun(TopRunListAdapter(std::move(entries)));
    // Saving waits until medals, weekly best and board are all updated, so one save covers them.
    profile.SaveIfDirty();
    result = PullListResult::Success;
    SliderIn(SlideInType::TopRunTip, "Get Successed.");
    ShowBoard();
}

// ---- the loading popup ----

void RankLoadingPopup::Init() {
    UIBaseScreen::Init();
    // The background's press reaches `OnPress` through the area the template puts on `bgBtn`.
    if (ta) ta->SetEnabled(false);
}

void RankLoadingPopup::Show() {
    UIBaseScreen::Show();
    // A tip routine left from an earlier show would otherwise hide the new tip before its three
    // seconds are up.
    StopAllRoutines();
    StartRoutine(ShowTip(), "ShowTip");
}

engine::Routine RankLoadingPopup::ShowTip() {
    if (tipLbl) tipLbl->gameObject().SetActive(true);
    if (ta) {
        // Rewinding first lets a repeated show play the tween from its beginning.
        ta->ResetToBeginning();
        ta->PlayForward();
    }
    co_await engine::WaitSeconds{3};
    if (ta) ta->SetEnabled(false);
    if (tipLbl) tipLbl->gameObject().SetActive(false);
}

// Repeats the cleanup at the end of ShowTip, for a popup closed before the tip has run out.
void RankLoadingPopup::Hide() {
    UIBaseScreen::Hide();
    if (ta) ta->SetEnabled(false);
    if (tipLbl) tipLbl->gameObject().SetActive(false);
}

void RankLoadingPopup::Update() {
    UIScreenController* ui = UIScreenController::Instance();
    // The back key is claimed only when Escape went down and a controller exists, so an idle frame
    // takes nothing from other screens. Without a backKey no claim is needed.
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape) && ui && (!backKey || ui->ClaimBackKey(*backKey));
    if (back || engine::Input::GetKeyDown(engine::Key::Home)) OnPress(true);
}

// Acts on the press and ignores the release.
void RankLoadingPopup::OnPress(bool pressed) {
    if (!pressed) return;
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) return;
    ui->ClosePopupByName(screenName);
    // The popup is closed first, then the top screen is checked, so notices are silenced only when
    // the player is back on the rank screen.
    if (ui->GetTopScreenName() == RankScreen::screenName)
        if (RankScreen* screen = CachedRankScreen()) screen->SetCancelShow();
}

}  // namespace game
